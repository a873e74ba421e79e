// One difficulty of the campaign on a button: its mark and name, lit while it is the chosen one; a tap hands the
// difficulty to whoever set the button up.
#pragma once

#include "data/ids/ModeID.h"
#include "engine/scene/Component.h"

#include <functional>

namespace ostrabay {

class Button;
class Image;
class Label;
class Node;

class UICampaignDifficulty : public Component {
public:
    using OnClick = std::function<void(LevelDifficulty)>;

    void SetData(bool isActive, LevelDifficulty difficulty, OnClick onClick);
    // Calls the callback with this button's difficulty, when one is set.
    void OnClickButtonClick();

    LevelDifficulty Difficulty() const { return _difficulty; }

protected:
    void OnCreate() override;

private:
    OptionalRef<Image> icon;
    Ref<Label> textDifficulty;
    Ref<Node> goActive;
    Ref<Button> buttonClick;

    OnClick _onClick;
    LevelDifficulty _difficulty = LevelDifficulty::Easy;

    FIELDS(UICampaignDifficulty, icon, textDifficulty, goActive, buttonClick)
};

} // namespace ostrabay
