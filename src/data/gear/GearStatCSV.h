// The stats of gear by slot: which stat each slot gives as its main stat and which it may roll as sub stats, with
// their base values (GearBaseStatCSV) and their changes per level (GearLevelUpCSV).
#pragma once

#include "data/ids/GearClassID.h"
#include "engine/core/OrderedMap.h"
#include "foundation/csv/BaseCSV.h"

#include <optional>

namespace ostrabay {

struct GearAffect {
    GearAffectID affect = GearAffectID::Attack;
    float value = 0;

    bool operator==(const GearAffect&) const = default;
};

// One value per slot, as a main stat and as a sub stat.
struct GearSlotValues {
    float weapon = 0, armor = 0, helm = 0, boots = 0;

    float Of(GearClassID slot) const;
};

struct GearBaseStatRowCSV : BaseRowCSV {
    GearAffectID Stat = GearAffectID::Attack;
    float MainWeapon = 0, MainArmor = 0, MainHelm = 0, MainBoots = 0; // Above 0: the slot's main stat.
    float SubWeapon = 0, SubArmor = 0, SubHelm = 0, SubBoots = 0;     // Above 0: the slot may roll it.

    GearSlotValues Main() const { return {MainWeapon, MainArmor, MainHelm, MainBoots}; }
    GearSlotValues Sub() const { return {SubWeapon, SubArmor, SubHelm, SubBoots}; }

    FIELDS(GearBaseStatRowCSV, Stat, MainWeapon, MainArmor, MainHelm, MainBoots, SubWeapon, SubArmor, SubHelm, SubBoots)
    static constexpr CsvColumn CsvColumns[] = {{"MainWeapon", "Main Weapon"}, {"MainArmor", "Main Armor"},
                                               {"MainHelm", "Main Helm"},     {"MainBoots", "Main Boots"},
                                               {"SubWeapon", "Sub Weapon"},   {"SubArmor", "Sub Armor"},
                                               {"SubHelm", "Sub Helm"},       {"SubBoots", "Sub Boots"}};
};

struct GearLevelUpRowCSV : BaseRowCSV {
    GearAffectID Stat = GearAffectID::Attack;
    float MainWeaponChange = 0, MainArmorChange = 0, MainHelmChange = 0, MainBootsChange = 0;
    float SubWeaponChange = 0, SubArmorChange = 0, SubHelmChange = 0, SubBootsChange = 0;

    GearSlotValues Main() const { return {MainWeaponChange, MainArmorChange, MainHelmChange, MainBootsChange}; }
    GearSlotValues Sub() const { return {SubWeaponChange, SubArmorChange, SubHelmChange, SubBootsChange}; }

    FIELDS(GearLevelUpRowCSV, Stat, MainWeaponChange, MainArmorChange, MainHelmChange, MainBootsChange, SubWeaponChange,
           SubArmorChange, SubHelmChange, SubBootsChange)
    static constexpr CsvColumn CsvColumns[] = {{"Stat", "Stat Change"},
                                               {"MainWeaponChange", "Main Weapon Change"},
                                               {"MainArmorChange", "Main Armor Change"},
                                               {"MainHelmChange", "Main Helm Change"},
                                               {"MainBootsChange", "Main Boots Change"},
                                               {"SubWeaponChange", "Sub Weapon Change"},
                                               {"SubArmorChange", "Sub Armor Change"},
                                               {"SubHelmChange", "Sub Helm Change"},
                                               {"SubBootsChange", "Sub Boots Change"}};
};

// The indexes that both stat tables build once their rows are read.
template <class Row>
class GearStatCSV : public BaseCSV<Row> {
public:
    // None when no row gives the slot a main stat.
    std::optional<GearAffect> GetMainAffect(GearClassID slot) const {
        const GearAffect* main = _affectMains.Find(slot);
        return main ? std::optional(*main) : std::nullopt;
    }
    const OrderedMap<GearAffectID, float>& GetSubAffects(GearClassID slot) const;
    bool HasSubAffect(GearClassID slot, GearAffectID affect) const { return GetSubAffects(slot).contains(affect); }

protected:
    // `keepAll`: every row's sub value counts, not only those above 0.
    void BuildIndexes(bool keepAll);

    OrderedMap<GearClassID, GearAffect> _affectMains;
    OrderedMap<GearClassID, OrderedMap<GearAffectID, float>> _affectSubs;
};

class GearBaseStatCSV : public GearStatCSV<GearBaseStatRowCSV> {
public:
    // 0, logged, for a stat that the slot cannot roll.
    float GetSubAffect(GearClassID slot, GearAffectID affect) const;

protected:
    void OnAppliedCSV() override { BuildIndexes(false); }
};

// Every stat that it lists has a change for every slot, 0 included.
class GearLevelUpCSV : public GearStatCSV<GearLevelUpRowCSV> {
public:
    // 0, logged, for a stat that the table does not list.
    float GetSubAffect(GearClassID slot, GearAffectID affect) const;

protected:
    void OnAppliedCSV() override { BuildIndexes(true); }
};

} // namespace ostrabay
