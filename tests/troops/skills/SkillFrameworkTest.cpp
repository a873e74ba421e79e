/*
 * Runs probe skills on spawned troops and checks the framework under them: stat look-up, casting,
 * rage, passive hooks, timed buffs, sweeps and stacks. Each test spawns its troops through the
 * fixture, starts something, lets simulated time pass with RunFor, Step or FinishCast, and then
 * reads the probes' counters or the troops' stats. A cast goes from StartCastSkill through the
 * animation's middle, where the probe deals its damage, to its end, where the probe stops the
 * cast. Casts log errors that these tests do not examine, so they drain them with TakeErrors.
 */
#include "troops/skills/TroopActiveSkill.h"

#include "battle/effects/EffectHelper.h"
#include "data/battle/EffectUnitConfig.h"
#include "engine/core/Content.h"
#include "engine/scene/Node.h"
#include "foundation/audio/AssetLoader.h"
#include "foundation/pools/PoolHelper.h"
#include "troops/damage/AttackHelper.h"
#include "troops/skills/SkillCaster.h"
#include "troops/skills/SkillFixture.h"
#include "troops/skills/StackingBuff.h"

#include <gmock/gmock.h>

namespace ostrabay {

namespace {

using testing::ElementsAre;

using SkillFrameworkTest = SkillFixture;

TEST_F(SkillFrameworkTest, ValuesComeFromTheOwnersRowAtTheSkillsLevel) {
    struct Case {
        int commanderLevel;
        int skillLevel;
        float attackScale;
        float range;
        bool bonus;
    };
    // The three rows cross both level steps: commander levels 1, 10 and 25 give skill levels 1, 2
    // and 3. With cells of 5/6 m, a range of 2.5 is 3 cells and 5 is 6 cells. The bonus is off in
    // the first two rows and on in the third.
    for (const Case& c : {Case{1, 1, 1, 2.5f, false}, Case{10, 2, 2, 2.5f, false}, Case{25, 3, 3, 5, true}}) {
        TestSoldier& commander = Commander({-15, 0, 0}, c.commanderLevel);
        const ProbeActiveSkill& skill = Active(commander);
        EXPECT_EQ(skill.SkillLevel(), c.skillLevel) << c.commanderLevel;
        EXPECT_FLOAT_EQ(skill.GetStat("attack_scale"), c.attackScale) << c.commanderLevel;
        EXPECT_FLOAT_EQ(skill.GetXZRange(), c.range) << "cells of 5/6 m";
        EXPECT_EQ(skill.HasBonus("has_bonus_1"), c.bonus) << "only exactly 1 switches it on";
    }
    TestSoldier& boss = Raider(AttackerID::E1_BruteA, {-15, 0, 4});
    EXPECT_EQ(Active(boss).SkillLevel(), 1);
    EXPECT_FLOAT_EQ(Active(boss).GetStat("attack_scale"), 4);
    EXPECT_EQ(Active(boss).commanderID(), CommanderID{}) << "raiders read the bosses' table by their kind";

    // A key without a value for this owner and level reads as 0 and logs an error, so a mistyped
    // key weakens a skill without stopping it.
    EXPECT_FLOAT_EQ(Active(boss).GetStat("duration"), 0);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("GetActiveStat attackerID E1_BruteA level 1 key duration fail!"));
}

// Tiers are numbered from 1 in CanCastSkill and GetStat, while skillLevels lists them from the
// first one on, with 0 for a locked tier. A commander's level 5 opens tier 1 and leaves tier 2
// shut. The boss shows that tiers need not open in order: its tier 2 works although its tier 1
// does not.
TEST_F(SkillFrameworkTest, PassiveTiersUnlockByLevelAndRaidersKeepTheirTemplatesTiers) {
    TestSoldier& young = Commander({-15, 0, 0}, 1);
    EXPECT_THAT(Passive(young).skillLevels(), ElementsAre(0, 0));
    EXPECT_FALSE(Passive(young).CanCastSkill(1));
    TestSoldier& veteran = Commander({-15, 0, 2}, 5);
    EXPECT_TRUE(Passive(veteran).CanCastSkill(1));
    EXPECT_FALSE(Passive(veteran).CanCastSkill(2));
    EXPECT_FALSE(Passive(veteran).CanCastSkill(3)) << "beyond the rarity's tiers";
    EXPECT_FLOAT_EQ(Passive(veteran).GetStat(1, "bonus_rate"), 0.1f);

    TestSoldier& boss = Raider(AttackerID::E1_BruteA, {-15, 0, 4});
    EXPECT_FALSE(Passive(boss).CanCastSkill(1));
    EXPECT_TRUE(Passive(boss).CanCastSkill(2));
    EXPECT_FLOAT_EQ(Passive(boss).GetStat(2, "bonus_rate"), 0.5f);
}

TEST_F(SkillFrameworkTest, ACastRunsThroughItsAnimationAndShieldsTheCasterMeanwhile) {
    TestSoldier& commander = Commander({-15, 0, 0});
    TestSoldier& raider = Spawn(raiders, {-15, 0, 2}, 10, 1000);
    int casts = 0;
    // The event fires at the start of the cast: the count is already 1 before any time has run, so
    // listeners must not take it for the hit or the end.
    commander.Event().onSkillCasted.Add(&commander, [&] { ++casts; });
    ASSERT_TRUE(commander.StartCastSkill(&raider));
    log.TakeErrors();
    EXPECT_TRUE(commander.IsActiveSkillCasting());
    EXPECT_TRUE(commander.brain().InState(EState::Skill));
    EXPECT_EQ(casts, 1);
    EXPECT_FALSE(commander.StartCastSkill(&raider)) << "one cast at a time";
    // A hit of 50 returns 0 because the caster is in the Skill state. The same attack outside a
    // cast would get through, so this must come before FinishCast.
    EXPECT_FLOAT_EQ(commander.TakeDamageFrom(AttackHelper::CreateSkillAttack(raider, 50, std::nullopt, false)), 0);

    FinishCast(commander);
    log.TakeErrors();
    EXPECT_FALSE(commander.IsActiveSkillCasting());
    EXPECT_TRUE(commander.brain().InState(EState::Idle));
    EXPECT_FLOAT_EQ(Active(commander).dealt, 10) << "Attack x attack_scale 1 against no defence";
}

// The cast starts on the raider 2 m away, and that one is killed before the animation's middle.
// The look-up must then skip the dead target and give the one at 6 m, and null once that is dead
// too. Skills have to handle the null, as the probe's end of cast does by stopping without needing
// a target.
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
    queries->autoSkill = true;
    TestSoldier& commander = Commander({-15, 0, 0}, 1, 20);
    TestSoldier& raider = Spawn(raiders, {-15, 0, 2}, 10, 1000);
    // The meter was made with 20 points, so this fills it exactly and rage cannot be the reason
    // for the refusals below.
    commander.skillCaster()->AddRagePoint(20);
    ASSERT_EQ(commander.skillCaster()->RagePoint(), 20);

