// The base stats of commanders, of their soldiers and of raiders, one row per kind.
#pragma once

#include "foundation/csv/BaseCSV.h"

#include <string>

namespace ostrabay {

struct TroopStatRowCSV : BaseRowCSV {
    std::string Name; // A CommanderID name, or an AttackerID name in the raiders' table.
    float Factor = 0;
    float Attack = 0;
    float AttackHouse = 0;
    float Health = 0;
    float Defense = 0;
    float CritRate = 0;
    float CritDamage = 0;
    float DamageResistanceRate = 0;
    float DamageResistance = 0;
    float MoveSpeed = 0;
    float AttackSpeed = 0;
    float Range = 0; // Carried only: the attack range comes from the troop's stat config.
    float Accuracy = 0;
    float RagePoint = 0;

    FIELDS(TroopStatRowCSV, Name, Factor, Attack, AttackHouse, Health, Defense, CritRate, CritDamage,
           DamageResistanceRate, DamageResistance, MoveSpeed, AttackSpeed, Range, Accuracy, RagePoint)
    static constexpr CsvColumn CsvColumns[] = {{"Factor", "a"},
                                               {"Attack", "ATK"},
                                               {"AttackHouse", "ATK House"},
                                               {"Health", "HP"},
                                               {"Defense", "DEF"},
                                               {"CritRate", "Crit rate"},
                                               {"CritDamage", "Crit Dmg"},
                                               {"DamageResistanceRate", "Dmg Res rate"},
                                               {"DamageResistance", "Dmg Res"},
                                               {"MoveSpeed", "MoveSpd"},
                                               {"AttackSpeed", "AtkSpd"}};
};

class TroopStatCSV : public BaseCSV<TroopStatRowCSV> {
public:
    // The first row named exactly as the kind, or null.
    template <class T>
    const TroopStatRowCSV* GetStat(T troopID) const {
        return Find(EnumName(troopID));
    }

private:
    const TroopStatRowCSV* Find(const std::string& name) const;
};

} // namespace ostrabay
