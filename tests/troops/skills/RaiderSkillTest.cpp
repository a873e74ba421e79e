/*
 * Plays whole fights between one raider boss and a few defenders and judges each skill by what it
 * leaves behind: health lost, stats, buff state and the weapon glow. The fixture applies one table
 * of skill numbers, then a test builds a boss from a template holding a single skill component,
 * places defenders around it and runs the cast to its end. Strikes are expected at a base attack
 * of 10 times the table's attack_scale, so 1.5 gives 15. Tests that loop over several boss kinds
 * empty the field after each round, because the sides and the error log belong to the fixture and
 * outlive a round.
 */
#include "troops/skills/raiders/RaiderBruteSkills.h"
#include "troops/skills/raiders/RaiderJumpSkills.h"
#include "troops/skills/raiders/RaiderManiacSkills.h"

#include "data/troops/TroopsConfig.h"
#include "engine/scene/Node.h"
#include "troops/damage/AttackHelper.h"
#include "troops/skills/SkillCaster.h"
#include "troops/skills/SkillFixture.h"

#include <gmock/gmock.h>

namespace ostrabay {
namespace {

// Every number of every raider skill that these fights read; areas are 3 cells (2.5 m).
constexpr char BossSkills[] = "Attacker ID,Skill Type,Skill Index (ThSkill),Key,Level 1\n"
                              "B1_DualWielderA,Active,0,scan_range,10\n"
                              "B1_DualWielderA,Active,0,number_cell,3\n"
                              "B1_DualWielderA,Active,0,stun_duration,1\n"
                              "B1_DualWielderA,Active,0,attack_scale,2\n"
                              "B1_DualWielderA,Active,0,push_back_force,0\n"
                              "B3_BruteA,Active,0,attack_speed_bonus,0.5\n"
                              "B3_BruteA,Active,0,crit_rate_bonus,1\n"
                              "B3_BruteA,Active,0,duration,3\n"
                              "B3_BruteA,Active,0,push_back_force,7\n"
                              "E3_BruteA,Active,0,attack_speed_bonus,0.5\n"
                              "E3_BruteA,Active,0,crit_rate_bonus,1\n"
                              "E3_BruteA,Active,0,duration,3\n"
                              "BD_BruteA,Active,0,attack_scale,3\n"
                              "BD_BruteA,Active,0,number_cell,3\n"
                              "BD_BruteA,Active,0,stun_duration,1\n"
                              "E1_BruteA,Active,0,attack_scale,1.5\n"
                              "E1_BruteA,Active,0,number_cell,3\n"
                              "E1_BruteA,Active,0,push_back_force,0\n"
                              "BD_BruteB,Active,0,number_cell,3\n"
                              "BD_BruteB,Active,0,attack_speed_bonus,1\n"
                              "BD_BruteB,Active,0,duration,3\n"
                              "BD_BruteC,Active,0,attack_scale,2\n"
                              "BD_BruteC,Active,0,number_cell,1\n"
                              "BD_BruteC,Active,0,number_cell_lenght,3\n"
                              "BD_BruteC,Active,0,burn_rate,1\n"
                              "BD_BruteC,Active,0,burn_duration,5\n";

class RaiderSkillTest : public SkillFixture {
protected:
    // The base fixture's constructor has already run, so this table is applied after the small
    // boss table set up there.
    RaiderSkillTest() { config.Troops().BossSkillCSV().ApplyCSV(Table("raider_skills", BossSkills)); }