    // Two separate obstacles are tried, each undone before the next: first a brain in the Passive
    // state, then an inactive node. Both attempts must return false without starting a cast or
    // spending any of the 20 points.
    commander.brain().TransitionTo(EState::Passive);
    EXPECT_FALSE(commander.skillCaster()->OnEnterAttackEnemyState(&raider));
    commander.brain().TransitionTo(EState::Idle);
    commander.node().SetActive(false);
    EXPECT_FALSE(commander.skillCaster()->OnEnterAttackEnemyState(&raider));
    commander.node().SetActive(true);
    EXPECT_FALSE(commander.IsActiveSkillCasting());
    EXPECT_EQ(commander.skillCaster()->RagePoint(), 20);

    // The same call with the same full meter now succeeds, which shows that a refusal leaves
    // nothing behind that blocks a later try. Starting the cast empties the meter.
    EXPECT_TRUE(commander.skillCaster()->OnEnterAttackEnemyState(&raider)) << "the skill is not locked";
    EXPECT_EQ(commander.skillCaster()->RagePoint(), 0);
    log.TakeErrors();
}

TEST_F(SkillFrameworkTest, EachLifeStartsCleanWithOneSetOfListeners) {
    TestSoldier& commander = Commander({-15, 0, 0}, 5, 30);
    TestSoldier& raider = Spawn(raiders, {-15, 0, 2}, 10, 1000);
    commander.skillCaster()->AddRagePoint(10);
    // StartCastSkill is called on the troop itself, so the cast starts with 10 of 30 points. The
    // revival below then comes in the middle of a cast, the hardest moment to reset.
    ASSERT_TRUE(commander.StartCastSkill(&raider));
    log.TakeErrors();
    Revive(commander, defenders);
    EXPECT_FALSE(commander.IsActiveSkillCasting());
    EXPECT_EQ(commander.skillCaster()->RagePoint(), 0);
    // The second revival makes this the third life. If each setup added listeners without dropping
    // the old ones, the one hit below would be counted three times.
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
    // With a critical rate of 0 on both sides no random critical hit can change the exact amounts
    // below.
    raider.StatV2().GetStat(StatID::CritRate) = Stat(0);
    commander.StatV2().GetStat(StatID::CritRate) = Stat(0);
    ProbePassiveSkill& passive = Passive(commander);

    // The reduction is a share of the hit: 100 x (1 - 0.25) = 75. It is set back to 0 before the
    // next step so that the hooks are checked one by one.
    passive.reduce = 0.25f;
    EXPECT_FLOAT_EQ(commander.TakeDamageFrom(AttackHelper::CreateSkillAttack(raider, 100, std::nullopt, false)), 75);
    passive.reduce = 0;
    passive.bonusDamage = 0.5f;
    // The commander's Attack of 10 grows by half to 15. The skill attack after it keeps its given
    // 10, as the bonus is not applied to it.
    EXPECT_FLOAT_EQ(raider.TakeDamageFrom(AttackHelper::CreateNormalAttack(commander, raider)), 15);
    EXPECT_FLOAT_EQ(raider.TakeDamageFrom(AttackHelper::CreateSkillAttack(commander, 10, std::nullopt, false)), 10)
        << "only normal attacks";
    // A bonus of 1 on a rate of 0 makes the critical hit certain, so this check does not depend on
    // chance.
    passive.bonusCrit = 1;
    EXPECT_TRUE(AttackHelper::CreateNormalAttack(commander, raider).IsCritical());

    // A push-back that took hold would leave the brain in the Passive state. The hit itself still
    // lands; the hook answers for its knock alone.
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
    // The first period would end at 1 s. The restart at 0.6 s moves the end to 1.6 s, so the buff
    // is still on at 1.2 s and off at 1.8 s. The closing callback of the replaced period never
    // runs, so a skill must not count on one closing per start.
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
    // This raider is 3 m to the side, outside the node radius of 2.
    Spawn(raiders, {-12, 0, 3}); // Beside the path.
    onPath[2]->TakeDamageFrom(AttackHelper::CreateForceDeadAttack());
    ProbeActiveSkill& skill = Active(commander);
    std::vector<Troop*> hit;
    // Nodes 1 m apart with a radius of 2 overlap, so the raider at 3 m lies within several of them
    // and must still be reported once. Covering 6 m at speed 10 takes 0.6 s, well inside the
    // second that is run. The callback gets the troops in path order, without the dead one at 5 m.
    skill.RestartSweep(skill.sweep, {.length = 6, .speed = 10, .nodeSpacing = 1, .nodeRadius = 2}, {},
                       [&](Troop& troop) { hit.push_back(&troop); });
    RunFor(1);
    EXPECT_THAT(hit, ElementsAre(onPath[0], onPath[1]));
    log.TakeErrors();
}

