/*
 * Decides whether a feature is open by testing its config row against campaign progress and
 * account level, and words the reason when it is closed. The short IsUnlockFeature gathers the
 * live state and hands it to the long one, which makes the decision. LockText builds the lock
 * message for both the toast and the two text getters, so they agree on the numbers shown.
 */
#include "home/unlock/FeaturedTypeExtension.h"

#include "data/campaign/FeatureConfig.h"
#include "data/config/GameConfig.h"
#include "engine/core/Enum.h"
#include "engine/core/Format.h"
#include "engine/core/Shared.h"
#include "engine/text/Localization.h"
#include "home/campaign/CampaignController.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "ui/UIServices.h"

#include <algorithm>

namespace ostrabay {

namespace {

// Null both when no config is loaded and when the feature has no row; the text getters turn either
// into an empty string.
const FeaturedUnlockConfig* LiveRow(FeatureType featureType) {
    const GameConfig* config = Progress::config();
    return config ? config->Features().GetFeature(featureType) : nullptr;
}

} // namespace

bool FeaturedTypeExtension::IsUnlockFeature(FeatureType featureType, bool showPopup) {
    const GameConfig* config = Progress::config();
    // With no config there is no rule to test, so the feature counts as closed.
    if (!config) {
        if (showPopup)
            Shared<UIServices>().ShowNotification(Shared<Localization>().Translate("ui/comming_soon"));
        return false;
    }
    const ProgressData* data = Progress::data();
    return IsUnlockFeature(featureType, showPopup, config->Features(), Shortcut::Campaign(),
                           data ? data->account.level : 0);
}

bool FeaturedTypeExtension::IsUnlockFeature(FeatureType featureType, bool showPopup, const FeatureConfig& features,
                                            const CampaignController* campaign, int levelAccount) {
    const FeaturedUnlockConfig* row = features.GetFeature(featureType);
    // An inactive row is treated like a missing one, whatever the player has reached, and gets the
    // "coming soon" text because no level would open it.
    if (!row || !row->isActive) {
        if (showPopup)
            Shared<UIServices>().ShowNotification(Shared<Localization>().Translate("ui/comming_soon"));
        return false;
    }
    const int chapter = campaign ? campaign->ChapterIdMax : 0;
    // A negative LevelMax is raised to 0, so the rule is never tested against a level below the
    // first.
    const int level = campaign ? std::max(campaign->LevelMax, 0) : 0;
    const LevelDifficulty difficulty = campaign ? campaign->ChapterDifficultyMax : LevelDifficulty::Easy;
    const bool open = row->IsUnlock(chapter, level, difficulty, levelAccount);
    if (!open && showPopup)
        Shared<UIServices>().ShowNotification(LockText(*row, false));
    return open;
}

std::string FeaturedTypeExtension::LockText(const FeaturedUnlockConfig& row, bool shortText) {
    Localization& terms = Shared<Localization>();
    // An account requirement takes precedence over the campaign one in the text. Levels are stored
    // from 0 and shown from 1: a requirement of 4 reads as level 5.
    if (row.levelAccountRequipment > 0)
        return Format(terms.Translate("ui/unlock_at_level"), row.levelAccountRequipment + 1);
    // The short form ignores difficulty when picking its key; the long form has a separate key for
    // anything above Easy.
    const char* key = shortText                                      ? "ui/unlock_in_chapter_short"
                      : row.levelDifficulty == LevelDifficulty::Easy ? "ui/unlock_at_chapter"
                                                                     : "ui/unlock_at_chapter_on";
    // Chapter 0, level 4 is shown as chapter 1, level 5. The same three arguments go to whichever
    // key was chosen.
    return Format(terms.Translate(key), row.chapter + 1, row.level + 1,
                  CampaignController::DifficultyName(row.levelDifficulty));
}

std::string FeaturedTypeExtension::GetNotiFeatureUnlock(FeatureType featureType) {
    const FeaturedUnlockConfig* row = LiveRow(featureType);
    return row ? LockText(*row, false) : std::string();
}

std::string FeaturedTypeExtension::GetShortNotiFeatureUnlock(FeatureType featureType) {
    const FeaturedUnlockConfig* row = LiveRow(featureType);
    return row ? LockText(*row, true) : std::string();
}

FeatureType FeaturedTypeExtension::GetFeatureType(DungeonType dungeonType) {
    switch (dungeonType) {
    case DungeonType::Sigil: return FeatureType::DungeonSigil;
    case DungeonType::Blueprint: return FeatureType::DungeonBlueprints;
    // Every type without a case of its own shares the coin dungeon's gate.
    default: return FeatureType::DungeonCoin;
    }
}

} // namespace ostrabay
