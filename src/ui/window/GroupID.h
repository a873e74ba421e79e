// The window groups: Home and Battle take turns as the content group, Overlay is live in every scene.
#pragma once

#include "engine/core/Enum.h"

namespace ostrabay {

// The numbers double as indexes into the frame's group list.
ENUM(GroupID, Home = 0, Battle = 1, Overlay = 2);

} // namespace ostrabay
