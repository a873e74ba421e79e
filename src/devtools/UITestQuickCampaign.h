// The cheat panel's quick battle: any campaign level at any difficulty, or the next roguelike floor, straight from
// the home screen, with no energy spent and no unlock asked. `Cheats` starts them.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace ostrabay {

class Dropdown;
class Label;
class UIBaseButton;

class UITestQuickCampaign : public Component {
public:
    // Refills the levels for the chapter at that index (from 0), keeping the chosen level where the chapter has it.
    void OnChapterChanged(int iChapter);
    void TestPlayBtnPressed();
    void TestRoguelikeBtnPressed();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Ref<Dropdown> _chapterDD;
    Ref<Dropdown> _levelDD;
    Ref<Dropdown> _difficulityDD;
    Ref<Label> _roguelikeTxt;
    Ref<UIBaseButton> _playBtn;
    Ref<UIBaseButton> _roguelikeBtn;

    FIELDS(UITestQuickCampaign, _chapterDD, _levelDD, _difficulityDD, _roguelikeTxt, _playBtn, _roguelikeBtn)
};

} // namespace ostrabay
