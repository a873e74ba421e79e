#include "data/events/SeasonConfigAsset.h"

#include "data/Lookup.h"

namespace ostrabay {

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
