/*
 * Turns the short text form of an item into a BaseItem, and compares and prints items. FromText
 * splits the text into words, reads the kind first, and lets the kind decide how the id is read. A
 * part that cannot be read rejects the whole text, so callers get a full item or none.
 */
#include "data/items/BaseItem.h"

#include "data/ids/BattlePassType.h"
#include "data/ids/CommanderID.h"
#include "data/ids/GachaType.h"
#include "data/ids/GearClassID.h"
#include "data/ids/IAPPackageID.h"
#include "data/ids/ModeID.h"
#include "data/ids/ProcessType.h"
#include "data/ids/RarityID.h"
#include "engine/core/Format.h"

#include <charconv>
#include <sstream>

namespace ostrabay {

namespace {

// The id with which blueprints, random gear and random cards leave the choice to the grant.
constexpr int AnyId = -1;

// The whole text must be one number: "30x" stops at the x and gives none, as do an empty text and
// a number too large for int. A minus sign is accepted, a plus sign is not.
std::optional<int> ParseNumber(std::string_view text) {
    int number = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    return result.ec == std::errc{} && result.ptr == end ? std::optional(number) : std::nullopt;
}

// A number is not checked against the enumerators, so an id without a name still passes.
template <class Enum>
std::optional<int> ParseNameOrNumber(std::string_view text) {
    const std::optional<Enum> value = ParseEnum<Enum>(text);
    return value ? static_cast<int>(*value) : ParseNumber(text);
}

// The same word can mean different ids: "Legendary" is 2 for a HeroShard (HeroRarityID) but 4 for
// a GearMaterial (RarityID).
std::optional<int> ParseId(RewardID type, std::string_view text) {
    switch (type) {
    case RewardID::Commander:
    case RewardID::CommanderCard: return ParseNameOrNumber<CommanderID>(text);
    case RewardID::Blueprints:
    case RewardID::RandomEquipment: return text == "Any" ? AnyId : ParseNameOrNumber<GearClassID>(text);
    case RewardID::RandomCommanderCard: return text == "Any" ? AnyId : ParseNameOrNumber<HeroRarityID>(text);
    case RewardID::HeroShard: return ParseNameOrNumber<HeroRarityID>(text);
    case RewardID::HeroClassShard: return ParseNameOrNumber<DefenderClassID>(text);
    case RewardID::GachaKey: return ParseNameOrNumber<GachaType>(text);
    case RewardID::DungeonKey: return ParseNameOrNumber<DungeonType>(text);
    case RewardID::ProcessPoint: return ParseNameOrNumber<ProcessType>(text);
    case RewardID::BattlePassPoint: return ParseNameOrNumber<BattlePassType>(text);
    case RewardID::IAP: return ParseNameOrNumber<IAPPackageID>(text);
    case RewardID::GearMaterial: return ParseNameOrNumber<RarityID>(text);
    default: return ParseNumber(text);
    }
}

} // namespace

// Amount comes before id here, while the struct declares Id first. Both are int, so swapped
// arguments compile.
BaseItem::BaseItem(RewardID type, int amount, int id, int value, std::optional<std::string> idString)
    : Id(id), Amount(amount), Type(type), Value(value), IdString(std::move(idString)) {}

std::optional<BaseItem> BaseItem::FromText(std::string_view text) {
    std::istringstream words{std::string(text)};
    std::string thing, amountText, valueText, surplus;
    // A missing word leaves its string empty. The fourth read exists only to catch surplus text.
    words >> thing >> amountText >> valueText >> surplus;

    const std::size_t colon = thing.find(':');
    const std::optional<RewardID> type = ParseEnum<RewardID>(thing.substr(0, colon));
    const std::optional<int> amount = ParseNumber(amountText);
    const std::optional<int> value = valueText.empty() ? 0 : ParseNameOrNumber<RarityID>(valueText);
    if (!type || !amount || !value || !surplus.empty()) {
        return std::nullopt;
    }
    // Without a colon the id is 0, which can be a real entry: "GachaKey 1" means one SilverKey.
    if (colon == std::string::npos) {
        return BaseItem(*type, *amount, 0, *value);
    }

    const std::string idText = thing.substr(colon + 1);
    // Gear keeps its id as text: "Gear:74103 1 Epic" gives Id 0, Amount 1, Value 3 and IdString
    // "74103".
    if (*type == RewardID::Gear) {
        return BaseItem(*type, *amount, 0, *value, idText);
    }
    const std::optional<int> id = ParseId(*type, idText);
    return id ? std::optional(BaseItem(*type, *amount, *id, *value)) : std::nullopt;
}

bool BaseItem::IsSameItem(const BaseItem& item) const {
    return Id == item.Id && Type == item.Type && Value == item.Value && IdString == item.IdString;
}

// Not the form that FromText reads: the third word here is the Id, there it is the rarity.
std::string BaseItem::ToString() const {
    return Format("{0} {1} {2}", Type, Amount, Id);
}

} // namespace ostrabay
