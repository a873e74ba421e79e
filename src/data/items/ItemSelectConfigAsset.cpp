/*
 * Rebuilds the item-select entries from their import rows. Each row is converted into the entry
 * that GetItemSelect returns for its id, so the id alone picks the target.
 */
#include "data/items/ItemSelectConfigAsset.h"

#include "data/Import.h"
#include "data/Lookup.h"
#include "data/config/ConfigMember.h"

namespace ostrabay {

REGISTER_CONFIG(ItemSelectConfigAsset, "ItemSelectConfigAsset");

RewardConfig& ItemSelectConfigAsset::GetItemSelect(int id) {
    return Lookup::GetOrCreate(itemSelect, &RewardConfig::id, id);
}

void ItemSelectConfigAsset::ConvertItemSelect() {
    Import::Rebuild(itemSelect, itemSelectCsv, [this](const auto& row) { GetItemSelect(row.id).Convert(row); });
}

} // namespace ostrabay
