// What houses and gather areas ask of the defending team that claims them: the team implements this.
#pragma once

#include "battle/island/HouseRecoverID.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace ostrabay {

class BattleUnit;
class GatherArea;
class House;

class DefenseTeamLink {
public:
    virtual ~DefenseTeamLink() = default;

    virtual Vec3 GetCentroid() const = 0;
    // The run-time troop count, commander included.
    virtual int CurrentTroopCount() const = 0;
    virtual bool IsCommander(const BattleUnit& unit) const = 0;
    // Seconds of game time the commander needs inside a house.
    virtual float CommanderRecoverTime() const = 0;
    virtual Color CommanderColor() const = 0;

    // Another team took `area` from this one; `previousArea` is where that team came from (may be null).
    virtual void OnLostAreaByOtherTeam(DefenseTeamLink& newTeam, GatherArea* previousArea) = 0;
    // The team leaves the house with `troopCount` troops for `newArea` (null when none is free).
    virtual void OnHouseRecoverDone(House& house, GatherArea* newArea, HouseRecoverID recoverID, int troopCount) = 0;
    // The house fell before the commander was inside: the team lets go of it and walks to a gather area.
    virtual void OnRetreatHouseFallen(House& house) = 0;
};

} // namespace ostrabay