    // A boss of that kind with that skill component, facing the defenders along +z.
    TestSoldier& Boss(AttackerID kind, const std::string& component) {
        // The glow child goes into the template even for skills that name no weaponVFX, so a test
        // can look it up for any kind and dereference the result.
        Node& withSkill = BuildSoldierTemplate(R"(activeSkill=".")", component + R"(<node id="glow"/>)");
        // No rage is given, since the tests that use this helper start their casts directly and
        // not through the meter.
        TestSoldier& boss = Raider(kind, {-15, 0, 0}, 0, &withSkill);
        // The strike test relies on this heading: with the boss at z = 0, a defender at z = 2 is
        // ahead and one at z = -2 is behind.
        boss.CommandWarpToRotation({0, 0, 1});
        return boss;
    }
    // The default 1000 health outlasts the strongest strike here (30), so damage can be read
    // exactly. Attack is a parameter because the jump test ranks enemies by it.
    TestSoldier& Defender(Vec3 at, float attack = 10, float health = 1000) {
        return Spawn(defenders, at, attack, health);
    }
    static float Lost(const Troop& troop) { return troop.health().TotalHealth() - troop.health().RemainHealth(); }
    // Ends the fight: every troop dies and leaves the sides, so the next case starts on an empty field.
    void ClearField() {
        for (TestSide* side : {&defense, &attack}) {
            for (Troop* troop : side->troops)
                troop->TakeDamageFrom(AttackHelper::CreateForceDeadAttack());
            // The list is emptied after the loop over it has ended. The seconds that follow then
            // run with no troop left on either side.
            side->troops.clear();
        }
        RunFor(3);
        log.TakeErrors();
    }
    void Cast(TestSoldier& boss, Troop* target) {
        // A failed ASSERT leaves just this helper, not the test that called it, so the test goes
        // on to its own checks.
        ASSERT_TRUE(boss.StartCastSkill(target));
        // FinishCast gives up after a fixed number of steps without reporting it; the check after
        // it tells a finished cast from a stuck one.
        FinishCast(boss);
        ASSERT_FALSE(boss.IsActiveSkillCasting());
        log.TakeErrors(); // This fight has no table of knocks.
    }
};

// The boss is told to cast at the weak defender yet has to land beside the strong one, so the
// skill must choose its own target. Strong stands 6.5 m away and weak 3.5 m from strong. The B1
// area of 2.5 m therefore misses weak, while the S1 kind, which has no rows in the table, is
// expected to reach it with an unscaled 10.
TEST_F(RaiderSkillTest, AJumperLeapsOntoTheStrongestEnemyNearAndStrikesAroundWhereItLands) {
    struct Case {
        AttackerID kind;
        const char* component;
        float strike; // Damage to each enemy struck.
        bool reachesTheWeak;
    };
    for (const Case& c : {Case{AttackerID::B1_DualWielderA, "<ActiveSkillB1_DualWielderA/>", 20, false},
                          Case{AttackerID::S1_DualWielderA, "<ActiveSkillS1_DualWielderA/>", 10, true}}) {
        TestSoldier& boss = Boss(c.kind, c.component);
        TestSoldier& weak = Defender({-15, 0, 3}, 5);
        TestSoldier& strong = Defender({-15, 0, 6.5f}, 50);
        // It has the highest attack of the three, so a jumper that ignored the scan range of 10
        // would leap here, 11 m behind it, and fail the position check.
        TestSoldier& beyond = Defender({-15, 0, -11}, 100); // Out of the scan.
        Cast(boss, &weak);
        EXPECT_LT(glm::distance(boss.Position(), strong.Position()), 1) << c.component;
        EXPECT_FLOAT_EQ(Lost(strong), c.strike) << c.component;
        EXPECT_FLOAT_EQ(Lost(weak), c.reachesTheWeak ? c.strike : 0) << c.component;
        EXPECT_FLOAT_EQ(Lost(beyond), 0) << c.component;
        ClearField();
    }
}

TEST_F(RaiderSkillTest, AJumperWithNoEnemyAnywhereEndsItsCastWhereItStands) {
    TestSoldier& boss = Boss(AttackerID::B1_DualWielderA, "<ActiveSkillB1_DualWielderA/>");
    ASSERT_TRUE(boss.StartCastSkill(nullptr));
    // No step runs between the start and this check: with nobody to leap at, the cast is accepted
    // and is over before StartCastSkill returns.
    EXPECT_FALSE(boss.IsActiveSkillCasting());
    EXPECT_TRUE(boss.brain().InState(EState::Idle));
    log.TakeErrors();
}

// Both bonuses multiply the base value: attack speed 1 x (1 + 0.5) = 1.5, and crit rate 0.2 x (1 +
// 1) = 0.4, not 0.2 + 1. The timing then shows that a second cast restarts the 3 s period without
// stacking a second bonus past its end.
TEST_F(RaiderSkillTest, ManiacQuickensAndSharpensTheBruteForItsDurationAndARecastRestartsIt) {
    for (const auto& [kind, component] : {std::pair{AttackerID::B3_BruteA, "<ActiveSkillB3_BruteA/>"},
                                          std::pair{AttackerID::E3_BruteA, "<ActiveSkillE3_BruteA/>"}}) {
        TestSoldier& boss = Boss(kind, component);
        // A known base crit rate is set before the cast, so that the doubled value can be told
        // apart from an added one.
        boss.StatV2().GetStat(StatID::CritRate) = Stat(0.2f);
        TestSoldier& defender = Defender({-15, 0, 2});
        Cast(boss, &defender);
        EXPECT_TRUE(boss.IsActiveSkillBuffing()) << component;
        EXPECT_FLOAT_EQ(boss.StatV2()[StatID::AttackSpeed], 1.5f);
        EXPECT_FLOAT_EQ(boss.StatV2()[StatID::CritRate], 0.4f);
        RunFor(1);
        Cast(boss, &defender);
        // At least 3.1 s have now passed since the first cast ended, so its own 3 s period is
        // over. A buff still running can come only from the recast.
        RunFor(2.1);
        EXPECT_TRUE(boss.IsActiveSkillBuffing()) << "the recast's period runs on";
        // This makes 3.6 s since the recast ended, past its 3 s, so the buff must be gone and the
        // attack speed back at 1.
        RunFor(1.5);
        boss.StatV2().OnUpdate(true);
        EXPECT_FALSE(boss.IsActiveSkillBuffing()) << component;
        EXPECT_FLOAT_EQ(boss.StatV2()[StatID::AttackSpeed], 1);
        ClearField();
    }
    TestSoldier& great = Boss(AttackerID::B3_BruteA, "<ActiveSkillB3_BruteA/>");
    // The static_cast is unchecked, so the component given to Boss must be this very class. The 7
    // comes from the push_back_force row of B3_BruteA.
    EXPECT_FLOAT_EQ(static_cast<ActiveSkillB3_BruteA&>(*great.ActiveSkill()).PushBackForce(), 7);
}

// Three kinds share one layout: one defender ahead with plenty of health, one ahead that any of
// the strikes kills (5 health against at least 15 damage), and one behind. The damage wanted is 10
// x 3, 10 x 1.5 and 10 x 2.
TEST_F(RaiderSkillTest, AStrikeTakesTheEnemiesAheadAndLeavesThoseBehind) {
    struct Case {
        AttackerID kind;
        const char* component;
        float strike;
        bool burns;
        bool glows;
    };
    for (const Case& c : {Case{AttackerID::BD_BruteA, R"(<ActiveSkillBD_BruteA weaponVFX="glow"/>)", 30, false, true},
                          Case{AttackerID::E1_BruteA, "<ActiveSkillE1_BruteA/>", 15, false, false},
                          Case{AttackerID::BD_BruteC, R"(<ActiveSkillBD_BruteC weaponVFX="glow"/>)", 20, true, true}}) {
        TestSoldier& boss = Boss(c.kind, c.component);
        Node& glow = *boss.node().Find("glow");
        // With glows true the node has to be inactive before the cast. E1_BruteA names no
        // weaponVFX, so its node is left active, and the same inequality covers both cases.
        EXPECT_NE(glow.activeSelf(), c.glows) << "hidden at set-up";
        TestSoldier& ahead = Defender({-15, 0, 2});
        TestSoldier& doomed = Defender({-15.3f, 0, 2.5f}, 10, 5);
        TestSoldier& behind = Defender({-15, 0, -2});
        float struck = 0; // The blow alone, before any burning.
        // Health loss arrives as a negative change. Only the first one is kept, because burning
        // goes on to take health from the same defender and would spoil a reading of the total
        // lost.
        ahead.Event().onHealthChanged.Add(&ahead, [&](float, float, float, float change, bool, bool) {
            if (struck == 0)
                struck = -change;
        });
        Cast(boss, &ahead);
        EXPECT_FLOAT_EQ(struck, c.strike) << c.component;
        EXPECT_TRUE(doomed.IsDead()) << c.component;
        EXPECT_FLOAT_EQ(Lost(behind), 0) << c.component;
        EXPECT_EQ(ahead.Intrinsic().IsBurning(), c.burns) << c.component;
        EXPECT_FALSE(doomed.Intrinsic().IsBurning()) << "a kill burns nothing";
        EXPECT_NE(glow.activeSelf(), c.glows) << "hidden again at the end";
        ClearField();
    }
}

// The range is compared with a reading taken before the cast, because the base value isn't set
// here. Three cells add 2.5 m, and a speed bonus of 1 doubles attack speed from 1 to 2.
TEST_F(RaiderSkillTest, TheDoubleScratchLengthensTheReachAndQuickensTheBruteWhileItsWeaponGlows) {
    TestSoldier& boss = Boss(AttackerID::BD_BruteB, R"(<ActiveSkillBD_BruteB weaponVFX="glow"/>)");
    Node& glow = *boss.node().Find("glow");
    const float reach = boss.StatV2()[StatID::Range];
    TestSoldier& defender = Defender({-15, 0, 2});
    Cast(boss, &defender);
    // Unlike the single strikes, whose glow is hidden again when the cast ends, this one stays lit
    // for as long as the buff lasts.
    EXPECT_TRUE(glow.activeSelf());
    EXPECT_TRUE(boss.IsActiveSkillBuffing());
    EXPECT_FLOAT_EQ(boss.StatV2()[StatID::Range], reach + 2.5f);
    EXPECT_FLOAT_EQ(boss.StatV2()[StatID::AttackSpeed], 2);
    // Longer than the 3 s duration in the table, so glow, buff and added range must all have
    // ended.
    RunFor(3.5);
    boss.StatV2().OnUpdate(true);
    EXPECT_FALSE(glow.activeSelf());
    EXPECT_FALSE(boss.IsActiveSkillBuffing());
    EXPECT_FLOAT_EQ(boss.StatV2()[StatID::Range], reach);
}

TEST_F(RaiderSkillTest, ABossCastsByItselfWhenItsMeterIsFullAndGainsNothingWhileBuffing) {
    Node& withSkill = BuildSoldierTemplate(R"(activeSkill=".")", "<ActiveSkillE3_BruteA/>");
    // Built without the Boss helper, which gives no rage: this test needs a meter of 10 that one
    // gain can fill.
    TestSoldier& boss = Raider(AttackerID::E3_BruteA, {-15, 0, 0}, 10, &withSkill);
    TestSoldier& defender = Defender({-15, 0, 2});
    boss.skillCaster()->AddRagePoint(10);
    ASSERT_TRUE(boss.skillCaster()->OnEnterAttackEnemyState(&defender));
    FinishCast(boss);
    // The cast has just ended and its buff lasts 3 s, so this gain falls inside the buff and must
    // be dropped. The meter stays at the 0 that the cast left.
    boss.skillCaster()->AddRagePoint(10);
    EXPECT_EQ(boss.skillCaster()->RagePoint(), 0) << "buffing";
    log.TakeErrors();
}

} // namespace
} // namespace ostrabay
