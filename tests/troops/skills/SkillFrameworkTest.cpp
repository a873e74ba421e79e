#include "troops/skills/TroopActiveSkill.h"

#include "data/troops/TroopsConfig.h"
#include "engine/core/Content.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "troops/TroopFixture.h"
#include "troops/damage/AttackHelper.h"
#include "troops/skills/SkillCaster.h"
#include "troops/skills/StackingBuff.h"
#include "troops/skills/TroopPassiveSkill.h"
#include "troops/stats/StatQueries.h"

#include <gmock/gmock.h>

namespace ostrabay {

// Hits the cast's target (or the nearest enemy) at the middle of the animation and ends the cast at its end.
class ProbeActiveSkill : public TroopActiveSkill {
public:
    int starts = 0;
    float dealt = -1;

    using TroopActiveSkill::RestartSweep;
    using TroopActiveSkill::RestartTimedBuff;
    using TroopActiveSkill::Sweep;
    Routine buff;
    Routine sweep;

protected:
    void OnStartCast() override { ++starts; }
    void OnAnimMid() override {
        if (Troop* target = GetCurrentOrNearestTarget())
            dealt = SkillHit(*target, GetStat("attack_scale"));
    }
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

REGISTER_COMPONENT(ProbeActiveSkill);
REGISTER_COMPONENT(ProbePassiveSkill);

namespace {

using testing::ElementsAre;

struct AutoSkill : StatQueries {
    bool on = false;
    bool AutoSkillOn() const override { return on; }
};

TextAsset Table(const std::string& name, std::string text) {
    Content::Put("tables/test/skills/" + name + ".csv", std::move(text));
    return TextAsset("test/skills/" + name);
}

class SkillFrameworkTest : public TroopFixture {
protected:
    SkillFrameworkTest() {
        TroopsConfig& troops = config.Troops();
        troops.CommanderSkillCSV().ApplyCSV(Table("commanders", "Commander ID,Skill Type,Skill Index (ThSkill),Key,"
                                                                "Level 1,Level 2,Level 3\n"
                                                                "SwordA,Active,0,attack_scale,1,2,3\n"
                                                                "SwordA,Active,0,number_cell,3,3,6\n"
                                                                "SwordA,Active,0,has_bonus_1,0.999,2,1\n"
                                                                "SwordA,Passive,1,bonus_rate,0.1,0.2,0.3\n"));
        troops.BossSkillCSV().ApplyCSV(Table("bosses", "Attacker ID,Skill Type,Skill Index (ThSkill),Key,Level 1\n"
                                                       "E1_BruteA,Active,0,attack_scale,4\n"
                                                       "E1_BruteA,Passive,2,bonus_rate,0.5\n"));
        troops.rarityConfig._skillLevelTextAsset = Table("ladder", "Skill Type,Skill Index (ThSkill),Skill Level,"
                                                                   "Commander Level\n"
                                                                   "Active,0,1,1\nActive,0,2,10\nActive,0,3,20\n"
                                                                   "Passive,1,1,5\nPassive,2,1,30\n");
        troops.rarityConfig.RuntimeInit();
        auto queries = std::make_unique<AutoSkill>();
        autoSkill = queries.get();
        StatQueries::Install(std::move(queries));
        skilled = &BuildSoldierTemplate(R"(activeSkill="." passiveSkill=".")",
                                        R"(<ProbeActiveSkill/><ProbePassiveSkill skillLevels="0, 1"/>)");
    }
    ~SkillFrameworkTest() override { StatQueries::Install(nullptr); }

    TestSoldier& Commander(Vec3 at, int level = 1, float rage = 0) {
        nextIsCommander = true;
        nextRagePoint = rage;
        TestSoldier& commander = Spawn(defenders, at, 10, 1000, 0, skilled);
        nextIsCommander = false;
        if (level != 1) {
            commander.commanderLevel = level;
            Revive(commander, defenders);
        }
        return commander;
    }
    TestSoldier& Boss(Vec3 at, float rage = 0) {
        nextAttackerID = AttackerID::E1_BruteA;
        nextRagePoint = rage;
        TestSoldier& boss = Spawn(raiders, at, 10, 1000, 0, skilled);
        nextAttackerID = AttackerID::S1_MilitiaA;
        return boss;
    }
    static ProbeActiveSkill& Active(Troop& troop) { return static_cast<ProbeActiveSkill&>(*troop.ActiveSkill()); }
    static ProbePassiveSkill& Passive(Troop& troop) { return static_cast<ProbePassiveSkill&>(*troop.PassiveSkill()); }
    // Runs until the cast's animation has ended it.
    void FinishCast(Troop& troop) {
        for (int i = 0; i < 600 && troop.IsActiveSkillCasting(); ++i)
            Step();
    }

