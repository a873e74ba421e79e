// How a tween's progress runs: the shape of the curve from start to end, and what a repeat does.
#pragma once

#include "engine/core/Enum.h"

namespace ostrabay {

// "In" starts slowly, "Out" ends slowly, "InOut" does both. Back overshoots by the usual 1.70158, Elastic springs and
// Bounce drops onto its end.
ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart,
     OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc,
     InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce);

// Progress `t` from 0 to 1 along the curve: 0 at 0 and 1 at 1, though Back and Elastic leave that range between.
float Eased(Ease ease, float t);

// Restart jumps back to the start, Yoyo runs back the way it came, Incremental goes on from where the last run ended.
ENUM(LoopType, Restart, Yoyo, Incremental);

} // namespace ostrabay
