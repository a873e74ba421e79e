// How much work goes into drawing the world. It never changes what happens in the game.
#pragma once

#include "engine/core/Enum.h"

namespace ostrabay {

// How finely a model is built from its description.
ENUM(ModelDetail, Coarse, Normal, Fine);

struct Quality {
    static constexpr int Low = 0, Medium = 1, High = 2;

    static int level();
    // A level out of range counts as the nearest one.
    static void SetLevel(int level);
    static const Quality& current();

    int samples;          // for each pixel, against jagged edges
    int shadowResolution; // pixels along the shadow map
    bool softShadows;
    bool figureShadows; // figures cast their outline, not an oval
    bool richWater;
    bool coarseModels;   // models are drawn one detail lower
    float particleShare; // of the particles of a large emitter
};

} // namespace ostrabay
