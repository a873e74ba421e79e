// One thing the player can take during a roguelike battle: a commander who joins or climbs run ranks, or a passive
// effect for every troop of one defender class.
#pragma once

#include "data/ids/BoonRarity.h"
#include "data/ids/CommanderID.h"
#include "engine/core/Enum.h"

#include <vector>

namespace ostrabay::Roguelike {

ENUM(BoonType, Commander = 0, PassiveSkill = 1);
ENUM(BoonPassiveSkilRarity, Common = 0, Epic = 1);
ENUM(BoonPassiveSkillID, Add_Atk_When_Enemy_Full_HP = 0, Add_Atk = 1, Add_Atk_Equal_Max_HP = 2,
     Add_Atk_Each_Hero_Die_In_Wave = 3, Last_Hit_Enemy_Bellow_Max_HP = 4, Rate_Add_Atk = 5, Add_Stun_Duration = 6,
     Add_Atk_HP_Sub_HP_Each_Hero_Die = 7, Add_HP_Each_Wave = 8, Sub_Atk_Add_HP = 9, Shield_Start_Wave = 10,
     Add_Max_HP = 11, Rate_Ignore_Enemy_Def = 12, Add_Ragepoint_Recover_Speed = 13, Sub_Max_Ragepoint_Each_Cast = 14,
     After_Cast_Rate_Recover_Ragepoint = 15, Add_Skill_Atk = 16, Add_Skill_Range = 17, Add_Atk_Speed_Each_Wave = 18,
     Add_Move_Speed_Each_Wave = 19, Sub_Taken_Dmg = 20);

class Boon {
public:
    // A commander boon: the commander joins at, or climbs by, rarity + 1 run ranks.
    Boon(ostrabay::CommanderID commanderID, BoonRarity boonRarity) : _rarity(boonRarity), _commanderID(commanderID) {}
    // A passive-skill boon for every troop of one class.
    Boon(BoonRarity boonRarity, DefenderClassID defenderClassID, BoonPassiveSkillID boonPassiveSkillID)
        : _type(BoonType::PassiveSkill), _rarity(boonRarity), _passiveSkillClass(defenderClassID),
          _passiveSkillID(boonPassiveSkillID) {}

    BoonType Type() const { return _type; }
    BoonRarity Rarity() const { return _rarity; }
    ostrabay::CommanderID CommanderID() const { return _commanderID; }
    DefenderClassID PassiveSkillClass() const { return _passiveSkillClass; }
    BoonPassiveSkillID PassiveSkillID() const { return _passiveSkillID; }

    bool operator==(const Boon&) const = default;

private:
    BoonType _type = BoonType::Commander;
    BoonRarity _rarity = BoonRarity::Normal;
    ostrabay::CommanderID _commanderID{};
    DefenderClassID _passiveSkillClass{};
    BoonPassiveSkillID _passiveSkillID = BoonPassiveSkillID::Add_Atk_When_Enemy_Full_HP;
};

namespace BoonPassiveSkillIDHelper {
BoonPassiveSkilRarity RarityOf(BoonPassiveSkillID id);
// Every skill of that rarity, in declaration order.
std::vector<BoonPassiveSkillID> SkillsOf(BoonPassiveSkilRarity rarity);
BoonPassiveSkillID GetRandomBoonByRarity(BoonPassiveSkilRarity rarity);
} // namespace BoonPassiveSkillIDHelper

} // namespace ostrabay::Roguelike
