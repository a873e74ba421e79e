/*
 * Stores one unlock rule per feature type and tests a player's position and account level against
 * it.
 */
#include "data/campaign/FeatureConfig.h"

#include "data/Import.h"
#include "data/Lookup.h"
#include "data/config/ConfigMember.h"

namespace ostrabay {

REGISTER_CONFIG(FeatureConfig, "FeatureConfig");

bool FeaturedUnlockConfig::IsUnlock(int atChapter, int atLevel, LevelDifficulty atDifficulty, int levelAccount) const {
    // Both conditions must hold; isActive plays no part in this result.
    return IsUnlock(atChapter, atLevel, atDifficulty) && levelAccountRequipment <= levelAccount;
}

const FeaturedUnlockConfig* FeatureConfig::GetFeature(FeatureType type) const {
    return Lookup::Find(features, type);
}

void FeatureConfig::Convert() {
    // try_emplace keeps the first row when a feature type repeats.
    Import::Rebuild(features, featuresCsv, [this](const auto& row) { features.try_emplace(row.featureType, row); });
}

} // namespace ostrabay
