/*
 * Turns the stat rows, one per stat, into indexes by slot, which the lookups then read. The
 * indexes are built once the rows are applied, so before that no slot has a main or sub stat.
 */
#include "data/gear/GearStatCSV.h"

#include "engine/core/Log.h"

namespace ostrabay {

float GearSlotValues::Of(GearClassID slot) const {
    switch (slot) {
    case GearClassID::Weapon: return weapon;
    case GearClassID::Armor: return armor;
    case GearClassID::Helm: return helm;
    case GearClassID::Boots: return boots;
    }
    return 0;
}

template <class Row>
const OrderedMap<GearAffectID, float>& GearStatCSV<Row>::GetSubAffects(GearClassID slot) const {
    // Shared by all calls, so that a slot without an index can still return a reference that stays
    // valid.
    static const OrderedMap<GearAffectID, float> none;
    const OrderedMap<GearAffectID, float>* subs = _affectSubs.Find(slot);
    return subs ? *subs : none;
}

template <class Row>
void GearStatCSV<Row>::BuildIndexes(bool keepAll) {
    // Cleared first, so that applying rows again leaves no old stats behind.
    _affectMains.clear();
    _affectSubs.clear();
    for (GearClassID slot : EnumValues<GearClassID>()) {
        for (const Row& row : this->_rows) {
            if (const float value = row.Main().Of(slot); value > 0) {
                _affectMains[slot] = {row.Stat, value};
                // A slot has one main stat: the first row in file order with a value above 0.
                break;
            }
        }
        OrderedMap<GearAffectID, float>& subs = _affectSubs[slot];
        for (const Row& row : this->_rows)
            if (const float value = row.Sub().Of(slot); keepAll || value > 0)
                subs[row.Stat] = value;
    }
}

// The template bodies are only in this file, so both row types are instantiated here for other
// files to link to.
template class GearStatCSV<GearBaseStatRowCSV>;
template class GearStatCSV<GearLevelUpRowCSV>;

float GearBaseStatCSV::GetSubAffect(GearClassID slot, GearAffectID affect) const {
    if (const float* value = GetSubAffects(slot).Find(affect))
        return *value;
    Log::Error("Can't find {0}", affect);
    return 0;
}

float GearLevelUpCSV::GetSubAffect(GearClassID slot, GearAffectID affect) const {
    if (const float* value = GetSubAffects(slot).Find(affect))
        return *value;
    Log::Error("GetSubAffect | Can't find gearClassID {0} affectID {1}", slot, affect);
    return 0;
}

} // namespace ostrabay
