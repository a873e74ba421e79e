// Where content sits in a box that is larger than it.
#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace ostrabay {

ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

// x from 0 (left) to 1 (right), y from 0 (bottom) to 1 (top).
inline Vec2 FractionOf(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return {(index % 3) / 2.0f, 1 - (index / 3) / 2.0f};
}

} // namespace ostrabay
