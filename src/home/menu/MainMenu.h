// The campaign page of the home screen: the chapter, the level to play next and the button that leads to it.
#pragma once

#include "engine/core/Task.h"
#include "ui/widgets/BaseTab.h"

#include <vector>

namespace ostrabay {

class Button;
class ButtonMainMenu;
class Label;

class MainMenu : public BaseTab {
public:
    void Init() override;
    void Refresh() override;
    void OnShow(const std::any& showParam) override;

    // Another chapter was picked; nothing for the one shown.
    void OnChangeIndexSelect(int chapter);
    void OnClickButtonBattle();
    // Announces the next queued unlock, and comes back here when its popup closes, until the queue is empty.
    void CheckAndShowUnlockFeature();

protected:
    void OnEnable() override;
    void OnDisable() override { _unlockCheck.Stop(); }

private:
    Ref<Label> textName;
    Ref<Label> textLevel;
    Ref<Label> textDifficulty;
    Ref<Button> buttonBattle;
    Ref<Label> textLockChapter;
    Ref<Button> buttonPrevChapter;
    Ref<Button> buttonNextChapter;
    std::vector<Ref<ButtonMainMenu>> buttonsEvent;
    Routine DelayCheckAndShowUnlockFeature();

    int _chapterOld = 0;
    Routine _unlockCheck;

    FIELDS(MainMenu, textName, textLevel, textDifficulty, buttonBattle, textLockChapter, buttonPrevChapter,
           buttonNextChapter, buttonsEvent)
};

} // namespace ostrabay
