// One piece of gear that the player owns. It sits either in the bag or in one team slot, and has identity: screens
// hold the same object, so the save keeps it behind a shared pointer.
#pragma once

#include "data/gear/Rarity.h"
#include "data/ids/GearClassID.h"
#include "engine/core/Fields.h"

#include <string>
#include <vector>

namespace ostrabay {

class GearProgress {
public:
    GearProgress() = default;
    // Takes the main affect from the gear's class and always rolls the sub affects afresh; an unknown gear id keeps
    // the main affect at its default and rolls none.
    GearProgress(std::string gearID, Rarity rarity, const std::vector<GearAffectID>& affectSub = {});

    const std::string& GearID() const { return _gearID; }
    const Rarity& rarity() const { return _rarity; }
    GearAffectID AffectMain() const { return _affectMain; }
    const std::vector<GearAffectID>& AffectSubs() const { return _affectSubs; }
    int IDSave() const { return idSave; }
    void SetIDSave(int value) { idSave = value; }
    bool IsMaterial() const;

    // As many distinct sub affects as the rarity's number, drawn from those the class may roll.
    void ReCalculatorAffectSub(GearClassID gearClassID);
    // The same rarity with no stars.
    void Downgrade() { _rarity = Rarity(_rarity.rarityID(), 0); }
    GearProgress Clone() const { return *this; }
    // "Gear ID: {0}, {1}" with the rarity's text.
    std::string ToString() const;
    void RuntimeSetup() {}

private:
    std::string _gearID;
    Rarity _rarity;
    GearAffectID _affectMain = GearAffectID::Attack;
    std::vector<GearAffectID> _affectSubs;
    int idSave = 0; // Unique among the player's gears; 0 until the bag takes it.

    FIELDS(GearProgress, _gearID, _rarity, _affectMain, _affectSubs, WITHIN(idSave, 0, NoLimit))
};

} // namespace ostrabay
