// The auto-skill toggle of the battle HUD: a saved preference, unlocked by an early campaign level, that lets
// commanders cast by themselves.
#pragma once

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

namespace ostrabay {

class BattleWindow;
class Button;
class Image;
class Node;

class BattleAutoSkillButton : public Component {
public:
    // The campaign level (chapter 1, easy) whose pass unlocks the toggle; both count from 1.
    static constexpr int UnlockLevel = 2;

    Button& button() const { return *_button; }
    void OnShow(BattleWindow& battleWindow);
    void Refresh();
    void OnAutoSkillBtnPressed();

    // The saved switch; off without a progress record.
    static bool IsAutoSkillOn();
    // Whether its level was won: until then the button wears a lock, as double speed does.
    static bool IsUnlocked();

protected:
    void OnCreate() override;

private:
    Ref<Button> _button;
    Ref<Image> _frameImg;
    Ref<Node> _lightImg;
    Ref<Node> _lockImg;
    Sprite _frameOff;
    Sprite _frameOn;
    Ref<BattleWindow> _battleWindow;

    FIELDS(BattleAutoSkillButton, _button, _frameImg, _lightImg, _lockImg, _frameOff, _frameOn)
};

} // namespace ostrabay
