// The orders that a raider crew gives its members: the raiders' brains implement this.
#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace ostrabay {

class House;

class AttackerOrders {
public:
    virtual ~AttackerOrders() = default;

    virtual bool IsOnBoat() const = 0;
    // Leave the boat along `path`: beside the prow, then onto the shore.
    virtual void OnOffBoat(std::vector<Vec3> path) = 0;
    // Burn `house`, standing at `standPosition`.
    virtual void CommandTargetHouse(House& house, Vec3 standPosition) = 0;
    virtual void CommandSuicide() = 0;
};

} // namespace ostrabay
