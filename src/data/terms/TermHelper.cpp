/*
 * Builds term keys from ids, enum names and items, and turns them into the player's text through
 * the shared Localization. An item's text takes two steps: Stem picks the part of the key that
 * depends on the item, which NameKey or DescriptionKey completes, and ItemText then translates the
 * key and fills in a rarity or class where the term needs one. A commander has no such key, so
 * GetName hands it to CommanderName and GetDescription returns nothing.
 */
#include "data/terms/TermHelper.h"

#include <cctype>

#include "data/ids/BattlePassType.h"
#include "data/ids/GachaType.h"
#include "data/ids/GearClassID.h"
#include "data/ids/ProcessType.h"
#include "data/services/ConfigQueries.h"
#include "data/terms/TermKey.h"
#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "engine/text/Localization.h"

#include <algorithm>
#include <optional>

namespace ostrabay {

namespace {

// The enumerator's name is part of the term key, so renaming an enumerator also changes the term
// that is looked up.
std::string LowerName(auto enumerator) {
    return TermHelper::ToKey(EnumName(enumerator));
}

// The part of an item's key after "item/"; none for a commander, whose name is the commander's own.
std::optional<std::string> Stem(const BaseItem& item, bool isDescription) {
    const std::string kind = EnumName(item.Type);
    switch (item.Type) {
    case RewardID::Commander:
        // Id 0 is the random commander card, which has terms of its own like any other item.
        if (item.Id == 0) {
            return "randomcommandercard";
        }
        return std::nullopt;
    case RewardID::DungeonKey: return Format("{0}_{1}", kind, item.Id);
    case RewardID::Gear:
        // All gear shares one description, while the name is looked up by the gear's own id with
        // the same key that GearName builds.
        if (isDescription) {
            return kind;
        }
        return "name_gear_" + item.IdString.value_or("");
    case RewardID::Blueprints:
        // A negative id is blueprints of every slot.
        return item.Id < 0 ? kind + "_any" : Format("{0}_{1}", kind, static_cast<GearClassID>(item.Id));
    case RewardID::GachaKey: {
        const auto type = static_cast<GachaType>(item.Id);
        // The same key item is named differently while the second hero event is shown, so the
        // result can change during a run and should not be cached. The query is made only for this
        // gacha type.
        const bool isSecondEvent = type == GachaType::EventSummonSroll && Shared<ConfigQueries>().IsEventHero2Shown();
        return Format(isSecondEvent ? "{0}_{1}2" : "{0}_{1}", kind, type);
    }
    case RewardID::ProcessPoint: return Format("{0}_{1}", kind, static_cast<ProcessType>(item.Id));
    case RewardID::BattlePassPoint: return Format("{0}_{1}", kind, static_cast<BattlePassType>(item.Id));
    default: return kind;
    }
}

// For both kinds of shard the item's id is not an item number but a rarity or a class, whose
// translated name fills the term's placeholder.
std::string ItemText(const BaseItem& item, const std::string& key) {
    switch (item.Type) {
    case RewardID::HeroShard:
        return TermHelper::Translate(key, {TermHelper::Rarity(static_cast<HeroRarityID>(item.Id))});
    case RewardID::HeroClassShard:
        return TermHelper::Translate(key, {TermHelper::DefenderClass(static_cast<DefenderClassID>(item.Id))});
    default: return TermHelper::Translate(key);
    }
}

} // namespace

std::string TermHelper::ToKey(std::string_view key) {
    std::string lower(key);
    // The character is taken as unsigned because std::tolower is undefined for negative values,
    // which the bytes of non-ASCII text can be where char is signed.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::string TermHelper::Translate(std::string_view key) {
    std::string lower = ToKey(key);
    const std::string& text = Shared<Localization>().Translate(lower);
    return text.empty() ? lower : text;
}

std::string TermHelper::Translate(std::string_view key, LanguageID languageID) {
    return Shared<Localization>().Translate(ToKey(key), EnumName(languageID));
}

std::string TermHelper::Translate(std::string_view key, std::initializer_list<FormatArg> args) {
    const std::string term = Translate(key);
    // The term is data, so a wrong placeholder in one language shows up only here. Catching the
    // error costs the player a raw term instead of the whole screen.
    try {
        return FormatAll(term, args);
    } catch (const FormatError& error) {
        Log::Error("[TermHelper] Translate fail! " + std::string(key) + " " + error.what());
        return term;
    }
}

std::string TermHelper::CommanderName(CommanderID commanderID) {
    return Translate(Format("commander/commander_{0}_name", commanderID));
}

std::string TermHelper::Rarity(RarityID rarity) {
    return Translate("ui/rarity_" + LowerName(rarity));
}

std::string TermHelper::Rarity(HeroRarityID rarity) {
    return Translate("ui/rarity_" + LowerName(rarity));
}

std::string TermHelper::DefenderClass(DefenderClassID classID) {
    return Translate("ui/class_" + LowerName(classID));
}

// The parameter's type needs its namespace, as the function's own name hides the enum here.
std::string TermHelper::LevelDifficulty(ostrabay::LevelDifficulty difficulty) {
    return Translate("ui/" + LowerName(difficulty));
}

std::string TermHelper::GearName(std::string_view gearID) {
    return Translate("item/name_gear_" + std::string(gearID));
}

// Letters and digits are lower-cased and each run of other characters becomes one underscore, so
// "Saltmere Landing" gives "island/saltmere_landing" and "A - B" gives "island/a_b". Such
// characters at the start are dropped, because the key still ends with a slash; at the end they
// leave one underscore.
std::string TermHelper::IslandKey(std::string_view levelId) {
    std::string key = "island/";
    for (const char letter : levelId) {
        const bool isWordLetter = std::isalnum(static_cast<unsigned char>(letter));
        if (isWordLetter)
            key += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        else if (!key.ends_with('_') && !key.ends_with('/'))
            key += '_';
    }
    return key;
}

std::string TermHelper::IslandName(std::string_view levelId) {
    const std::string& text = Shared<Localization>().Translate(IslandKey(levelId));
    // Falls back to the level id as written, which reads better than the lower-cased key that
    // Translate(key) would give.
    return text.empty() ? std::string(levelId) : text;
}

std::string TermHelper::IAPPackName(IAPPackageID package) {
    return Translate(Format("shop/{0}_title", package));
}

std::string TermHelper::CommingSoon() {
    return Translate(TermKey::UI::comming_soon);
}

std::string TermHelper::PurchaseLimit() {
    return Translate(TermKey::Noti::purchase_limit);
}

std::string TermHelper::LevelUp() {
    return Translate(TermKey::Noti::level_up);
}

std::string TermHelper::MaxLevel() {
    return Translate(TermKey::Noti::max_level);
}

std::string TermHelper::HeroMaxLevel() {
    return Translate(TermKey::Noti::hero_max_level);
}

std::string TermHelper::LockCommander() {
    return Translate(TermKey::Noti::unlock_commander_first);
}

std::string TermHelper::NotEnoughMaterial() {
    return Translate(TermKey::Noti::not_enough_material);
}

std::string TermHelper::Bought() {
    return Translate(TermKey::Shop::bought);
}

std::string TermHelper::Claim() {
    return Translate(TermKey::UI::shop_claim);
}

std::string TermHelper::Claimed() {
    return Translate(TermKey::UI::shop_claimed);
}

std::string TermHelper::NoOfEntries() {
    return Translate(TermKey::UI::no_of_entries);
}

std::string TermHelper::Claim(bool canClaim) {
    return canClaim ? Claim() : Claimed();
}

// The count is what has been used and the text shows what is left: 2 used of 5 passes 3 and 5 to
// the term.
std::string TermHelper::Limit(int count, int max) {
    return Translate("shop/limit_format", {max - count, max});
}

std::string TermHelper::GemLimit(int count, int max) {
    return Translate("ui/gem_limit", {max - count, max});
}

std::string TermHelper::LimitDetail(BundleResetType resetType, int count, int max) {
    std::string label;
    switch (resetType) {
    case BundleResetType::Day: label = Translate(TermKey::UI::LimitDay); break;
    case BundleResetType::Week: label = Translate(TermKey::UI::LimitWeek); break;
    case BundleResetType::Month: label = Translate(TermKey::UI::LimitMonth); break;
    case BundleResetType::None: break;
    }
    return label + Format(": {0}/{1}", max - count, max);
}

// Shows the count as given, not what is left: 2 of 5 reads "2/5" here, where LimitDetail would
// show "3/5".
std::string TermHelper::NoOfEntries(int current, int max) {
    return Format("{0}: {1}/{2}", NoOfEntries(), current, max);
}

std::string TermHelper::Level(int level) {
    return Format("{0} {1}", Translate(TermKey::UI::Level), level);
}

// The format is a constant and not a term, so this text is the same in every language, unlike that
// of Level.
std::string TermHelper::LevelShort(int level) {
    return Format(LevelFormat, level);
}

std::string TermHelper::LevelShortColor(int level) {
    return Format(LevelFormatColor, level);
}

std::string TermHelper::Day(int day) {
    return Translate(TermKey::Quest::day_format, {day});
}

std::string TermHelper::Remaining(std::string_view count) {
    return Translate(TermKey::UI::Remaining, {count});
}

std::string TermHelper::ExpiresIn(std::string_view time) {
    return Translate(TermKey::UI::ExpiresIn, {time});
}

std::optional<std::string> TermHelper::NameKey(const BaseItem& item) {
    const std::optional<std::string> stem = Stem(item, false);
    // Stem keeps the capitals of enum names and gear ids, so the whole key is lower-cased here.
    return stem ? std::optional(ToKey("item/" + *stem)) : std::nullopt;
}

std::optional<std::string> TermHelper::DescriptionKey(const BaseItem& item) {
    const std::optional<std::string> stem = Stem(item, true);
    // A dungeon key with id 3 gives "item/dungeonkey_3_desc".
    return stem ? std::optional(ToKey("item/" + *stem + "_desc")) : std::nullopt;
}

std::string TermHelper::GetName(const BaseItem& item) {
    const std::optional<std::string> key = NameKey(item);
    // Only a commander with an id other than 0 gets here, so the cast never sees the random card's
    // id.
    if (!key) {
        return CommanderName(static_cast<CommanderID>(item.Id));
    }
    return ItemText(item, *key);
}

std::string TermHelper::GetDescription(const BaseItem& item) {
    const std::optional<std::string> key = DescriptionKey(item);
    if (!key) {
        return {};
    }
    return ItemText(item, *key);
}

} // namespace ostrabay
