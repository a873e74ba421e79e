// The one test of whether a feature is open to the player, with the texts that say where a locked one opens.
#pragma once

#include "data/ids/FeatureType.h"
#include "data/ids/ModeID.h"

#include <string>

namespace ostrabay {

class CampaignController;
struct FeatureConfig;
struct FeaturedUnlockConfig;

class FeaturedTypeExtension {
public:
    // Against the live config, campaign and account. With `showPopup`, a closed feature says why in a toast.
    static bool IsUnlockFeature(FeatureType featureType, bool showPopup);
    // Against the given ones; a missing campaign counts as the very start.
    static bool IsUnlockFeature(FeatureType featureType, bool showPopup, const FeatureConfig& features,
                                const CampaignController* campaign, int levelAccount);

    // Empty for a feature without a rule.
    static std::string GetNotiFeatureUnlock(FeatureType featureType);
    static std::string GetShortNotiFeatureUnlock(FeatureType featureType);
    // Names the account level when the rule asks for one, else the campaign level.
    static std::string LockText(const FeaturedUnlockConfig& row, bool shortText);

    static FeatureType GetFeatureType(DungeonType dungeonType);
};

} // namespace ostrabay
