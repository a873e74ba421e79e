// Looks gear rows up and turns grades into rarities, for the gear record and the screens.
#pragma once

#include "data/gear/Rarity.h"
#include "data/ids/GearClassID.h"
#include "data/ids/StatID.h"

#include <string>
#include <utility>

namespace ostrabay {

struct GearItemRowCSV;
struct GearsConfig;

namespace GearHelper {

// Null when the table has no such id or no config is loaded.
const GearItemRowCSV* GetGearConfig(const std::string& gearID);
// Null until the game's config is loaded.
const GearsConfig* Tables();
// Equal to the rarity's number: Common none, Mythic five.
int GetSubAffectCount(RarityID rarityID);
// Legendary_2 is Legendary with 2 stars. Logged on every call.
Rarity ToRarity(RarityEditor grade);

} // namespace GearHelper

namespace GearAffectIDExts {

// The stat and the way it adds: one name part adds, "_Percent" multiplies.
std::pair<StatID, AddType> ToAffectStat(GearAffectID affect);
// Shown with a percent sign.
bool IsPercent(GearAffectID affect);

} // namespace GearAffectIDExts

} // namespace ostrabay
