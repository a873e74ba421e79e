/*
 * Holds the table of quality levels and the level chosen, which is shared by the whole program.
 * SetLevel changes just the index, so callers see the new settings the next time they ask for
 * current().
 */
#include "engine/render/Quality.h"

#include "engine/core/Shared.h"

#include <algorithm>

namespace ostrabay {

namespace {

// In the order Low, Medium, High, because current() uses the level as the index.
constexpr Quality Levels[] = {
    {.samples = 1,
     .shadowResolution = 768,
     .softShadows = false,
     .figureShadows = false,
     .richWater = false,
     .coarseModels = true,
     .particleShare = 0.5f},
    {.samples = 4,
     .shadowResolution = 1024,
     .softShadows = false,
     .figureShadows = false,
     .richWater = true,
     .coarseModels = false,
     .particleShare = 1},
    {.samples = 4,
     .shadowResolution = 1536,
     .softShadows = true,
     .figureShadows = true,
     .richWater = true,
     .coarseModels = false,
     .particleShare = 1},
};

struct ChosenQuality {
    int level = Quality::High;
};

} // namespace

int Quality::level() {
    return Shared<ChosenQuality>().level;
}

void Quality::SetLevel(int level) {
    // The clamp keeps that index inside the table: 7 becomes 2, and -1 becomes 0.
    Shared<ChosenQuality>().level = std::clamp(level, Low, High);
}

const Quality& Quality::current() {
    return Levels[level()];
}

} // namespace ostrabay
