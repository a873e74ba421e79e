// The battle fury's mark over a roguelike battle: shown while the fury runs, full for the bought one, and for one
// watched for the time left in total minutes and a fill that empties over the last twenty. It reads the wall clock
// once a second of real time, so the game's speed never stretches it.
#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"

namespace ostrabay {

class Image;
class Label;

class RoguelikeBattleUI : public Component {
public:
    void Refresh();

protected:
    void OnEnable() override;

private:
    Routine CountDown();

    Ref<Node> _atkBoost;
    Ref<Label> _atkBoostTimeRemain;
    Ref<Image> _atkBoostProgress;
    Routine _countDown;

    FIELDS(RoguelikeBattleUI, _atkBoost, _atkBoostTimeRemain, _atkBoostProgress)
};

} // namespace ostrabay
