// What a troop needs of the team and side it fights for; the battle's teams and sides implement these.
#pragma once

#include "data/ids/SideID.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"

#include <string>
#include <vector>

namespace ostrabay {

class ClassPassiveBonuses;
class GameConfig;
class Troop;

class TroopSide {
public:
    virtual ~TroopSide() = default;
    virtual SideID sideID() const = 0;
    // The troops of this side that are in the battle now, alive or dying.
    virtual std::vector<Troop*> Troops() const = 0;
    virtual TroopSide* Opponent() const = 0;
    virtual const GameConfig& Config() const = 0;
    // A sound effect of the battle made at `where`: a content key, empty for silence.
    virtual void PlaySound(const std::string& clip, Vec3 where) = 0;
    // The skill tree's class bonuses; the defending side has them, raiders have none.
    virtual const ClassPassiveBonuses* SkillTree() const { return nullptr; }
    // The island's sea level, in metres.
    virtual float SeaLevel() const { return 0; }
    // The raiders' side tells here when its current wave has ended; the defenders' side has no waves.
    virtual Signal<>* CurrentWaveEndNotice() { return nullptr; }
};

class TroopTeam {
public:
    virtual ~TroopTeam() = default;
    virtual TroopSide& Side() const = 0;
    // A troop of the team was set up for a new life.
    virtual void OnTroopBorn(Troop& troop) = 0;
    // A troop of the team started to die; it is still in its die state.
    virtual void OnTroopDie(Troop& troop) = 0;
    // The team's commander dealt this much damage with one hit.
    virtual void OnCommanderDealtDamage(float /*damage*/) {}
    // The team's commander while it has one; raider teams have none.
    virtual Troop* TeamCommander() const { return nullptr; }
};

} // namespace ostrabay
