/*
 * Works out what a roguelike run pays from two level curves and one wave multiplier, and serves
 * the mode's shop offers by id. ConvertShops builds those offers from the import rows.
 */
#include "data/modes/RougelikeConfigAsset.h"

#include "data/Import.h"
#include "data/Lookup.h"
#include "data/config/ConfigMember.h"

namespace ostrabay {

REGISTER_CONFIG(RougelikeConfigAsset, "RougelikeConfigAsset");

float RougelikeConfigAsset::GetRewardMultiplier(int wave) {
    // Tested from the highest threshold down, so the first match is the right one: wave 17 fails
    // 20, passes 15 and gives 2.
    if (wave >= 20) {
        return 2.5f;
    }
    if (wave >= 15) {
        return 2;
    }
    if (wave >= 10) {
        return 1.5f;
    }
    return 1;
}

std::vector<BaseItem> RougelikeConfigAsset::GetReward(int level, int wave) const {
    const float multiplier = GetRewardMultiplier(wave);
    const auto scaled = [&](const TowerDailyRewardConfig& curve) {
        // The cast drops the fraction: a curve value of 5 at wave 10 makes 7.5 and pays 7.
        return static_cast<int>(multiplier * static_cast<float>(curve.GetReward(level)));
    };
    return {BaseItem(RewardID::Coin, scaled(coin)), BaseItem(RewardID::RougelikeCoin, scaled(roguelikeCoin))};
}

const DailyShopItemConfig* RougelikeConfigAsset::GetShopsItem(int id) const {
    return Lookup::Find(shops, id);
}

void RougelikeConfigAsset::ConvertShops() {
    Import::Rebuild(shops, shopsCsv, [this](const auto& row) {
        Lookup::GetOrCreate(shops, &DailyShopItemConfig::id, row.id).Convert(row);
    });
}

} // namespace ostrabay
