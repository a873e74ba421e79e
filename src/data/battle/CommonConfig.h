// The battle's tuning outside the tables: starting commanders and troops, revives, rage, the hit flash and knocks.
#pragma once

#include "data/ids/CommanderID.h"
#include "engine/core/Color.h"
#include "engine/core/Fields.h"
#include "engine/core/OrderedMap.h"

#include <vector>

namespace ostrabay {

// Battle tuning with defaults in the members, which hold until other values are stored. The
// accessors return what is stored without checking its range. Only the troop count goes through a
// look-up that can fail.
struct CommonConfig {
    // A reference to the stored list, in its stored order; it may be empty, as it is by default.
    const std::vector<CommanderID>& StartCommanders() const { return _startCommanders; }
    // Every class needs an entry: a missing one throws ContentError.
    int StartTroopCountInTeam(DefenderClassID classID) const;
    float HouseThrowDelay() const { return _houseThrowDelay; }
    int UnlockX2SpeedButtonAfterLevel() const { return _unlockX2SpeedButtonAfterLevel; }
    float CommanderReviveTime() const { return _commanderReviveTime; }
    float TroopReviveTime() const { return _troopReviveTime; }
    int RagePointWhenCommanderHitEnemy() const { return _ragePointWhenCommanderHitEnemy; }
    int RagePointWhenTroopHitEnemy() const { return _ragePointWhenTroopHitEnemy; }
    int RagePointWhenEnemyHitCommander() const { return _ragePointWhenEnemyHitCommander; }
    Color HitColor() const { return _hitColor; }
    float HitColorFade() const { return _hitColorFade; }
    float HitColorDuration() const { return _hitColorDuration; }
    float NerfPushbackToCommanderBoss() const { return _nerfPushbackToCommanderBoss; }
    float NerfStunToCommanderBoss() const { return _nerfStunToCommanderBoss; }

    std::vector<CommanderID> _startCommanders;
    // Empty by default, so StartTroopCountInTeam throws for every class until entries are loaded.
    OrderedMap<DefenderClassID, int> _startTroopCountInTeams;
    float _houseThrowDelay = 3;
    int _unlockX2SpeedButtonAfterLevel = 3;
    // By default a commander's time is double a troop's, 30 against 15.
    float _commanderReviveTime = 30;
    float _troopReviveTime = 15;
    // By default one hit by a commander is worth two by a troop, 10 points against 5.
    int _ragePointWhenCommanderHitEnemy = 10;
    int _ragePointWhenTroopHitEnemy = 5;
    int _ragePointWhenEnemyHitCommander = 5;
    // Opaque white, as all four components are 1.
    Color _hitColor{1, 1, 1, 1};
    float _hitColorFade = 0.75f;
    float _hitColorDuration = 0.15f;
    // Pushback and stun have separate values, so changing one leaves the other as it was.
    float _nerfPushbackToCommanderBoss = 0.2f;
    float _nerfStunToCommanderBoss = 0.25f;

    // A member added above has to be listed here too.
    FIELDS(CommonConfig, _startCommanders, _startTroopCountInTeams, _houseThrowDelay, _unlockX2SpeedButtonAfterLevel,
           _commanderReviveTime, _troopReviveTime, _ragePointWhenCommanderHitEnemy, _ragePointWhenTroopHitEnemy,
           _ragePointWhenEnemyHitCommander, _hitColor, _hitColorFade, _hitColorDuration, _nerfPushbackToCommanderBoss,
           _nerfStunToCommanderBoss)
};

} // namespace ostrabay
