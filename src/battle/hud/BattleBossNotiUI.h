// The warning that flashes across the battle HUD when a boss's or an elite raider's boat is launched. It holds for
// two seconds of real time, so it also ends while the game is paused.
#pragma once

#include "data/ids/AttackerID.h"
#include "engine/core/Task.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

namespace ostrabay {

class CanvasGroup;
class Image;
class Label;
class Node;

class BattleBossNotiUI : public Component {
public:
    // Seconds of real time.
    static constexpr float HoldSeconds = 2;
    static constexpr float LeaveSeconds = 0.25f;

    // Hidden.
    void OnShow();
    void ShowBossNoti(AttackerID attackerID);

private:
    Routine Show();
    static void Pulse(Node& node, float scale, float seconds);

    Ref<CanvasGroup> _bodyGroup;
    Ref<Label> _bigWarningTxt;
    Ref<Image> _bossEliteImg;
    Ref<Node> _bossFrameBG;
    Ref<Node> _bossFrameGlowBG;
    Sprite _bossSprite;
    Sprite _eliteSprite;
    Routine _ieShow;

    FIELDS(BattleBossNotiUI, _bodyGroup, _bigWarningTxt, _bossEliteImg, _bossFrameBG, _bossFrameGlowBG, _bossSprite,
           _eliteSprite)
};

} // namespace ostrabay
