// A raider crew as its side sees it: one boat of one raider kind, which the side can sink and send to its death.
#pragma once

#include "battle/sides/Team.h"

namespace ostrabay {

class AttackCrew : public Team {
public:
    // True when the crew still had a boat to sink.
    virtual bool SinkBoat() = 0;
    // Every living raider of the crew kills itself.
    virtual void CommandSuicide() = 0;
    // The battle is over: the boat of a crew still alive goes with it.
    virtual void ClearBoat() = 0;
};

} // namespace ostrabay
