/*
 * Picks the tower coin reward of a win by the level's place in its block of five, and answers
 * milestones by id, computing those past the authored list from its last entries. The two import
 * methods rebuild the milestones and the shop, sending each row to its entry through the
 * get-or-create methods.
 */
#include "data/modes/TowerConfigAsset.h"

#include "data/Import.h"
#include "data/Lookup.h"
#include "data/config/ConfigMember.h"
#include "engine/core/Log.h"

namespace ostrabay {

REGISTER_CONFIG(TowerConfigAsset, "TowerConfigAsset");

namespace {

constexpr int LevelsInBlock = 5;

} // namespace

const BaseItem& TowerConfigAsset::GetWinTowerCoinReward(int level) const {
    // Levels count from 0, so the special reward falls on levels 4, 9, 14 and so on.
    return level % LevelsInBlock == LevelsInBlock - 1 ? winTowerCoinSpecialReward : winTowerCoinReward;
}

std::optional<ProcessConfig> TowerConfigAsset::GetAndCalculatorReward(int id) const {
    const int authored = static_cast<int>(rewards.size());
    // The id serves directly as a position, so the milestones have to be authored from id 0, in
    // order and without gaps.
    if (id >= 0 && id < authored) {
        return rewards[id];
    }
    // With fewer than six entries the index below could turn negative.
    if (id < 0 || authored < RepeatingMilestones) {
        Log::Error("TowerConfigAsset | milestone {0} is past the {1} authored, which cannot repeat", id, authored);
        return std::nullopt;
    }
    // With 12 authored, id 13 takes the rewards of entry 12 - 6 + 1 = 7 and the level 13 * 5 + 4 =
    // 69.
    const ProcessConfig& repeated = rewards[authored - RepeatingMilestones + id % RepeatingMilestones];
    return ProcessConfig{id, id * LevelsInBlock + LevelsInBlock - 1, repeated.rewards};
}

ProcessConfig& TowerConfigAsset::GetOrCreateReward(int id) {
    return Lookup::GetOrCreate(rewards, &ProcessConfig::id, id);
}

DailyShopItemConfig& TowerConfigAsset::GetTowerShops(int id) {
    return Lookup::GetOrCreate(towerShops, &DailyShopItemConfig::id, id);
}

void TowerConfigAsset::ConvetReward() {
    Import::Rebuild(rewards, rewardsCsv, [this](const auto& row) { GetOrCreateReward(row.id).Convert(row); });
}

void TowerConfigAsset::ConvertTowerShops() {
    Import::Rebuild(towerShops, towerShopsCsv, [this](const auto& row) { GetTowerShops(row.id).Convert(row); });
}

} // namespace ostrabay
