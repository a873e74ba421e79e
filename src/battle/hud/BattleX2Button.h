// The double-speed toggle of the battle HUD: locked until an early campaign level is passed, off at the start of
// every battle, and never saved.
#pragma once

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

namespace ostrabay {

class Button;
class Image;
class Label;
class Node;

class BattleX2Button : public Component {
public:
    void OnShow();
    void Refresh();
    void OnX2BtnPressed();
    bool IsUnlocked() const;
    bool IsX2SpeedOn() const { return _isX2SpeedOn; }

protected:
    void OnCreate() override;

private:
    Ref<Button> _button;
    Ref<Image> _icon;
    Ref<Node> _lightImg;
    Ref<Label> _x2Txt;
    Sprite _lockedSprite;
    Sprite _x1Sprite;
    Sprite _x2Sprite;
    bool _needCheckUnlock = true;
    bool _isX2SpeedOn = false;

    FIELDS(BattleX2Button, _button, _icon, _lightImg, _x2Txt, _lockedSprite, _x1Sprite, _x2Sprite, _needCheckUnlock)
};

} // namespace ostrabay
