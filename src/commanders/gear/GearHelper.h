// Looks gear rows up, turns grades into rarities, moves gear on and off teams and turns worn gear into battle bonuses.
#pragma once

#include "data/gear/Rarity.h"
#include "data/ids/CommanderID.h"
#include "data/ids/GearClassID.h"
#include "data/ids/StatID.h"
#include "data/stats/AffectUnit.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ostrabay {

class GearProgress;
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

// The level that every gear of the class shows in that slot; 0, logged, without a live progress.
int GetGearSlotLevel(DefenderClassID classID, int slotIndex);
// No cap here; saves.
void GearSlotLevelUp(DefenderClassID classID, int slotIndex);
// On the team with that id, into the slot of the gear's class; logged when there is no such team.
void EquipGear(const std::shared_ptr<GearProgress>& gear, int teamID);
// The gear taken off, or null.
std::shared_ptr<GearProgress> UnEquipGear(int teamID, int slotIndex);
// Consumes the gears that the best-paying recipe takes and bags the new gear, which has the lead gear's id and fresh
// sub affects. Null, with nothing consumed, when no recipe fits. Every real gear must be in the bag; a material record
// made for the call stands for one paid material.
std::shared_ptr<GearProgress> Merge(const std::vector<std::shared_ptr<GearProgress>>& gears);
// Whether `Merge` would find a recipe for these gears; it changes nothing.
bool CanMerge(const std::vector<std::shared_ptr<GearProgress>>& gears);
// The same gear a grade lower plus materials, each bagged under a new save id; empty when no recipe takes it.
std::vector<std::shared_ptr<GearProgress>> Unmerge(const std::shared_ptr<GearProgress>& inputGear);
// What a worn gear adds in battle at a slot level: the main affect first, then the sub affects in order.
std::vector<AffectUnit> GetAffects(const GearProgress& gear, int slotLevel);

} // namespace GearHelper

namespace GearAffectIDExts {

// The stat and the way it adds: one name part adds, "_Percent" multiplies.
std::pair<StatID, AddType> ToAffectStat(GearAffectID affect);
// Shown with a percent sign.
bool IsPercent(GearAffectID affect);

} // namespace GearAffectIDExts

} // namespace ostrabay
