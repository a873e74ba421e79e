/*
 * Registers the two seasonal events and the boss raid, each with its own file, and rebuilds a
 * season's VIP shop from CSV rows by id, starting from an empty shop.
 */
#include "data/events/SeasonConfigAsset.h"

#include "data/Lookup.h"
#include "data/config/ConfigMember.h"

namespace ostrabay {

REGISTER_CONFIG(HalloweenConfigAsset, "HalloweenConfigAsset");
REGISTER_CONFIG(ChristmasConfigAsset, "ChristmasConfigAsset");
REGISTER_CONFIG(BossRaidConfigAsset, "BossRaidConfigAsset");

ProcessConfig& SeasonConfigAsset::GetVipShop(int id) {
    return Lookup::GetOrCreate(vipShop, &ProcessConfig::id, id);
}

void SeasonConfigAsset::ConvertVipShop() {
    vipShop.clear();
    for (const ProcessConfigCsv& row : vipShopCsv) {
        GetVipShop(row.id).Convert(row);
    }
}

} // namespace ostrabay
