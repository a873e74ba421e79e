// How a renderer's colours are changed on the way to the screen. It is a value: every renderer has its own.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace ostrabay {

struct Material {
    Color color;           // multiplies; an alpha below 1 makes it see-through
    Color overlay;         // laid over the lit colours, for a hit flash or a selection...
    float overlayFade = 0; // ...this strongly, from 0 to 1
    float glow = 0;        // at 1 a model ignores light and shadow, as sprites always do
    bool additive = false; // adds to what is behind it
    bool grey = false;
    float ripple = 0; // how much of a sprite is broken up into foam, from 0 to 1
    Vec2 offset{0};   // scrolls that foam, which repeats at every whole number
    // A sprite shows only the sector this many degrees wide that starts straight up from its middle and runs
    // clockwise: a radial fill, full at 360 and gone at 0.
    float arc = 360;

    bool operator==(const Material&) const = default;

    FIELDS(Material, color, overlay, overlayFade, glow, additive, grey, ripple, offset, WITHIN(arc, 0, 360))
};

} // namespace ostrabay
