#pragma once

#include "data/items/RewardConfig.h"
#include "engine/core/OrderedMap.h"

namespace ostrabay {

// The rewards that each choice box offers, by the id of its ItemSelect item.
struct ItemSelectConfigAsset {
    OrderedMap<int, RewardConfig> itemSelect;
    std::vector<RewardConfigCsv> itemSelectCsv;

    RewardConfig& GetItemSelect(int id);
    void ConvertItemSelect();

    FIELDS(ItemSelectConfigAsset, itemSelect)
};

} // namespace ostrabay
