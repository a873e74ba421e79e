// What the stat builders ask of the rest of the game: the player's saved teams and skill trees, and the roguelike
// run's bonuses. The game installs its answers at start-up in `Shared<StatAnswers>()`; until then there is no team
// and no bonus.
#pragma once

#include "data/ids/AttackerID.h"
#include "data/ids/CommanderID.h"
#include "data/ids/StatID.h"
#include "data/stats/AffectUnit.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ostrabay {

class Troop;

// A gear piece as a team wears it: its id and its modifiers at the class's level for that slot.
struct WornGear {
    std::string gearID;
    std::vector<AffectUnit> affects;
};

// What a team's stats are made of, read from its saved record.
struct TeamStatInput {
    int teamID = 0;
    CommanderID commanderID{};
    int commanderLevel = 1;
    std::array<std::optional<WornGear>, 4> gears; // By slot.
};

class StatQueries {
public:
    virtual ~StatQueries() = default;

    // The formation's teams, in formation order.
    virtual std::vector<TeamStatInput> FormationTeams() const { return {}; }
    virtual int SkillTreeBranchLevel(DefenderClassID, int /*branch*/) const { return 0; }
    virtual int SkillTreePassiveLevel(DefenderClassID) const { return 0; }
    // Whether the roguelike run's attack-boost pack is active.
    virtual bool RoguelikeAttackBoost() const { return false; }
    // The direct fraction a commander of that rank gains on Attack, Health and Defense.
    virtual float RoguelikeCommanderRankBonus(int /*rank*/) const { return 0; }
    // The fraction raiders of that wave gain on top of their level's scale.
    virtual float RoguelikeWaveBonus(int /*wave*/) const { return 0; }
    // The run's exchanged bonuses for one raider kind: (stat, direct fraction).
    virtual std::vector<std::pair<StatID, float>> RoguelikeRaiderBonus(AttackerID) const { return {}; }

    // The player's auto-skill switch: full rage meters of defenders cast by themselves.
    virtual bool AutoSkillOn() const { return false; }
    // The fraction by which the roguelike run's boons widen a defender's skill ranges; 0 outside a run.
    virtual float RoguelikeSkillRangeBonus(const Troop& /*troop*/) const { return 0; }
    // What the run's boons add to a defender's hit: the fraction of its active attack, and the chance that it goes
    // through the victim's defence.
    virtual float RoguelikeHitBonus(const Troop& /*attacker*/, const Troop& /*victim*/, bool /*isNormalAttack*/) const {
        return 0;
    }
    virtual float RoguelikeIgnoreDefenceRate(const Troop& /*attacker*/) const { return 0; }
    // The fraction that the run's boons add to the stuns and bleeds that a defender causes.
    virtual float RoguelikeAdverseEffectBonus(const Troop& /*caster*/) const { return 0; }
};

// The run's answers to the stat builders: those installed, else the ones above.
class StatAnswers {
public:
    const StatQueries& operator*() const { return _installed ? *_installed : _none; }
    const StatQueries* operator->() const { return &**this; }
    // Null goes back to the answers of `StatQueries` itself.
    void Install(std::unique_ptr<StatQueries> queries) { _installed = std::move(queries); }

private:
    StatQueries _none;
    std::unique_ptr<StatQueries> _installed;
};

} // namespace ostrabay
