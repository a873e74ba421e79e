/*
 * Checks how the rage meter fills, is spent and is announced, and how the class tree turns table
 * values into bonuses. The first fixture sets up a commander, a soldier of his team and one
 * raider, and drives the meter by single hits or direct gains. The second prepares a tree from a
 * small table and asks it about troops of different classes and sides. Fights log errors along the
 * way, so the tests empty the log before they end.
 */
#include "troops/skills/SkillCaster.h"

#include "data/troops/TroopsConfig.h"
#include "engine/scene/Node.h"
#include "troops/damage/AttackHelper.h"
#include "troops/skills/BattlePassiveSkillTree.h"
#include "troops/skills/SkillFixture.h"

#include <gmock/gmock.h>

namespace ostrabay {
namespace {

using testing::ElementsAre;

class SkillCasterTest : public SkillFixture {
protected:
    SkillCasterTest() {
        commander = &Commander({-15, 0, 0}, 1, 30);
        // The team has to know its commander, because a soldier's hits are expected to fill this
        // commander's meter.
        defenders.commander = commander;
        soldier = &Spawn(defenders, {-15, 0, 1}, 10, 1000);
        raider = &Spawn(raiders, {-15, 0, 2}, 10, 1000);
        caster = commander->skillCaster();
    }

    // Delivers one attack straight to the victim without any brain or animation, so the number of
    // hits, and with it the rage gained, is exactly what the test wrote.
    void Hit(Troop& attacker, Troop& victim) {
        victim.TakeDamageFrom(AttackHelper::CreateSkillAttack(attacker, 1, std::nullopt, false));
    }

