/*
 * Converts between BaseItem and its config row, leaving all parsing to BaseItem::FromText.
 */
#include "data/items/BaseItemConfig.h"

namespace ostrabay {

BaseItemConfig::BaseItemConfig(const BaseItem& item)
    : rewardType(item.Type), rewardId(item.Id), quantity(item.Amount), value(item.Value),
      idString(item.IdString.value_or("")) {}

std::optional<BaseItemConfig> BaseItemConfig::FromText(std::string_view text) {
    const std::optional<BaseItem> item = BaseItem::FromText(text);
    return item ? std::optional(BaseItemConfig(*item)) : std::nullopt;
}

// A row cannot hold a missing idString, so an item that had none comes back with an empty one.
BaseItem BaseItemConfig::ConvertBaseItem() const {
    return {rewardType, quantity, rewardId, value, idString};
}

} // namespace ostrabay