TEST_F(SkillFrameworkTest, ASweepKeepsOneTravellingEffectWhichStopsAfterTheLastNodeOrWithItsCaster) {
    // The particle system loops and would not finish by itself, so a count of 0 later on must be
    // the sweep's doing.
    Content::Put("effects/test/Trail.xml", "<node><Poolable/><ParticleSystem looping='true' rate='5'/></node>");
    AssetLoader loader;
    PoolHelper::UseAssetLoader(&loader);
    loader.GetAsset("effects/test/Trail");
    Step();
    EffectUnitConfig trail;
    trail._template = "effects/test/Trail";
    trail._playType = EffectPlayType::Loop;
    const auto playing = [] { return PlayingEffects().size(); };

    ProbeActiveSkill& skill = Active(Commander({-15, 0, 0}));
    const ProbeActiveSkill::Sweep sweep{.length = 6, .speed = 10, .nodeSpacing = 1, .nodeRadius = 1};
    skill.RestartSweep(skill.sweep, sweep, trail, [](Troop&) {});
    RunFor(0.15);
    // At 0.15 s the first sweep is still under way, so its effect must be stopped or taken over
    // here; otherwise two would play.
    skill.RestartSweep(skill.sweep, sweep, trail, [](Troop&) {});
    EXPECT_EQ(playing(), 1u);
    RunFor(1);
    EXPECT_EQ(playing(), 0u);
    // A caster taken off the field mid-sweep takes the sweep's effect with it.
    skill.RestartSweep(skill.sweep, sweep, trail, [](Troop&) {});
    // No frame runs between the switch-off and the check, so the effect has to end within the
    // deactivation itself and not in a later update.
    skill.node().SetActive(false);
    EXPECT_EQ(playing(), 0u);
    // The loader is a local of this test, so the pools must let go of it before it is destroyed.
    PoolHelper::UseAssetLoader(nullptr);
}

