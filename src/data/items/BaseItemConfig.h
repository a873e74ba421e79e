// The authored forms of an item and of a price, as config rows hold them.
#pragma once

#include "data/items/BaseItem.h"

namespace ostrabay {

// A reward or a cost as an import row or a gacha table names it. It takes the same short form as BaseItem.
struct BaseItemConfig {
    RewardID rewardType{};
    int rewardId = 0;
    int quantity = 0;
    int value = 0;
    std::string idString;

    BaseItemConfig() = default;
    explicit BaseItemConfig(const BaseItem& item);
    BaseItemConfig(const BaseItemConfig&) = default;
    BaseItemConfig& operator=(const BaseItemConfig&) = default;
    virtual ~BaseItemConfig() = default;

    static std::optional<BaseItemConfig> FromText(std::string_view text);

    // A copy of this row, which must be a T.
    template <class T = BaseItemConfig>
    T Clone() const {
        return dynamic_cast<const T&>(*this);
    }
    virtual BaseItem ConvertBaseItem() const;

    FIELDS(BaseItemConfig, rewardType, rewardId, quantity, value, idString)
};

// A price as an import row names it.
struct SpentItemConfig {
    RewardID spentType{};
    int spentId = 0;
    int spentAmount = 0;

    SpentItemConfig Clone() const { return *this; }
    BaseItem ConvertBaseItem() const { return {spentType, spentAmount, spentId}; }

    FIELDS(SpentItemConfig, spentType, spentId, spentAmount)
};

} // namespace ostrabay
