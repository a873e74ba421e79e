// A battle in miniature for troop tests: the ramp island, one side per team, and a soldier kind driven by a small
// brain that walks, stands, is knocked about and dies.
#pragma once

#include "data/config/GameConfig.h"
#include "data/troops/TroopAnimConfig.h"
#include "support/EngineTest.h"
#include "support/RampIsland.h"
#include "troops/fsm/Brain.h"
#include "troops/troop/Troop.h"
#include "troops/troop/TroopTeam.h"

#include <functional>
#include <memory>

namespace ostrabay {

class Node;
class PoolManager;

class TestSoldier : public Troop {
public:
    bool IsTargetable() const override { return IsAlive(); }
    bool IsDamageable() const override { return IsAlive() && !brain().InState(EState::Skill); }
    void SetOnBoat(bool onBoat) { _onBoat = onBoat; }
    bool IsOnBoat() const override { return _onBoat; }
    int CommanderLevel() const override { return commanderLevel; }

    int commanderLevel = 1;

private:
    bool _onBoat = false;
};

// Idle 0, Run 1 (to the Vec3 it is given), Skill 3 (while a skill casts), Passive 5 (knocked back), Die 6 (ends at
// once).
class TestBrain : public Brain {
public:
    void OnStartDie() override { TransitionTo(EState::Die); }
    void OnTakeAttackEffect(const AttackEffectUnit&, Troop*) override { TransitionTo(EState::Passive); }
    void OnRigidbodyStop() override { TransitionTo(EState::Idle); }
    void OnSkillStart() override { TransitionTo(EState::Skill); }
    void OnSkillStop() override { TransitionTo(EState::Idle); }

    int reactions = 0; // Hits that ended with the troop standing.
    void OnTakeDamageAndEffectDone(const AttackInfo*) override { ++reactions; }

protected:
    void OnSetup() override;
};

class TestSide : public TroopSide {
public:
    TestSide(SideID id, const GameConfig& config) : _id(id), _config(config) {}
    SideID sideID() const override { return _id; }
    std::vector<Troop*> Troops() const override { return troops; }
    TroopSide* Opponent() const override { return opponent; }
    const GameConfig& Config() const override { return _config; }
    float SeaLevel() const override { return seaLevel; }
    void PlaySound(const std::string& clip, Vec3) override { sounds.push_back(clip); }
    const ClassPassiveBonuses* SkillTree() const override { return skillTree; }
    Signal<>* CurrentWaveEndNotice() override { return &waveEnd; }

    std::vector<Troop*> troops;
    Signal<> waveEnd;
    std::vector<std::string> sounds;
    const ClassPassiveBonuses* skillTree = nullptr;
    TroopSide* opponent = nullptr;
    float seaLevel = -1;

private:
    SideID _id;
    const GameConfig& _config;
};

class TestTeam : public Object, public TroopTeam {
public:
    explicit TestTeam(TestSide& side) : _side(side) {}
    TroopSide& Side() const override { return _side; }
    void OnTroopBorn(Troop&) override { ++born; }
    void OnTroopDie(Troop&) override { ++died; }
    void OnCommanderDealtDamage(float damage) override { commanderDamage += damage; }
    Troop* TeamCommander() const override { return commander; }

    int born = 0;
    int died = 0;
    float commanderDamage = 0;
    Troop* commander = nullptr;

private:
    TestSide& _side;
};

class TroopFixture : public EngineTest {
protected:
    TroopFixture();

    // A soldier from the pool, set up at `position` with this stat row.
    TestSoldier& Spawn(TestTeam& team, Vec3 position, float attack = 10, float health = 100, float defense = 0,
                       Node* fromTemplate = nullptr);
    // The soldier's template with more attributes on its root and more components on it, for that soldier class.
    Node& BuildSoldierTemplate(const std::string& rootAttributes, const std::string& components,
                               const std::string& kind = "TestSoldier");
    // Sets the soldier up for a new life.
    void Revive(TestSoldier& soldier, TestTeam& team);
    static TestBrain& BrainOf(Troop& troop) { return static_cast<TestBrain&>(troop.brain()); }
    // The effects out of their pools now: outside a battle they play at the scene top.
    static std::vector<Node*> PlayingEffects();
    // Steps until `done` holds, at most `frames` frames; whether it held.
    bool RunUntil(const std::function<bool()>& done, int frames = 600) {
        for (int frame = 0; frame < frames; ++frame) {
            if (done())
                return true;
            Step();
        }
        return done();
    }

    RampIsland island;
    GameConfig config;
    TestSide defense{SideID::Defense, config};
    TestSide attack{SideID::Attack, config};
    TestTeam defenders{defense};
    TestTeam raiders{attack};
    Node* soldierTemplate = nullptr;
    std::vector<std::unique_ptr<TroopStat>> stats;
    TroopAnimConfig animations;                                   // The shared clips, at their own speeds.
    AttackerClassID nextAttackerClass = AttackerClassID::Militia; // Of the raiders spawned from now.
    AttackerID nextAttackerID = AttackerID::S1_MilitiaA;
    CommanderID nextCommanderID = CommanderID::SwordA; // Of the defenders spawned from now.
    bool nextIsCommander = false;
    float nextRagePoint = 0;
    TroopExtraAI nextExtraAI;    // Of every troop spawned from now.
    EffectUnitConfig nextHitVFX; // The same: what its normal blows show on their victims.
};

} // namespace ostrabay