TEST_F(SkillFrameworkTest, AStackCapsAtTheCeilingOverTheAmountRoundedHalfToEvenAndFallsOffTogether) {
    // 0.25 / 0.1 is 2.5 and goes down to 2, while 0.35 / 0.1 is 3.5 and goes up to 4. An amount of
    // 0 gives a cap of 0.
    EXPECT_EQ(StackingBuff::CapOf(0.25f, 0.1f), 2);
    EXPECT_EQ(StackingBuff::CapOf(0.35f, 0.1f), 4);
    EXPECT_EQ(StackingBuff::CapOf(0.3f, 0), 0);

    TestSoldier& soldier = Spawn(defenders, {-15, 0, 0}, 10);
    StackingBuff stack;
    // Each stack is worth 10 % for 1 s, with at most two. Both are taken from the unbuffed Attack
    // of 10, giving 12 and not 12.1.
    stack.Setup(soldier.StatV2(), StatID::Attack, 0.1f, 2, 1);
    EXPECT_TRUE(stack.Add());
    EXPECT_TRUE(stack.Add());
    EXPECT_FALSE(stack.Add());
    EXPECT_FLOAT_EQ(soldier.StatV2()[StatID::Attack], 12);
    RunFor(0.5);
    stack.OnUpdate();
    EXPECT_EQ(stack.Count(), 2);
    // At 1.1 s both stacks are past their time and one OnUpdate clears them together. The owner
    // has to keep calling OnUpdate for the stack to lapse.
    RunFor(0.6);
    stack.OnUpdate();
    EXPECT_EQ(stack.Count(), 0);
    EXPECT_FLOAT_EQ(soldier.StatV2()[StatID::Attack], 10);
}

} // namespace
} // namespace ostrabay