    LogCapture log;
    AutoSkill* autoSkill = nullptr;
    Node* skilled = nullptr;
};

TEST_F(SkillFrameworkTest, ValuesComeFromTheOwnersRowAtTheSkillsLevel) {
    struct Case {
        int commanderLevel;
        int skillLevel;
        float attackScale;
        float range;
        bool bonus;
    };
    for (const Case& c : {Case{1, 1, 1, 2.5f, false}, Case{10, 2, 2, 2.5f, false}, Case{25, 3, 3, 5, true}}) {
        TestSoldier& commander = Commander({-15, 0, 0}, c.commanderLevel);
        const ProbeActiveSkill& skill = Active(commander);
        EXPECT_EQ(skill.SkillLevel(), c.skillLevel) << c.commanderLevel;
        EXPECT_FLOAT_EQ(skill.GetStat("attack_scale"), c.attackScale) << c.commanderLevel;
        EXPECT_FLOAT_EQ(skill.GetXZRange(), c.range) << "cells of 5/6 m";
        EXPECT_EQ(skill.HasBonus("has_bonus_1"), c.bonus) << "only exactly 1 switches it on";
    }
    TestSoldier& boss = Boss({-15, 0, 4});
    EXPECT_EQ(Active(boss).SkillLevel(), 1);
    EXPECT_FLOAT_EQ(Active(boss).GetStat("attack_scale"), 4);
    EXPECT_EQ(Active(boss).commanderID(), CommanderID{}) << "raiders read the bosses' table by their kind";

    EXPECT_FLOAT_EQ(Active(boss).GetStat("duration"), 0);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("GetActiveStat attackerID E1_BruteA level 1 key duration fail!"));
}

TEST_F(SkillFrameworkTest, PassiveTiersUnlockByLevelAndRaidersKeepTheirTemplatesTiers) {
    TestSoldier& young = Commander({-15, 0, 0}, 1);
    EXPECT_THAT(Passive(young).skillLevels(), ElementsAre(0, 0));
    EXPECT_FALSE(Passive(young).CanCastSkill(1));
    TestSoldier& veteran = Commander({-15, 0, 2}, 5);
    EXPECT_TRUE(Passive(veteran).CanCastSkill(1));
    EXPECT_FALSE(Passive(veteran).CanCastSkill(2));
    EXPECT_FALSE(Passive(veteran).CanCastSkill(3)) << "beyond the rarity's tiers";
    EXPECT_FLOAT_EQ(Passive(veteran).GetStat(1, "bonus_rate"), 0.1f);

    TestSoldier& boss = Boss({-15, 0, 4});
    EXPECT_FALSE(Passive(boss).CanCastSkill(1));
    EXPECT_TRUE(Passive(boss).CanCastSkill(2));
    EXPECT_FLOAT_EQ(Passive(boss).GetStat(2, "bonus_rate"), 0.5f);
}

TEST_F(SkillFrameworkTest, ACastRunsThroughItsAnimationAndShieldsTheCasterMeanwhile) {
    TestSoldier& commander = Commander({-15, 0, 0});
    TestSoldier& raider = Spawn(raiders, {-15, 0, 2}, 10, 1000);
    int casts = 0;
    commander.Event().onSkillCasted.Add(&commander, [&] { ++casts; });
    ASSERT_TRUE(commander.StartCastSkill(&raider));
    log.TakeErrors();
    EXPECT_TRUE(commander.IsActiveSkillCasting());
    EXPECT_TRUE(commander.brain().InState(EState::Skill));
    EXPECT_EQ(casts, 1);
    EXPECT_FALSE(commander.StartCastSkill(&raider)) << "one cast at a time";
    EXPECT_FLOAT_EQ(commander.TakeDamageFrom(AttackHelper::CreateSkillAttack(raider, 50, std::nullopt, false)), 0);

    FinishCast(commander);
    log.TakeErrors();
    EXPECT_FALSE(commander.IsActiveSkillCasting());
    EXPECT_TRUE(commander.brain().InState(EState::Idle));
    EXPECT_FLOAT_EQ(Active(commander).dealt, 10) << "Attack x attack_scale 1 against no defence";
}

TEST_F(SkillFrameworkTest, ATargetThatDiedIsGoneAndTheNearestLivingEnemyIsTakenInstead) {
    TestSoldier& commander = Commander({-15, 0, 0});
    TestSoldier& far = Spawn(raiders, {-15, 0, 6}, 10, 1000);
    TestSoldier& near = Spawn(raiders, {-15, 0, 2}, 10, 1000);
    ASSERT_TRUE(commander.StartCastSkill(&near));
    near.TakeDamageFrom(AttackHelper::CreateForceDeadAttack());
    EXPECT_EQ(Active(commander).GetCurrentOrNearestTarget(), &far);
    far.TakeDamageFrom(AttackHelper::CreateForceDeadAttack());
    EXPECT_EQ(Active(commander).GetCurrentOrNearestTarget(), nullptr);
    FinishCast(commander);
    log.TakeErrors();
    EXPECT_FALSE(commander.IsActiveSkillCasting()) << "with nobody to hit, the cast still ends";
}

TEST_F(SkillFrameworkTest, ACastIsRefusedWhileTheBrainIsNotFreeOrTheTroopIsInAHouseAndTheRageStays) {
    autoSkill->on = true;
    TestSoldier& commander = Commander({-15, 0, 0}, 1, 20);
    TestSoldier& raider = Spawn(raiders, {-15, 0, 2}, 10, 1000);
    commander.skillCaster()->AddRagePoint(20);
    ASSERT_EQ(commander.skillCaster()->RagePoint(), 20);

    commander.brain().TransitionTo(EState::Passive);
    EXPECT_FALSE(commander.skillCaster()->OnEnterAttackEnemyState(&raider));
    commander.brain().TransitionTo(EState::Idle);
    commander.node().SetActive(false);
    EXPECT_FALSE(commander.skillCaster()->OnEnterAttackEnemyState(&raider));
    commander.node().SetActive(true);
    EXPECT_FALSE(commander.IsActiveSkillCasting());
    EXPECT_EQ(commander.skillCaster()->RagePoint(), 20);

    EXPECT_TRUE(commander.skillCaster()->OnEnterAttackEnemyState(&raider)) << "the skill is not locked";
    EXPECT_EQ(commander.skillCaster()->RagePoint(), 0);
    log.TakeErrors();
}

TEST_F(SkillFrameworkTest, EachLifeStartsCleanWithOneSetOfListeners) {
    TestSoldier& commander = Commander({-15, 0, 0}, 5, 30);
    TestSoldier& raider = Spawn(raiders, {-15, 0, 2}, 10, 1000);
    commander.skillCaster()->AddRagePoint(10);
    ASSERT_TRUE(commander.StartCastSkill(&raider));
    log.TakeErrors();
    Revive(commander, defenders);
    EXPECT_FALSE(commander.IsActiveSkillCasting());
    EXPECT_EQ(commander.skillCaster()->RagePoint(), 0);
    Revive(commander, defenders);
    commander.TakeDamageFrom(AttackHelper::CreateSkillAttack(raider, 5, std::nullopt, false));
    EXPECT_EQ(Passive(commander).hitsTaken, 1) << "listeners of earlier lives are gone";
    commander.TakeDamageFrom(AttackHelper::CreateForceDeadAttack());
    EXPECT_EQ(Passive(commander).deaths, 1);
    log.TakeErrors();
}

TEST_F(SkillFrameworkTest, ThePassiveAnswersTheDamagePipeline) {
    TestSoldier& commander = Commander({-15, 0, 0});
    TestSoldier& raider = Spawn(raiders, {-15, 0, 2}, 10, 1000);
    raider.StatV2().GetStat(StatID::CritRate) = Stat(0);
    commander.StatV2().GetStat(StatID::CritRate) = Stat(0);
    ProbePassiveSkill& passive = Passive(commander);

    passive.reduce = 0.25f;
    EXPECT_FLOAT_EQ(commander.TakeDamageFrom(AttackHelper::CreateSkillAttack(raider, 100, std::nullopt, false)), 75);
    passive.reduce = 0;
    passive.bonusDamage = 0.5f;
    EXPECT_FLOAT_EQ(raider.TakeDamageFrom(AttackHelper::CreateNormalAttack(commander, raider)), 15);
    EXPECT_FLOAT_EQ(raider.TakeDamageFrom(AttackHelper::CreateSkillAttack(commander, 10, std::nullopt, false)), 10)
        << "only normal attacks";
    passive.bonusCrit = 1;
    EXPECT_TRUE(AttackHelper::CreateNormalAttack(commander, raider).IsCritical());

    passive.ignoreKnocks = true;
    commander.TakeDamageFrom(
        AttackHelper::CreateSkillAttack(raider, 1, AttackEffectUnit(AttackEffectType::PushBack, 10, 0, 0), false));
    EXPECT_FALSE(commander.brain().InState(EState::Passive));
    log.TakeErrors();
}

TEST_F(SkillFrameworkTest, ATimedBuffRestartedWhileItRunsLeavesOnePeriodEndedByTheNewest) {
    TestSoldier& commander = Commander({-15, 0, 0});
    ProbeActiveSkill& skill = Active(commander);
    int closings = 0;
    skill.RestartTimedBuff(skill.buff, 1, [&] { ++closings; });
    EXPECT_TRUE(skill.IsBuffing());
    RunFor(0.6);
    skill.RestartTimedBuff(skill.buff, 1, [&] { ++closings; });
    RunFor(0.6);
    EXPECT_TRUE(skill.IsBuffing()) << "the first routine's end is dropped";
    EXPECT_EQ(closings, 0);
    RunFor(0.6);
    EXPECT_FALSE(skill.IsBuffing());
    EXPECT_EQ(closings, 1);
}

TEST_F(SkillFrameworkTest, ASweepHitsEachLivingEnemyOnceAlongItsPath) {
    TestSoldier& commander = Commander({-15, 0, 0});
    commander.CommandWarpToRotation({0, 0, 1});
    std::vector<Troop*> onPath{&Spawn(raiders, {-15, 0, 1}), &Spawn(raiders, {-15, 0, 3}),
                               &Spawn(raiders, {-15, 0, 5})};
    Spawn(raiders, {-12, 0, 3}); // Beside the path.
    onPath[2]->TakeDamageFrom(AttackHelper::CreateForceDeadAttack());
    ProbeActiveSkill& skill = Active(commander);
    std::vector<Troop*> hit;
    skill.RestartSweep(skill.sweep, {.length = 6, .speed = 10, .nodeSpacing = 1, .nodeRadius = 2}, {},
                       [&](Troop& troop) { hit.push_back(&troop); });
    RunFor(1);
    EXPECT_THAT(hit, ElementsAre(onPath[0], onPath[1]));
    log.TakeErrors();
}

TEST_F(SkillFrameworkTest, AStackCapsAtTheCeilingOverTheAmountRoundedHalfToEvenAndFallsOffTogether) {
    EXPECT_EQ(StackingBuff::CapOf(0.25f, 0.1f), 2);
    EXPECT_EQ(StackingBuff::CapOf(0.35f, 0.1f), 4);
    EXPECT_EQ(StackingBuff::CapOf(0.3f, 0), 0);

    TestSoldier& soldier = Spawn(defenders, {-15, 0, 0}, 10);
    StackingBuff stack;
    stack.Setup(soldier.StatV2(), StatID::Attack, 0.1f, 2, 1);
    EXPECT_TRUE(stack.Add());
    EXPECT_TRUE(stack.Add());
    EXPECT_FALSE(stack.Add());
    EXPECT_FLOAT_EQ(soldier.StatV2()[StatID::Attack], 12);
    RunFor(0.5);
    stack.OnUpdate();
    EXPECT_EQ(stack.Count(), 2);
    RunFor(0.6);
    stack.OnUpdate();
    EXPECT_EQ(stack.Count(), 0);
    EXPECT_FLOAT_EQ(soldier.StatV2()[StatID::Attack], 10);
}

} // namespace
} // namespace ostrabay