    TestSoldier* commander = nullptr;
    TestSoldier* soldier = nullptr;
    TestSoldier* raider = nullptr;
    SkillCaster* caster = nullptr;
};

TEST_F(SkillCasterTest, OnlyCommandersAndBossesHaveAMeter) {
    ASSERT_NE(caster, nullptr);
    EXPECT_EQ(caster->MaxRage(), 30);
    EXPECT_EQ(soldier->skillCaster(), nullptr);
    EXPECT_EQ(raider->skillCaster(), nullptr);
    EXPECT_NE(Raider(AttackerID::B1_DualWielderA, {-15, 0, 6}).skillCaster(), nullptr);

    SkillCaster stray;
    // Setup refuses a plain soldier and logs the refusal. The match that follows is exact, so
    // nothing else may have been logged up to this point.
    EXPECT_FALSE(stray.Setup(*soldier, soldier->SelfKey()));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(soldier->node().name() + " can't cast skill!"));
}

TEST_F(SkillCasterTest, HitsFillTheMeterAndEveryChangeIsAnnounced) {
    std::vector<float> scales;
    // Records the filled share at each announcement. Four hits must give three entries, because
    // the raider's hit on the soldier changes nothing.
    commander->Event().onRagePointChanged.Add(commander, [&](float, float, float scale) { scales.push_back(scale); });
    Hit(*commander, *raider); // +10 for hitting
    Hit(*raider, *commander); // +5 for being hit
    Hit(*soldier, *raider);   // +5 for a soldier's hit
    Hit(*raider, *soldier);   // nothing
    log.TakeErrors();
    EXPECT_EQ(caster->RagePoint(), 20);
    EXPECT_THAT(scales, ElementsAre(10.f / 30, 15.f / 30, 20.f / 30));
}

TEST_F(SkillCasterTest, NothingIsGainedWhileTheSkillCastsOrBuffs) {
    // A direct start needs no full meter, so the cast begins at 0 rage and any gain that slipped
    // through would show at the end.
    ASSERT_TRUE(commander->StartCastSkill(raider));
    caster->AddRagePoint(10);
    FinishCast(*commander);
    // The buff is switched on by hand once the cast is over, so that each of the two states is
    // tested alone.
    Active(*commander).StartBuffAffect();
    caster->AddRagePoint(10);
    Active(*commander).StopBuffAffect();
    log.TakeErrors();
    EXPECT_EQ(caster->RagePoint(), 0);
}

// Halves go to the even neighbour: 5 x 1.5 = 7.5 becomes 8, then 3 x 1.5 = 4.5 becomes 4, for a
// total of 12. Rounding halves up would give 13. After the multiplier's one second, 3 counts as 3
// and the total is 15.
TEST_F(SkillCasterTest, AGainMultiplierRoundsHalvesToEvenUntilItRunsOut) {
    caster->BuffRagePointSpeed(1.5f, 1);
    caster->AddRagePoint(5);
    EXPECT_EQ(caster->RagePoint(), 8) << "7.5 goes to 8";
    caster->AddRagePoint(3);
    EXPECT_EQ(caster->RagePoint(), 12) << "4.5 goes to 4";
    RunFor(1.1);
    caster->AddRagePoint(3);
    EXPECT_EQ(caster->RagePoint(), 15);
}

TEST_F(SkillCasterTest, ABossCastsOnEnteringAnAttackAndACommanderOnlyWithAutoSkill) {
    TestSoldier& boss = Raider(AttackerID::E1_BruteA, {-15, 0, 4}, 20);
    // One short of the boss's 20, so the first attempt must be refused and a single further point
    // must be enough.
    boss.skillCaster()->AddRagePoint(19);
    EXPECT_FALSE(boss.skillCaster()->OnEnterAttackEnemyState(commander));
    boss.skillCaster()->AddRagePoint(1);
    EXPECT_TRUE(boss.skillCaster()->OnEnterAttackEnemyState(commander));
    EXPECT_TRUE(boss.IsActiveSkillCasting());
    EXPECT_EQ(boss.skillCaster()->RagePoint(), 0);

    caster->AddRagePoint(30);
    EXPECT_FALSE(caster->OnEnterAttackEnemyState(raider)) << "auto-skill is off";
    // The caster asks for this setting at each attempt, so changing it in mid-test lets the same
    // full meter cast.
    queries->autoSkill = true;
    EXPECT_TRUE(caster->OnEnterAttackEnemyState(raider));
    log.TakeErrors();
}

// A tap is turned down for three reasons in turn: a meter at 20 of 30, auto-skill being on, and a
// key that belongs to another troop. The last tap meets none of them and casts.
TEST_F(SkillCasterTest, ATapCastsAFullMeterWithoutATargetAndDropsTheSurplus) {
    caster->AddRagePoint(20);
    commander->RequestManuallyCastSkill();
    EXPECT_FALSE(commander->IsActiveSkillCasting()) << "not full yet";
    caster->AddRagePoint(25);
    // The meter may run over its maximum: 20 + 25 = 45 of 30.
    EXPECT_FLOAT_EQ(caster->Scale(), 1.5f);
    queries->autoSkill = true;
    commander->RequestManuallyCastSkill();
    EXPECT_FALSE(commander->IsActiveSkillCasting()) << "auto-skill casts by itself";
    queries->autoSkill = false;
    caster->CommandCastKill(raider->SelfKey());
    EXPECT_FALSE(commander->IsActiveSkillCasting()) << "a foreign key";
    commander->RequestManuallyCastSkill();
    EXPECT_TRUE(commander->IsActiveSkillCasting());
    // All 45 points are spent, not just the 30 a cast needs, so no 15 are left over.
    EXPECT_EQ(caster->RagePoint(), 0);
    FinishCast(*commander);
    log.TakeErrors();
    // The tap names no target. The probe skill falls back to the nearest enemy, the raider 2 m
    // away, and hits for 10 x 1.
    EXPECT_FLOAT_EQ(Active(*commander).dealt, 10) << "the tap's cast aims at the nearest enemy";
}

// The points stay at 15 while the maximum moves from 30 to 60 and back, so the announced share
// goes to 15 / 60 = 0.25 and then to 15 / 30 = 0.5.
TEST_F(SkillCasterTest, ARaisedMaximumShowsAtOnce) {
    caster->AddRagePoint(15);
    float shown = 0;
    commander->Event().onRagePointChanged.Add(commander, [&](float, float, float scale) { shown = scale; });
    // The buff has no end of its own, so the handle is kept to remove it.
    const Stat::RuntimeBuff more = commander->StatV2().ApplyRuntimeBuffFlat(StatID::RagePoint, 30, Stat::Indefinitely);
    EXPECT_EQ(caster->MaxRage(), 60);
    EXPECT_FLOAT_EQ(shown, 0.25f);
    commander->StatV2().RemoveIndefinitelyRuntimeBuff(StatID::RagePoint, more);
    EXPECT_FLOAT_EQ(shown, 0.5f);
    EXPECT_EQ(caster->RagePoint(), 15);
}

class ClassTreeTest : public SkillFixture {
protected:
    ClassTreeTest() {
        csv.ApplyCSV(Table("tree", "Defender Class ID,Key,Value\n"
                                   "Sword,sword_combo_rate_base,0.1\n"
                                   "Sword,sword_combo_rate_bonus_per_level,0.02\n"
                                   "Sword,sword_combo_rate_bonus_per_commander,0.05\n"
                                   "Mage,mage_skill_damage_buff_base,0.3\n"
                                   "Mage,mage_effect_duration_buff_base,0.4\n"));
    }

