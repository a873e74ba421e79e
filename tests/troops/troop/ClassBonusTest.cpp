/*
 * Measures what each class bonus of a side's skill tree does to a real hit. The fixture hands one
 * tree to both sides, then spawns a defender and a raider two metres apart. Each test sets one or
 * two bonuses, lets a troop strike or be struck, and reads the defence, health or attack value
 * that results. Bonuses are set after spawning, so they have to be looked up when a hit is made or
 * taken.
 */
#include "troops/troop/ClassPassiveBonuses.h"

#include "data/stats/AffectUnit.h"
#include "troops/TroopFixture.h"
#include "troops/damage/AttackHelper.h"

#include <gmock/gmock.h>

namespace ostrabay {
namespace {

// One tree for every class at once, with the values each test sets.
struct FixedBonuses : ClassPassiveBonuses {
    // The overrides below ignore the troop they are given and return these fields, so a test can
    // change a value at any moment and the next query sees it.
    float combo = 0;
    DefenseCut cut;
    float bowHeight = 0;
    float shieldRange = 0;
    SkillBuff mage;

    float SwordComboRate(const Troop&) const override { return combo; }
    DefenseCut SpearReduceDef(const Troop&) const override { return cut; }
    float BowHigherBonusDamage(const Troop&) const override { return bowHeight; }
    float ShieldReduceRangeAttack(const Troop&) const override { return shieldRange; }
    SkillBuff MageSkillDamageBuff(const Troop&) const override { return mage; }
};

class ClassBonusTest : public TroopFixture {
protected:
    ClassBonusTest() {
        defense.skillTree = &bonuses;
        attack.skillTree = &bonuses; // Raiders must not use it, even when their side offers one.
        defender = &Spawn(defenders, {-15, 0, 0}, 10, 1000);
        raider = &Spawn(raiders, {-15, 0, 2}, 10, 1000, 10);
        // A random critical hit would shift the health losses compared below, so neither soldier
        // may roll one.
        defender->StatV2().GetStat(StatID::CritRate) = Stat(0);
        raider->StatV2().GetStat(StatID::CritRate) = Stat(0);
        Step();
        log.TakeErrors(); // This battle has no table of knocks.
    }

    FixedBonuses bonuses;
    TestSoldier* defender = nullptr;
    TestSoldier* raider = nullptr;
};

TEST_F(ClassBonusTest, TheSpearsCutWeakensTheOneStruckNotTheStriker) {
    // The cut's 0.5 takes the raider's defence from 10 to 5.
    bonuses.cut = {1, 0.5f, 10};
    defender->RequestPerformAttack(defender->SelfKey(), raider);
    log.TakeErrors();
    EXPECT_FLOAT_EQ(raider->StatV2()[StatID::Defense], 5);
    EXPECT_FLOAT_EQ(defender->StatV2()[StatID::Defense], 0);
    raider->RequestPerformAttack(raider->SelfKey(), defender);
    log.TakeErrors();
    EXPECT_FLOAT_EQ(defender->StatV2()[StatID::Defense], 0) << "raiders have no tree";
}

TEST_F(ClassBonusTest, ASwordStrikesAgainAMomentLaterUnlessItsTargetIsGone) {
    bonuses.combo = 1;
    defender->RequestPerformAttack(defender->SelfKey(), raider);
    log.TakeErrors();
    // Read after the first blow, which lands inside the request itself, so a further loss during
    // the next 0.3 seconds is the second strike.
    const float afterOne = raider->health().RemainHealth();
    RunFor(0.3);
    log.TakeErrors();
    EXPECT_LT(raider->health().RemainHealth(), afterOne);

    TestSoldier& doomed = Spawn(raiders, {-15, 0, 4}, 10, 1000);
    defender->RequestPerformAttack(defender->SelfKey(), &doomed);
    log.TakeErrors();
    // The target dies between the two strikes. Its health is noted after the death, so an
    // unchanged value shows that the delayed strike was dropped.
    doomed.TakeDamageFrom(AttackHelper::CreateForceDeadAttack());
    const float left = doomed.health().RemainHealth();
    RunFor(0.3);
    EXPECT_FLOAT_EQ(doomed.health().RemainHealth(), left);
}

TEST_F(ClassBonusTest, ShieldsKeepOffPartOfRangedHitsAndMageSkillsHitHarderAndStunLonger) {
    bonuses.shieldRange = 0.25f;
    EXPECT_FLOAT_EQ(defender->TakeDamageFrom(AttackHelper::CreateSkillAttack(*raider, 100, std::nullopt, false)), 100)
        << "a melee raider";
    // Has to be set before the spawn it applies to. The same hit of 100 then counts as ranged, and
    // the shield keeps off a quarter: 100 * (1 - 0.25) = 75.
    nextAttackerClass = AttackerClassID::Archer;
    TestSoldier& archer = Spawn(raiders, {-15, 0, 8});
    EXPECT_FLOAT_EQ(defender->TakeDamageFrom(AttackHelper::CreateSkillAttack(archer, 100, std::nullopt, false)), 75);

    // The buff goes in while the attack is created, before anyone is hit: damage 100 * (1 + 0.5) =
    // 150 and stun 2 * (1 + 1) = 4 seconds.
    bonuses.mage = {0.5f, 1};
    const AttackEffectUnit stun(AttackEffectType::PushBackStun, 0, 2, 0);
    const AttackInfo skill = AttackHelper::CreateSkillAttack(*defender, 100, stun, false);
    EXPECT_FLOAT_EQ(skill.ActiveAttackDamage(), 150);
    EXPECT_FLOAT_EQ(skill.Effect()->stunDuration(), 4);
    EXPECT_FLOAT_EQ(stun.stunDuration(), 2) << "the caller's effect is left as it was";
}

} // namespace
} // namespace ostrabay
