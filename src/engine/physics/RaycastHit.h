// Where a cast met a collider.
#pragma once

#include "engine/core/Math.h"

namespace ostrabay {

class Collider;

struct RaycastHit {
    Vec3 point{0};
    Vec3 normal{0};
    // Along the cast, in metres.
    float distance = 0;
    // Stays valid until the end of the frame.
    Collider* collider = nullptr;
};

} // namespace ostrabay
