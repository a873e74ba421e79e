// The orders that a defending team gives its members: the defenders' brains implement this.
#pragma once

#include "engine/core/Math.h"

namespace ostrabay {

class GatherArea;
class House;

class DefenderOrders {
public:
    virtual ~DefenderOrders() = default;

    // Walk to the area and stand at `anchor`, an offset from the area's corner.
    virtual void CommandGatherTo(GatherArea& area, Vec3 anchor) = 0;
    // Walk into `house` through its active door.
    virtual void CommandRetreatTo(House& house) = 0;
    virtual void CommandSuicide() = 0;
};

} // namespace ostrabay
