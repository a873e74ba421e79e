#include "commanders/gear/GearHelper.h"

#include "data/config/GameConfig.h"
#include "data/gear/GearsConfig.h"
#include "engine/core/Log.h"
#include "state/progress/Progress.h"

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
