/*
 * Checks the status effects that sit between a hit and a troop's health: shields, dodges,
 * deflection, burning, poison and bleeding. One raider attacks one defender, both with 1000
 * health, and the effects are put on the defender through its Intrinsic part. Hits are resolved at
 * once, while lapses and damage over time need simulated time to pass.
 */
#include "troops/TroopFixture.h"
#include "troops/damage/AttackHelper.h"

#include <gmock/gmock.h>

namespace ostrabay {
namespace {

class StatusTest : public TroopFixture {
protected:
    StatusTest() {
        attacker = &Spawn(raiders, {-15, 0, 5}, 10, 1000);
        victim = &Spawn(defenders, {-15, 0, 0}, 10, 1000);
    }

    // Returns the damage that the victim really took, after its statuses. Without any, a hit of
    // 100 returns 100.
    float Hit(float damage) {
        return victim->TakeDamageFrom(AttackHelper::CreateSkillAttack(*attacker, damage, std::nullopt, false));
    }

    TestSoldier* attacker = nullptr;
    TestSoldier* victim = nullptr;
};

TEST_F(StatusTest, ShieldsAddTheirCutsOnEachHitAndSpendAUseEach) {
    TroopShield& shields = victim->Intrinsic().Shield();
    // The cuts add up to 120 %, but a hit still does at least 1. This one is used up by the first
    // hit, so the second hit meets 60 % alone and does 40.
    Shield& once = shields.AddShield(0.6f, 1);
    Shield& twice = shields.AddShield(0.6f, 2);
    EXPECT_FLOAT_EQ(Hit(100), 1) << "cuts above the whole hit leave the least hit";
    EXPECT_EQ(twice.TimesLeft(), 1);
    EXPECT_THAT(shields.Shields(), testing::ElementsAre(&twice));
    EXPECT_FLOAT_EQ(once.TotalReducedDamage(), 60);
    EXPECT_FLOAT_EQ(Hit(100), 40);
    EXPECT_TRUE(shields.Shields().empty());

    // The float argument means seconds, where the whole numbers above count hits.
    shields.AddShield(0.5f, 2.f);
    EXPECT_FLOAT_EQ(Hit(100), 50);
    RunFor(2.1);
    EXPECT_FLOAT_EQ(Hit(100), 100) << "a timed shield lapses";
}

TEST_F(StatusTest, ADodgedHitTakesNothingYetBothSidesHearOfIt) {
    int dodged = 0;
    // Starting at -1 tells a report of 0 damage from no report at all.
    float dealt = -1;
    victim->Event().onDodged.Add(victim, [&] { ++dodged; });
    attacker->Event().onAttackEnemy.Add(attacker, [&](Troop*, float damage) { dealt = damage; });
    victim->Intrinsic().Dodge().AddDodge(0.3f, 1);
    // A chance of 1 makes the dodge certain, so the weaker entry beside it cannot bring luck into
    // the result.
    victim->Intrinsic().Dodge().AddDodge(1, 1);
    EXPECT_FLOAT_EQ(Hit(100), 0);
    EXPECT_EQ(dodged, 1);
    EXPECT_FLOAT_EQ(dealt, 0);
    EXPECT_FLOAT_EQ(victim->health().RemainHealth(), 1000);
    RunFor(1.1);
    EXPECT_FLOAT_EQ(Hit(100), 100);
}

TEST_F(StatusTest, TheStrongestDeflectionSendsItsShareBack) {
    victim->Intrinsic().Deflect().AddDeflect(1, 0.2f);
    const TroopDeflect::Deflect strong = victim->Intrinsic().Deflect().AddDeflect(1, 0.5f);
    // Only the stronger share is sent back, 50 and not 70. Once it is removed, the weaker one
    // returns 20 of the next hit.
    Hit(100);
    EXPECT_FLOAT_EQ(attacker->health().RemainHealth(), 950);
    victim->Intrinsic().Deflect().RemoveDelect(strong);
    victim->Intrinsic().Deflect().RemoveDelect(strong);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("TroopDeflect | RemoveDelect fail!"));
    Hit(100);
    EXPECT_FLOAT_EQ(attacker->health().RemainHealth(), 930);
}

TEST_F(StatusTest, BurnAndPoisonTakeAShareOfFullHealthEachSecondAndSpareTheUndamageable) {
    // Health is halved first so that a share of full health, 15 a tick, can be told from a share
    // of what remains. The second burn neither adds to the damage nor replaces the longer time.
    victim->health().ReduceHealth(victim->SelfKey(), 500, false);
    victim->Intrinsic().AddBurn(5);
    victim->Intrinsic().AddBurn(3);
    victim->Intrinsic().AddPoision(2);
    RunFor(2.5);
    // Ticks at 0, 1 and 2 s (on the troop's frame slot), each 15 of burning and 20 of poison until it ends.
    const float lost = 500 - victim->health().RemainHealth();
    EXPECT_TRUE(lost == 3 * 15 + 2 * 20 || lost == 3 * 15 + 3 * 20) << lost;
    EXPECT_TRUE(victim->Intrinsic().IsBurning());

    // The Skill state makes the victim undamageable. Together 5.5 s pass, more than the burn's 5.
    victim->brain().TransitionTo(EState::Skill);
    const float held = victim->health().RemainHealth();
    RunFor(3);
    EXPECT_FLOAT_EQ(victim->health().RemainHealth(), held) << "no damage while it cannot be hurt";
    EXPECT_FALSE(victim->Intrinsic().IsBurning()) << "but the burn still ran out";
}

TEST_F(StatusTest, EachCastersBleedTicksOnItsOwnAndBleedingCutsHealing) {
    TestSoldier& second = Spawn(raiders, {-15, 0, 6}, 50);
    victim->Intrinsic().Bleed().AddBleed(*attacker, 1.5f);
    victim->Intrinsic().Bleed().AddBleed(second, 1.5f);
    attacker->StatV2().ApplyRuntimeBuffFlat(StatID::Attack, 1000, Stat::Indefinitely);
    // The attacker now has 1010 Attack, yet its bleed still ticks for 2, a fifth of its first 10.
    // The second raider's ticks for 10.
    victim->Intrinsic().Bleed().AddBleed(*attacker, 1.5f); // Keeps its first damage.
    victim->BonusHealth(0);
    Step();
    Step(16);
    EXPECT_FLOAT_EQ(victim->health().RemainHealth(), 1000 - 2 - 10);

    victim->health().ReduceHealth(victim->SelfKey(), 100, false);
    const float before = victim->health().RemainHealth();
    // Bleeding takes 30 % off healing, so 10 restores 7.
    victim->BonusHealth(10);
    EXPECT_FLOAT_EQ(victim->health().RemainHealth(), before + 7);
    RunFor(2); // One more tick of both, then they end and healing is whole again.
    victim->BonusHealth(10);
    EXPECT_FLOAT_EQ(victim->health().RemainHealth(), before + 7 - 12 + 10);
}

} // namespace
} // namespace ostrabay
