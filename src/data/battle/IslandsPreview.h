#pragma once

#include "engine/core/Fields.h"

#include <vector>

namespace ostrabay {

struct IslandPreview {
    FIELDS(IslandPreview)
};

// The island previews; the game shows none yet.
struct IslandsPreview {
    std::vector<IslandPreview> islandPreviews;

    FIELDS(IslandsPreview, islandPreviews)
};

} // namespace ostrabay
