/*
 * Picks the idle reward tier for a campaign position, rolls a gear rarity from a tier's weights,
 * and builds the tiers from import rows. Rows that share an id fold into one tier.
 */
#include "data/home/IdleRewardConfigAsset.h"

#include "data/Import.h"
#include "data/Lookup.h"
#include "data/config/ConfigMember.h"
#include "data/gacha/RandomRate.h"
#include "engine/core/Log.h"

namespace ostrabay {

REGISTER_CONFIG(IdleRewardConfigAsset, "IdleRewardConfigAsset");

namespace {

// Chapter 3, level 7 gives 307. Keys sort in campaign order only while levels stay below 100.
int PositionKey(int chapterId, int level) {
    return chapterId * 100 + level;
}

} // namespace

std::optional<RarityID> IdleRewardConfig::GetRarity() const {
    if (raritys.empty()) {
        Log::Error("IdleRewardConfig | tier {0} has no rarity odds", id);
        return std::nullopt;
    }
    return static_cast<RarityID>(GameUtils::RandomRate(raritys));
}

void IdleRewardConfig::Convert(const IdleRewardConfigCsv& row) {
    Import::TakeLarger(id, row.id);
    Import::TakeLarger(chapterId, row.chapterId);
    Import::TakeLarger(level, row.level);
    if (row.rewards.quantity > 0) {
        rewards.push_back({row.time, row.rewards.ConvertBaseItem()});
    }
    const std::vector odds{row.rarityCommon, row.rarityGreat,     row.rarityRare,
                           row.rarityEpic,   row.rarityLegendary, row.rarityMythic};
    // The odds are taken as a set: a row with none above 0 leaves an earlier row's odds in place,
    // and a later row with odds replaces them all.
    if (std::ranges::max(odds) > 0) {
        raritys = odds;
    }
    Import::TakeIfPositive(rarityNone, row.rarityNone);
}

IdleRewardConfig& IdleRewardConfigAsset::GetIdleReward(int id) {
    return Lookup::GetOrCreate(IdleReward, &IdleRewardConfig::id, id);
}

const IdleRewardConfig* IdleRewardConfigAsset::GetIdleRewardCanUse(int chapterId, int level) const {
    if (IdleReward.empty()) {
        Log::Error("IdleRewardConfigAsset | there is no idle reward tier");
        return nullptr;
    }
    const IdleRewardConfig* reached = &IdleReward.front();
    for (const IdleRewardConfig& tier : IdleReward) {
        // Relies on the tiers being sorted by chapter.
        if (tier.chapterId > chapterId) {
            break;
        }
        // With tiers at 1-5 and 2-5, position 2-5 (205) still gets the first tier, and 2-6 (206)
        // gets the second.
        if (PositionKey(tier.chapterId, tier.level) < PositionKey(chapterId, level)) {
            reached = &tier;
        }
    }
    return reached;
}

void IdleRewardConfigAsset::ConvetIdleReward() {
    Import::Rebuild(IdleReward, IdleRewardCsv, [this](const auto& row) { GetIdleReward(row.id).Convert(row); });
}

} // namespace ostrabay
