#include "commanders/gear/GearHelper.h"

#include "commanders/gear/GearProgress.h"
#include "data/config/GameConfig.h"
#include "data/gear/GearsConfig.h"
#include "engine/core/Log.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"

#include <map>

namespace ostrabay::GearHelper {

const GearsConfig* Tables() {
    const GameConfig* config = Progress::config();
    return config ? &config->Gears() : nullptr;
}

const GearItemRowCSV* GetGearConfig(const std::string& gearID) {
    const GearsConfig* gears = Tables();
    return gears ? gears->GearItem().GetGear(gearID) : nullptr;
}

int GetSubAffectCount(RarityID rarityID) {
    return static_cast<int>(rarityID);
}

Rarity ToRarity(RarityEditor grade) {
    static std::map<RarityEditor, Rarity> known;
    auto found = known.find(grade);
    if (found == known.end()) {
        const std::string name = EnumName(grade);
        const size_t split = name.find('_');
        const auto rarityID = ParseEnum<RarityID>(name.substr(0, split)).value_or(RarityID::Common);
        const int stars = split == std::string::npos ? 0 : std::stoi(name.substr(split + 1));
        found = known.emplace(grade, Rarity(rarityID, stars)).first;
    }
    Log::Info("RarityEditor {0} to Rarity {1} {2}", EnumName(grade), EnumName(found->second.rarityID()),
              found->second.nStar());
    return found->second;
}

namespace {

ProgressTeam* FindTeam(int teamID) {
    ProgressData* data = Progress::data();
    ProgressTeam* team = data ? data->formation().GetTeam(teamID) : nullptr;
    if (!team)
        Log::Error("Can't find team {0}", teamID);
    return team;
}

} // namespace

int GetGearSlotLevel(DefenderClassID classID, int slotIndex) {
    ProgressData* data = Progress::data();
    if (!data) {
        Log::Error("GetGearSlotLevel fail. Not found {0}", EnumName(classID));
        return 0;
    }
    return data->formation().GetGearSlotLevel(classID, slotIndex);
}

void GearSlotLevelUp(DefenderClassID classID, int slotIndex) {
    if (ProgressData* data = Progress::data())
        data->formation().GearSlotLevelUp(classID, slotIndex);
}

void EquipGear(const std::shared_ptr<GearProgress>& gear, int teamID) {
    if (ProgressTeam* team = FindTeam(teamID))
        team->EquipGear(gear);
}

std::shared_ptr<GearProgress> UnEquipGear(int teamID, int slotIndex) {
    ProgressTeam* team = FindTeam(teamID);
    return team ? team->UnEquipGear(slotIndex) : nullptr;
}

std::vector<AffectUnit> GetAffects(const GearProgress& gear, int slotLevel) {
    std::vector<AffectUnit> affects;
    const GearsConfig* tables = Tables();
    const GearItemRowCSV* row = GetGearConfig(gear.GearID());
    if (!tables || !row)
        return affects;
    const GearClassID slot = row->gearClassID;
    const Rarity rarity = gear.rarity();
    const auto steps = static_cast<float>(slotLevel - 1);
    const auto add = [&](GearAffectID affect, float amount) {
        const auto [stat, type] = GearAffectIDExts::ToAffectStat(affect);
        affects.emplace_back(stat, type, amount);
    };
    if (const auto main = tables->GearBaseStat().GetMainAffect(slot)) {
        const auto change = tables->GearLevelUp().GetMainAffect(slot);
        add(main->affect,
            main->value * tables->RarityBaseRate().GetRateMain(rarity) +
                (change ? change->value : 0) * tables->RarityBaseRate().GetUpgradeRateMain(rarity) * steps);
    }
    for (const GearAffectID sub : gear.AffectSubs())
        add(sub, tables->GearBaseStat().GetSubAffect(slot, sub) * tables->RarityBaseRate().GetRateSub(rarity) +
                     tables->GearLevelUp().GetSubAffect(slot, sub) *
                         tables->RarityBaseRate().GetUpgradeRateSub(rarity) * steps);
    return affects;
}

} // namespace ostrabay::GearHelper

namespace ostrabay::GearAffectIDExts {

std::pair<StatID, AddType> ToAffectStat(GearAffectID affect) {
    const std::string name = EnumName(affect);
    const size_t split = name.find('_');
    const StatID stat = ParseEnum<StatID>(name.substr(0, split)).value_or(StatID::Factor);
    return {stat, split == std::string::npos ? AddType::IndirectAdd : AddType::IndirectPercent};
}

bool IsPercent(GearAffectID affect) {
    switch (affect) {
    case GearAffectID::Attack_Percent:
    case GearAffectID::Defense_Percent:
    case GearAffectID::Health_Percent:
    case GearAffectID::CritRate:
    case GearAffectID::CritDamage:
    case GearAffectID::DamageResistanceRate:
    case GearAffectID::DamageResistance: return true;
    default: {
        const AddType type = ToAffectStat(affect).second;
        return type == AddType::DirectPercent || type == AddType::IndirectPercent;
    }
    }
}

} // namespace ostrabay::GearAffectIDExts
