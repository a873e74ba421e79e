// Troop tests with skills: small skill tables, probe skills on a commander's and a boss's template, and the
// player's auto-skill switch.
#pragma once

#include "foundation/audio/AssetLoader.h"
#include "foundation/csv/TextAsset.h"
#include "support/LogCapture.h"
#include "troops/TroopFixture.h"
#include "troops/skills/TroopActiveSkill.h"
#include "troops/skills/TroopPassiveSkill.h"
#include "troops/stats/StatQueries.h"

#include <string>

namespace ostrabay {

// Hits the cast's target (or the nearest enemy) at the middle of the animation and ends the cast at its end.
class ProbeActiveSkill : public TroopActiveSkill {
public:
    int starts = 0;
    float dealt = -1;

    using TroopActiveSkill::RestartSweep;
    using TroopActiveSkill::RestartTimedBuff;
    using TroopActiveSkill::StartBuffAffect;
    using TroopActiveSkill::StopBuffAffect;
    using TroopActiveSkill::Sweep;
    Routine buff;
    Routine sweep;

protected:
    void OnStartCast() override { ++starts; }
    void OnAnimMid() override;
    void OnAnimEnd() override { StopCastSkill(); }
};

// Counts the owner's events and answers the damage pipeline with the values a test sets.
class ProbePassiveSkill : public TroopPassiveSkill {
public:
    int hitsTaken = 0;
    int deaths = 0;
    float reduce = 0;
    float bonusDamage = 0;
    float bonusCrit = 0;
    bool ignoreKnocks = false;

    float GetReduceTakenDamagePercent() override { return reduce; }
    float GetBonusActiveDamagePercent(Troop&) override { return bonusDamage; }
    float GetBonusCritRate(Troop&) override { return bonusCrit; }
    bool GetIgnoreAttackAffect() override { return ignoreKnocks; }

protected:
    void OnSetup() override { hitsTaken = deaths = 0; }
    void OnGotAttackedEvent(Troop*, bool) override { ++hitsTaken; }
    void OnDie() override { ++deaths; }
};

struct SkillQueries : StatQueries {
    bool autoSkill = false;
    int passiveLevel = 0;
    bool AutoSkillOn() const override { return autoSkill; }
    int SkillTreePassiveLevel(DefenderClassID) const override { return passiveLevel; }
};

class SkillFixture : public TroopFixture {
protected:
    SkillFixture();
    ~SkillFixture() override;

    // A table under the tests' content.
    static TextAsset Table(const std::string& name, std::string text);
    // A commander of the defenders at that level, with a meter of `rage` points.
    TestSoldier& Commander(Vec3 at, int level = 1, float rage = 0, Node* fromTemplate = nullptr);
    // A raider of that kind, which is a boss for the boss kinds.
    TestSoldier& Raider(AttackerID kind, Vec3 at, float rage = 0, Node* fromTemplate = nullptr, float attack = 10,
                        float health = 1000);
    // The probes; a troop with other skills fails the test.
    static ProbeActiveSkill& Active(Troop& troop) { return dynamic_cast<ProbeActiveSkill&>(*troop.ActiveSkill()); }
    static ProbePassiveSkill& Passive(Troop& troop) { return dynamic_cast<ProbePassiveSkill&>(*troop.PassiveSkill()); }
    // Runs until the troop's cast has ended, at most 10 s.
    void FinishCast(Troop& troop);
    // The battle's world as projectiles see it: layers, collider look-ups, the pools' asset loader, a flat ground and
    // the sides' troops as the battle lists them. Undone by the fixture.
    void PrepareBattleWorld();
    // A template through the asset loader, loaded first when it is not yet.
    Node* Loaded(const TemplateKey& key);

    LogCapture log;
    AssetLoader loader;
    SkillQueries* queries = nullptr;
    Node* skilled = nullptr; // The soldier with the probe skills.

private:
    bool _battleWorld = false;
};

} // namespace ostrabay