    // Sets the passive level before the tree is prepared. It can be called repeatedly on the same
    // tree, and the loop below relies on that: the empty team list must give 0 right after a round
    // that gave 0.12.
    void Prepare(int passiveLevel, std::vector<DefenderClassID> startTeams) {
        queries->passiveLevel = passiveLevel;
        tree.PrepareBattle(startTeams, csv);
        log.TakeErrors(); // The classes this table leaves out.
    }
    TestSoldier& OfClass(DefenderClassID classID, TestTeam& team) {
        TestSoldier& troop = Spawn(team, {-15, 0, 0});
        // Overwrites the class after spawning, on either side. That allows a raider with a
        // defender's class, which the side check needs.
        const_cast<Classify&>(troop.classify())._defenderID = classID;
        return troop;
    }

    BattlePassiveSkillTreeCSV csv;
    BattlePassiveSkillTree tree;
};

TEST_F(ClassTreeTest, EachValueGrowsByLevelAboveOneAndByExtraCommandersOfTheClass) {
    using enum DefenderClassID;
    struct Case {
        int level;
        std::vector<DefenderClassID> teams;
        float combo;
    };
    // Level 2 adds one step to the base: 0.1 + 1 x 0.02 = 0.12, while level 1 adds none. A team
    // list without Sword still gives the base 0.1, but an empty list gives 0.
    for (const Case& c :
         {Case{0, {Sword, Sword, Sword}, 0.1f}, Case{2, {Sword, Bow}, 0.12f}, Case{0, {}, 0}, Case{1, {Bow}, 0.1f}}) {
        Prepare(c.level, c.teams);
        EXPECT_FLOAT_EQ(tree.SwordComboRate(OfClass(Sword, defenders)), c.combo) << c.level;
    }
    Prepare(1, {Mage});
    const auto mage = tree.MageSkillDamageBuff(OfClass(Mage, defenders));
    EXPECT_FLOAT_EQ(mage.damageBonus, 0.3f);
    EXPECT_FLOAT_EQ(mage.durationBonus, 0.4f);
}

// The getter looks at both class and side: a Spear defender and a raider marked as Sword get 0.
// The last check asks a mage getter about a Sword troop, and it gets 0 although the table has a
// mage value of 0.3.
TEST_F(ClassTreeTest, OnlyDefendersOfTheGettersClassHaveIt) {
    Prepare(1, {DefenderClassID::Sword});
    EXPECT_FLOAT_EQ(tree.SwordComboRate(OfClass(DefenderClassID::Sword, defenders)), 0.1f);
    EXPECT_FLOAT_EQ(tree.SwordComboRate(OfClass(DefenderClassID::Spear, defenders)), 0);
    EXPECT_FLOAT_EQ(tree.SwordComboRate(OfClass(DefenderClassID::Sword, raiders)), 0);
    EXPECT_FLOAT_EQ(tree.MageSkillDamageBuff(OfClass(DefenderClassID::Sword, defenders)).damageBonus, 0);
}

} // namespace
} // namespace ostrabay
