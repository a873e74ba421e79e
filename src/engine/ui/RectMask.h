// Cuts what lies under its node off at the node's rectangle, for drawing and for pointers alike.
#pragma once

#include "engine/scene/Component.h"

namespace ostrabay {

// A turned mask cuts at the upright box around its rectangle.
class RectMask : public Component {};

} // namespace ostrabay
