/*
 * Fills starter packs day by day, and gem prices, from import rows.
 */
#include "data/shop/PackConfigs.h"

#include "data/Lookup.h"

namespace ostrabay {

RewardConfig& StarterPackConfig::GetDay(int id) {
    return Lookup::GetOrCreate(days, &RewardConfig::id, id);
}

void StarterPackConfig::Convert(const StarterPackConfigCsv& row) {
    // A pack that a look-up left blank becomes buyable once a row fills it.
    isAuthored = true;
    GetDay(row.id).Convert(row);
}

void GemConversion::Convert(const GemConversionCsv& row) {
    gemQuantity = row.gemQuantity;
    itemInput = row.reward.ConvertBaseItem();
    // Built from the member, so gemQuantity has to be set first.
    itemOutput = BaseItem(RewardID::Gem, gemQuantity);
}

} // namespace ostrabay
