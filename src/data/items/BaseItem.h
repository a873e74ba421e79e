// The value that describes every reward, cost and owned stack.
#pragma once

#include "data/ids/RewardID.h"
#include "engine/core/Fields.h"

#include <optional>
#include <string>
#include <string_view>

namespace ostrabay {

// A reward, a cost or an owned stack. Configs hand out their stored items: copy one before changing it.
struct BaseItem {
    int Id = 0; // Which thing of the kind: a CommanderID, a GearClassID, a GachaType...
    int Amount = 0;
    RewardID Type{};
    int Value = 0;                       // The RarityID of gear.
    std::optional<std::string> IdString; // The gear id. None and empty are different items.

    BaseItem() = default;
    BaseItem(RewardID type, int amount, int id = 0, int value = 0, std::optional<std::string> idString = "");

    // Reads the short form of configs, "Kind[:Id] Amount [Rarity]": "Gem 30", "GachaKey:GoldKey 1", "Gear:74103 1
    // Epic".
    static std::optional<BaseItem> FromText(std::string_view text);

    BaseItem Clone() const { return *this; }

    // Whether both are the same thing, whatever their amounts.
    bool IsSameItem(const BaseItem& item) const;
    bool IsSame(const BaseItem& item) const { return IsSameItem(item); }

    std::string ToString() const;

    FIELDS(BaseItem, Id, Amount, Type, Value, IdString)
};

} // namespace ostrabay
