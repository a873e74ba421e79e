#pragma once

#include "data/ids/CommanderID.h"
#include "data/ids/IAPPackageID.h"
#include "data/ids/LanguageID.h"
#include "data/ids/ModeID.h"
#include "data/ids/RarityID.h"
#include "data/ids/ShopTypes.h"
#include "data/items/BaseItem.h"
#include "engine/core/Format.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace ostrabay {

// The one way code turns a term key into the player's text, and the texts that many screens share. A key without a
// term shows as itself, lower-cased, never as nothing.
namespace TermHelper {

// A level is spelt "Lv.3" everywhere.
inline constexpr char LevelFormatColor[] = "<size=25>Lv.</size><color=#FFDD00><size=30>{0}</size></color>";
inline constexpr char LevelFormat[] = "Lv.{0}";

std::string ToKey(std::string_view key);

std::string Translate(std::string_view key);
// In that language alone: empty when it has no such term.
std::string Translate(std::string_view key, LanguageID languageID);
// The term as a format of `args`; a term that does not fit them is logged and given unformatted.
std::string Translate(std::string_view key, std::initializer_list<FormatArg> args);

std::string CommanderName(CommanderID commanderID);
std::string Rarity(RarityID rarity);
std::string Rarity(HeroRarityID rarity);
std::string DefenderClass(DefenderClassID classID);
std::string LevelDifficulty(ostrabay::LevelDifficulty difficulty);
std::string GearName(std::string_view gearID);
// An island's name, from the level id that the campaign config gives it ("Saltmere Landing").
std::string IslandKey(std::string_view levelId);
std::string IslandName(std::string_view levelId);
std::string IAPPackName(IAPPackageID package);

std::string CommingSoon();
std::string PurchaseLimit();
std::string LevelUp();
std::string MaxLevel();
std::string HeroMaxLevel();
std::string LockCommander();
std::string NotEnoughMaterial();
std::string Bought();
std::string Claim();
std::string Claimed();
std::string NoOfEntries();

std::string Claim(bool canClaim);
// What is left of `max` after `count`, unclamped.
std::string Limit(int count, int max);
std::string GemLimit(int count, int max);
std::string LimitDetail(BundleResetType resetType, int count, int max);
std::string NoOfEntries(int current, int max);
std::string Level(int level);
std::string LevelShort(int level);
std::string LevelShortColor(int level);
std::string Day(int day);
std::string Remaining(std::string_view count);
std::string ExpiresIn(std::string_view time);

std::string GetName(const BaseItem& item);
// Empty for a commander: the portrait says enough.
std::string GetDescription(const BaseItem& item);
// The term keys of those two texts; none for a commander, whose name comes from its own key.
std::optional<std::string> NameKey(const BaseItem& item);
std::optional<std::string> DescriptionKey(const BaseItem& item);

} // namespace TermHelper

} // namespace ostrabay
