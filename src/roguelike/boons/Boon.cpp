/*
 * Splits the passive skills into two rarities and draws one of a given rarity at random; the split
 * is a short list of the Epic ones, searched again on each call.
 */
#include "roguelike/boons/Boon.h"

#include "engine/core/Enum.h"
#include "foundation/collections/RandomChoice.h"

#include <algorithm>
#include <array>

namespace ostrabay::Roguelike::BoonPassiveSkillIDHelper {

namespace {
// A skill missing here counts as Common, so one newly added to the enum is drawn as Common until
// it is listed.
constexpr std::array EpicBoons{BoonPassiveSkillID::Last_Hit_Enemy_Bellow_Max_HP,
                               BoonPassiveSkillID::Add_Stun_Duration,
                               BoonPassiveSkillID::Add_Atk_HP_Sub_HP_Each_Hero_Die,
                               BoonPassiveSkillID::Add_HP_Each_Wave,
                               BoonPassiveSkillID::Sub_Atk_Add_HP,
                               BoonPassiveSkillID::After_Cast_Rate_Recover_Ragepoint};
} // namespace

BoonPassiveSkilRarity RarityOf(BoonPassiveSkillID id) {
    return std::ranges::find(EpicBoons, id) != EpicBoons.end() ? BoonPassiveSkilRarity::Epic
                                                               : BoonPassiveSkilRarity::Common;
}

std::vector<BoonPassiveSkillID> SkillsOf(BoonPassiveSkilRarity rarity) {
    std::vector<BoonPassiveSkillID> skills;
    for (const BoonPassiveSkillID id : EnumValues<BoonPassiveSkillID>())
        if (RarityOf(id) == rarity)
            skills.push_back(id);
    return skills;
}

// A skill enters the list once, so 6 skills share an Epic draw and 15 a Common one.
BoonPassiveSkillID GetRandomBoonByRarity(BoonPassiveSkilRarity rarity) {
    return NovikExtensions::NVRandomElement(SkillsOf(rarity));
}

} // namespace ostrabay::Roguelike::BoonPassiveSkillIDHelper
