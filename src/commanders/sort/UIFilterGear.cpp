/*
 * Translates the slot filter's choice into the gear's own slot class.
 */
#include "commanders/sort/UIFilterGear.h"

#include "engine/scene/Template.h"

namespace ostrabay {

GearClassID UIFilterGear::GetGearClassID(ClassGear classGear) {
    switch (classGear) {
    case ClassGear::Armor: return GearClassID::Armor;
    case ClassGear::Helm: return GearClassID::Helm;
    case ClassGear::Boots: return GearClassID::Boots;
    // Covers Weapon itself as well as All, so the result alone cannot tell them apart.
    default: return GearClassID::Weapon;
    }
}

REGISTER_COMPONENT(UIFilterGear);

} // namespace ostrabay
