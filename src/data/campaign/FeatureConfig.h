#pragma once

#include "data/campaign/ChapterRequipment.h"
#include "data/ids/FeatureType.h"
#include "engine/core/OrderedMap.h"

#include <vector>

namespace ostrabay {

// When one feature unlocks.
struct FeaturedUnlockConfig : ChapterRequipment {
    FeatureType featureType{};
    int levelAccountRequipment = 0;
    bool isActive = false; // An inactive feature stays locked whatever the progress.
    bool showPopup = false;

    using ChapterRequipment::IsUnlock;
    bool IsUnlock(int atChapter, int atLevel, LevelDifficulty atDifficulty, int levelAccount) const;

    FIELDS(FeaturedUnlockConfig, featureType, levelAccountRequipment, isActive, showPopup)
};

// The unlock rule of every feature.
struct FeatureConfig {
    std::vector<FeaturedUnlockConfig> featuresCsv;
    OrderedMap<FeatureType, FeaturedUnlockConfig> features;

    // Null for a feature without a rule, which is locked.
    const FeaturedUnlockConfig* GetFeature(FeatureType type) const;

    void Convert();

    FIELDS(FeatureConfig, features)
};

} // namespace ostrabay
