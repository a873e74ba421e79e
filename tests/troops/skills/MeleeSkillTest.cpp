/*
 * Plays small staged fights to pin what the shield, spear and sword commander skills do, with
 * every expected number worked out from one fixed skill table. The fixture loads that table and
 * the shadow effect, then offers helpers that build a hero with chosen skill components, place
 * raiders and allies around it, strike, kill and cast. Two tests walk tables of cases: a case
 * fills a Field, acts on it through a lambda and ends with ClearField, because the cases of one
 * test share the same fixture and its two sides. The other two tests follow what is carried over,
 * or must not be, when a commander is revived or falls in the middle of a skill.
 */
#include "troops/skills/melee/ShieldSkills.h"
#include "troops/skills/melee/SpearSkills.h"
#include "troops/skills/melee/SwordSkills.h"

#include "battle/effects/EffectHelper.h"
#include "data/troops/TroopsConfig.h"
#include "engine/core/Content.h"
#include "engine/core/Format.h"
#include "foundation/audio/AssetLoader.h"
#include "foundation/pools/PoolHelper.h"
#include "troops/damage/AttackHelper.h"
#include "troops/skills/SkillCaster.h"
#include "troops/skills/SkillFixture.h"
#include "troops/status/TroopIntrinsic.h"

#include <functional>
#include <gmock/gmock.h>

namespace ostrabay {
namespace {

// Every number the shield, spear and sword skills read in these fights. Areas of 3 cells are 2.5 m; chances are 0
// or 1 so that every roll is known.
constexpr char CommanderSkills[] = "Commander ID,Skill Type,Skill Index (ThSkill),Key,Level 1\n"
                                   "ShieldA,Active,0,attack_scale,2\n"
                                   "ShieldA,Active,0,stun_duration,1\n"
                                   "ShieldA,Active,0,push_back_force,0\n"
                                   "ShieldA,Active,0,number_cell,3\n"
                                   "ShieldA,Active,0,has_bonus_1,1\n"
                                   "ShieldA,Passive,1,health_lost_devide,2\n"
                                   "ShieldA,Passive,1,reduce_max,0.3\n"
                                   "ShieldA,Passive,2,counter_attack_rate,1\n"
                                   "ShieldA,Passive,2,attack_scale,2\n"
                                   "ShieldB,Active,0,bonus_health_rate,0.1\n"
                                   "ShieldB,Active,0,number_cell,3\n"
                                   "ShieldB,Active,0,has_bonus_1,1\n"
                                   "ShieldB,Active,0,shield_time,2\n"
                                   "ShieldB,Active,0,shield_percent,0.5\n"
                                   "ShieldB,Passive,1,bonus_health_rate,0.2\n"
                                   "ShieldB,Passive,2,dodge_rate,1\n"
                                   "ShieldC,Active,0,giant_scale,2\n"
                                   "ShieldC,Active,0,buff_attack,0.5\n"
                                   "ShieldC,Active,0,buff_health,0.5\n"
                                   "ShieldC,Active,0,has_bonus_1,1\n"
                                   "ShieldC,Active,0,stun_duration,1\n"
                                   "ShieldC,Active,0,number_cell,3\n"
                                   "ShieldC,Passive,1,counter_attack_rate,1\n"
                                   "ShieldC,Passive,1,stun_duration,1\n"
                                   "ShieldC,Passive,2,reduce_damage_rate,0.25\n"
                                   "ShieldD,Active,0,attack_scale,2\n"
                                   "ShieldD,Active,0,number_cell,3\n"
                                   "ShieldD,Active,0,push_back_force,0\n"
                                   "ShieldD,Active,0,has_bonus_1,0\n"
                                   "ShieldD,Active,0,fly_back_rate,1\n"
                                   "ShieldD,Passive,1,deflect_rate,1\n"
                                   "ShieldD,Passive,1,deflect_damage_percent,0.5\n"
                                   "ShieldSA,Active,0,number_cell,3\n"
                                   "ShieldSA,Active,0,shield_percent,0.5\n"
                                   "ShieldSA,Active,0,duration,2\n"
                                   "ShieldSA,Active,0,buff_duration,5\n"
                                   "ShieldSA,Passive,1,rage_point_bonus,30.9\n"
                                   "ShieldSA,Passive,2,number_cell,2\n"
                                   "ShieldSA,Passive,2,bonus_health_rate,0.1\n"
                                   "ShieldSA,Passive,3,health_scale_threshold,0.3\n"
                                   "ShieldSA,Passive,3,number_cell,5\n"
                                   "ShieldSA,Passive,3,duration,3\n"
                                   "SpearA,Active,0,number_cell,3\n"
                                   "SpearA,Active,0,attack_scale,2\n"
                                   "SpearA,Active,0,push_back_force,0\n"
                                   "SpearA,Passive,1,attack_bonus,0.1\n"
                                   "SpearA,Passive,1,attack_bonus_max,0.2\n"
                                   "SpearA,Passive,1,duration,5\n"
                                   "SpearA,Passive,2,health_scale_threshold,0.5\n"
                                   "SpearA,Passive,2,move_speed_bonus,0.5\n"
                                   "SpearB,Active,0,number_cell,3\n"
                                   "SpearB,Active,0,attack_scale,2\n"
                                   "SpearB,Active,0,stun_rate,0\n"
                                   "SpearB,Active,0,stun_duration,1\n"
                                   "SpearB,Passive,1,attack_bonus_rate,1\n"
                                   "SpearB,Passive,1,attack_scale,1\n"
                                   "SpearB,Passive,2,attack_bonus_rate,0.5\n"
                                   "SpearB,Passive,2,health_bonus,0.5\n"
                                   "SpearB,Passive,2,duration,3\n"
                                   "SpearC,Active,0,duration,3\n"
                                   "SpearC,Active,0,number_cell,3\n"
                                   "SpearC,Active,0,attack_speed_bonus,0.5\n"
                                   "SpearC,Passive,1,bonus_health_rate,0.5\n"
                                   "SpearC,Passive,2,crit_damage_bonus,0.1\n"
                                   "SpearC,Passive,2,duration,5\n"
                                   "SpearD,Active,0,attack_scale,2\n"
                                   "SpearD,Active,0,number_cell,3\n"
                                   "SpearD,Active,0,reduce_attack,0.25\n"
                                   "SpearD,Active,0,duration,3\n"
                                   "SpearD,Passive,1,crit_rate_bonus,0.1\n"
                                   "SpearD,Passive,1,crit_damage_bonus,0.2\n"
                                   "SpearD,Passive,2,attack_bonus_rate,1\n"
                                   "SpearD,Passive,2,attack_scale,1\n"
                                   "SpearD,Passive,2,stun_duration,1\n"
                                   "SwordA,Active,0,number_cell,3\n"
                                   "SwordA,Active,0,attack_scale,2\n"
                                   "SwordA,Active,0,push_back_force,0\n"
                                   "SwordA,Passive,1,health_bellow,0.5\n"
                                   "SwordA,Passive,1,crit_rate_bonus,0.3\n"
                                   "SwordA,Passive,2,attack_bonus,0.1\n"
                                   "SwordA,Passive,2,attack_bonus_max,0.35\n"
                                   "SwordA,Passive,2,buff_duration,5\n"
                                   "SwordB,Active,0,dodge_rate,1\n"
                                   "SwordB,Active,0,dodge_duration,3\n"
                                   "SwordB,Active,0,attack_scale,2\n"
                                   "SwordB,Passive,1,crit_damage_bonus,0.5\n"
                                   "SwordB,Passive,2,rage_point_bonus,7.9\n"
                                   "SwordC,Active,0,duration,3\n"
                                   "SwordC,Active,0,attack_speed_bonus,0.5\n"
                                   "SwordC,Passive,1,attack_bonus,0.1\n"
                                   "SwordC,Passive,1,max_stack,2.9\n"
                                   "SwordC,Passive,1,duration,5\n"
                                   "SwordC,Passive,2,bonus_rate,0.1\n"
                                   "SwordD,Active,0,attack_scale,2\n"
                                   "SwordD,Active,0,number_cell,3\n"
                                   "SwordD,Active,0,attack_speed_bonus,0.5\n"
                                   "SwordD,Active,0,duration,3\n"
                                   "SwordD,Passive,1,attack_bonus,0.5\n"
                                   "SwordD,Passive,1,crit_rate_bonus,0.2\n"
                                   "SwordD,Passive,1,health_scale_threshold,0.5\n"
                                   "SwordD,Passive,2,attack_speed_bonus,0.1\n"
                                   "SwordD,Passive,2,attack_speed_bonus_max,0.2\n"
                                   "SwordD,Passive,2,duration,5\n"
                                   "SwordSA,Active,0,number_cell,3\n"
                                   "SwordSA,Active,0,attack_scale,2\n"
                                   "SwordSA,Passive,1,attack_bonus_rate,1\n"
                                   "SwordSA,Passive,2,bonus_rate,1\n"
                                   "SwordSA,Passive,2,attack_scale,0.5\n"
                                   "SwordSA,Passive,2,duration,3\n"
                                   "SwordSA,Passive,3,attack_bonus_rate,1\n"
                                   "SwordSA,Passive,3,number_cell,6\n";

// Tier n of every passive opens at commander level 1, 10 and 20.
constexpr char Ladder[] = "Skill Type,Skill Index (ThSkill),Skill Level,Commander Level\n"
                          "Active,0,1,1\nPassive,1,1,1\nPassive,2,1,10\nPassive,3,1,20\n";

// Holds the tables, the effect content and the asset loader for the tests below. The helpers give
// troops round numbers, attack 10 and health 1000 by default, so an expected loss can be read
// straight off a rate: 0.1 of health is 100, an attack scale of 2 is 20.
class MeleeSkillTest : public SkillFixture {
protected:
    // The order matters: both tables are put in place before RuntimeInit, and the shadow's files
    // are stored as content before the loader is asked for the effect. A test that needs other
    // numbers must add rows to the shared table, since none of the tests loads its own.
    MeleeSkillTest() {
        TroopsConfig& troops = config.Troops();
        troops.CommanderSkillCSV().ApplyCSV(Table("melee_skills", CommanderSkills));
        troops.rarityConfig._skillLevelTextAsset = Table("melee_ladder", Ladder);
        troops.rarityConfig.RuntimeInit();
        // The shadow sword: its clip strikes twice.
        Content::Put("animations/test_shadow/SwordBShadow.xml",
                     R"(<clip length="1"><event time="0.3" name="AttackMid"/><event time="0.6" name="AttackMid"/>)"
                     R"(<event time="0.9" name="AttackEnd"/></clip>)");
        // The node names the folder of the clip stored above, and the path without its ending is
        // the one that both the loader and the SwordB component use. The three must stay in step,
        // or the shadow has no strikes to play.
        Content::Put("effects/test/Shadow.xml",
                     R"(<node><Animator clips="animations/test_shadow"/><TroopSkillVFXAnimator animator="."/></node>)");
        // PoolHelper is given the address of a member, so the destructor has to take it back
        // before the member goes. The steps after the request let the loading move on before a
        // test builds a hero that names the effect.
        PoolHelper::UseAssetLoader(&loader);
        loader.GetAsset("effects/test/Shadow");
        Step(2);
    }
    ~MeleeSkillTest() override { PoolHelper::UseAssetLoader(nullptr); }

    // A commander of that kind with these skill components, facing +z, where the raiders stand.
    TestSoldier& Hero(CommanderID id, const std::string& components, int level = 1, float rage = 0) {
        // An attribute is written only for a kind of skill that the component string holds, so a
        // hero given just a passive has no active skill to cast. The search looks for the opening
        // of the element name, so a component whose name starts otherwise would stay unlinked.
        std::string skills;
        if (components.find("<Active") != std::string::npos)
            skills += R"( activeSkill=".")";
        if (components.find("<Passive") != std::string::npos)
            skills += R"( passiveSkill=".")";
        Node& withSkills = BuildSoldierTemplate(skills, components);
        // This field is shared with the fixture, so it is set right before Commander and put back
        // to SwordA right after. Without the reset, a commander made directly, like the friend in
        // the ShieldSA passive case, would follow the kind of the last hero.
        nextCommanderID = id;
        TestSoldier& hero = Commander({-15, 0, 0}, level, rage, &withSkills);
        nextCommanderID = CommanderID::SwordA;
        hero.CommandWarpToRotation({0, 0, 1});
        return hero;
    }
    // With 1000 health a raider outlives the skill blows in these cases, so losses can be added up
    // over several hits. The largest sum here is the 210 of the SpearB passive.
    TestSoldier& Foe(Vec3 at, float attack = 10) {
        return Raider(AttackerID::S1_MilitiaA, at, 0, soldierTemplate, attack, 1000);
    }
    TestSoldier& Ally(Vec3 at) { return Spawn(defenders, at, 10, 1000, 0, soldierTemplate); }
    // Measured against the present total health, so a buff that raises the total shifts this
    // figure too unless the remaining health rises by as much.
    static float Lost(const Troop& troop) { return troop.health().TotalHealth() - troop.health().RemainHealth(); }
    // A hit of `damage` from `attacker`, as one of its skills deals it.
    static float Strike(Troop& attacker, Troop& victim, float damage, bool critical = false) {
        // The result is what got through after dodges, shields and reductions, which is how the
        // cases read them: 0 for a dodge, 50 of 100 behind a half shield, 75 of 100 with a
        // reduction of 0.25. The damage is the number passed in, not the attacker's own attack.
        return victim.TakeDamageFrom(AttackHelper::CreateSkillAttack(attacker, damage, std::nullopt, critical));
    }
    // Goes through Strike so that the blow has a killer, which the passives that answer a kill
    // depend on. A forced death names no attacker and would not do for them.
    static void Kill(Troop& killer, Troop& victim) { Strike(killer, victim, 1e6f); }
    // Runs the cast to its end but not the buff it may leave behind; that is a separate state,
    // IsActiveSkillBuffing. A failed ASSERT leaves only this helper, so the calling test carries
    // on with its own checks.
    void Cast(TestSoldier& hero) {
        ASSERT_TRUE(hero.StartCastSkill(nullptr));
        FinishCast(hero);
        ASSERT_FALSE(hero.IsActiveSkillCasting());
    }
    // Must end each case of a shared fixture, or the next hero would meet the troops of the last
    // one. Pointers in a Field are of no use after it.
    void ClearField() {
        for (TestSide* side : {&defense, &attack}) {
            for (Troop* troop : side->troops)
                troop->TakeDamageFrom(AttackHelper::CreateForceDeadAttack());
            // Emptied only once the loop over the side is done, since clearing inside it would
            // invalidate the iteration.
            side->troops.clear();
        }
        // The fallen go to the pool about a second after death, so three seconds see them gone
        // before new troops are placed on the same spots.
        RunFor(3);
        log.TakeErrors(); // These fights have no table of knocks.
    }

    // Lives as long as the fixture. The destructor's body runs before members are destroyed, which
    // is why it can still make PoolHelper let go of this one in time.
    AssetLoader loader;
};

// The field of one case: the commander, a raider 2 m ahead, one 8 m ahead, one behind and an ally at the border of
// the skills' 2.5 m areas.
struct Field {
    // All five are borrowed pointers, set anew for each case. The hero stands at x -15, z 0, so
    // ahead means a larger z and the ally's x of -12.5 puts it exactly 2.5 m to the side.
    TestSoldier* hero;
    TestSoldier* near;
    TestSoldier* far;
    TestSoldier* behind;
    TestSoldier* ally;
};

// The second cast lands on the same field with nothing reset, so the expected losses are running
// totals: 20 after the first cast and 40 after the second. A skill that works only once, or leaves
// something of its first cast behind, fails at cast 2.
TEST_F(MeleeSkillTest, EachCommanderCastsTwiceWithItsOwnEffectOnTheField) {
    struct Case {
        CommanderID id;
        std::string component;
        float settle; // Seconds after the cast for what it sets going.
        // Gets the cast number counted from 1. Cases that spawn troops, let time pass or end the
        // wave capture the fixture; what they do to the field is still there for the next cast.
        std::function<void(Field&, int)> check;
    };
    const Case cases[] = {
        {CommanderID::ShieldA, "<ActiveSkillShieldA/>", 0,
         [](Field& f, int cast) {
             // The raider at 2 m is inside the 2.5 m area and the one at 8 m is outside, so this
             // pair also pins the reach.
             EXPECT_FLOAT_EQ(Lost(*f.near), 20.f * cast); // Attack 10 x 2
             EXPECT_FLOAT_EQ(Lost(*f.far), 0);
             EXPECT_FLOAT_EQ(Lost(*f.hero), 500 - 10.f * cast); // Half the damage dealt comes back.
         }},
        {CommanderID::ShieldB, "<ActiveSkillShieldB/>", 0,
         [](Field& f, int cast) {
             EXPECT_FLOAT_EQ(Lost(*f.ally), 500 - 100.f * cast); // A tenth of its 1000 health, at the border.
             // The shields add up instead of replacing each other. With a shield_time of 2 s the
             // first must still be up when the second is counted, so this case has no settling
             // time.
             EXPECT_EQ(std::ssize(f.ally->Intrinsic().Shield().Shields()), cast);
             EXPECT_FLOAT_EQ(Lost(*f.near), 0);
         }},
        {CommanderID::ShieldC, "<ActiveSkillShieldC/>", 0,
         [this](Field& f, int cast) {
             EXPECT_TRUE(f.hero->IsActiveSkillBuffing());
             // 10 x (1 + 0.5) = 15 on both casts. A buff left over from the first would push the
             // second above that.
             EXPECT_FLOAT_EQ(f.hero->StatV2()[StatID::Attack], 15);
             EXPECT_FLOAT_EQ(Lost(*f.near), 1.f * cast); // The stun's least damage.
             // The table gives ShieldC no duration; the end of the wave closes the buff. Ending it
             // here also lets the second cast start from an attack of 10.
             attack.waveEnd();
             EXPECT_FALSE(f.hero->IsActiveSkillBuffing());
             EXPECT_FLOAT_EQ(f.hero->StatV2()[StatID::Attack], 10);
         }},
        {CommanderID::ShieldD, "<ActiveSkillShieldD/>", 1.5f,
         [](Field& f, int cast) {
             // The sweep lasts 1.2 s, so the 1.5 s of settling see it through. It reaches the
             // raider at 8 m, far beyond the 3-cell area, and hits each of the two once per cast.
             EXPECT_FLOAT_EQ(Lost(*f.near), 20.f * cast);
             EXPECT_FLOAT_EQ(Lost(*f.far), 20.f * cast);
             EXPECT_FLOAT_EQ(Lost(*f.behind), 0);
         }},
        {CommanderID::ShieldSA, "<ActiveSkillShieldSA/>", 0,
         [this](Field& f, int) {
             EXPECT_TRUE(f.hero->IsActiveSkillBuffing());
             // The ally at the border stays out of the field; one inside it is shielded once, whatever it waits.
             TestSoldier& inside = Ally({-15, 0, -1});
             // The ally is placed after the cast has finished, so its shield has to come from the
             // field that stands there, not from the moment of casting. Half a second is well
             // within the field's 2 s.
             RunFor(0.5);
             EXPECT_EQ(inside.Intrinsic().Shield().Shields().size(), 1u);
             EXPECT_TRUE(f.ally->Intrinsic().Shield().Shields().empty());
             EXPECT_FLOAT_EQ(Strike(*f.near, inside, 100), 50);
             // Brings the time since the cast to at least 2.5 s, past the duration of 2 s. The
             // same blow that was halved before now lands in full.
             RunFor(2);
             EXPECT_FALSE(f.hero->IsActiveSkillBuffing());
             EXPECT_FLOAT_EQ(Strike(*f.near, inside, 100), 100);
         }},
        {CommanderID::SpearA, "<ActiveSkillSpearA/>", 0,
         [](Field& f, int cast) {
             EXPECT_FLOAT_EQ(Lost(*f.near), 20.f * cast);
             EXPECT_FLOAT_EQ(Lost(*f.far), 0);
         }},
        {CommanderID::SpearB, "<ActiveSkillSpearB/>", 2.5f,
         [](Field& f, int cast) {
             EXPECT_FLOAT_EQ(Lost(*f.far), 20.f * cast);
             EXPECT_FLOAT_EQ(Lost(*f.behind), 0);
         }},
        {CommanderID::SpearC, "<ActiveSkillSpearC/>", 0,
         [this](Field& f, int) {
             // Read while the buff is on, so the check below is about the drop when it ends: 3 x
             // 5/3 = 5 m. The base range itself need not be known.
             const float range = f.hero->StatV2()[StatID::Range];
             EXPECT_TRUE(f.hero->IsActiveSkillBuffing());
             EXPECT_FLOAT_EQ(f.hero->StatV2()[StatID::AttackSpeed], 1.5f);
             // Just past the 3 s duration. It also brings the attack speed back to 1, so the
             // second cast is again measured from the base.
             RunFor(3.1);
             EXPECT_FALSE(f.hero->IsActiveSkillBuffing());
             EXPECT_FLOAT_EQ(f.hero->StatV2()[StatID::Range], range - 5); // 3 cells of 5/3 m
             EXPECT_FLOAT_EQ(f.hero->StatV2()[StatID::AttackSpeed], 1);
         }},
        {CommanderID::SpearD, "<ActiveSkillSpearD/>", 0,
         [](Field& f, int cast) {
             EXPECT_FLOAT_EQ(Lost(*f.far), 20.f * cast);
             // Each cast takes a quarter of the base attack, so 10 goes to 7.5 and then to 5. Were
             // the second quarter taken from what was left, it would be 5.625. Both reductions
             // last 3 s and overlap here.
             EXPECT_FLOAT_EQ(f.far->StatV2()[StatID::Attack], 10 - 2.5f * cast);
             EXPECT_FLOAT_EQ(Lost(*f.behind), 0);
         }},
        {CommanderID::SwordA, "<ActiveSkillSwordA/>", 2.5f,
         [](Field& f, int cast) {
             EXPECT_FLOAT_EQ(Lost(*f.far), 20.f * cast);
             EXPECT_FLOAT_EQ(Lost(*f.behind), 0);
         }},
        {CommanderID::SwordB, R"(<ActiveSkillSwordB shadowVFX='{"template": "effects/test/Shadow"}'/>)", 1.5f,
         [](Field& f, int cast) {
             // The clip has two AttackMid events, and each deals 10 x 2 = 20, so a cast is worth
             // 40. The clip runs for 1 s, which the 1.5 s of settling cover.
             EXPECT_FLOAT_EQ(Lost(*f.near), 40.f * cast);       // The shadow strikes twice.
             // Struck 1.5 s after the cast, while the dodge of 3 s with a chance of 1 still holds.
             EXPECT_FLOAT_EQ(Strike(*f.near, *f.hero, 100), 0); // Dodged.
         }},
        {CommanderID::SwordC, "<ActiveSkillSwordC/>", 0,
         [this](Field& f, int) {
             EXPECT_TRUE(f.hero->IsActiveSkillBuffing());
             EXPECT_FLOAT_EQ(f.hero->StatV2()[StatID::AttackSpeed], 1.5f);
             RunFor(3.1);
             EXPECT_FALSE(f.hero->IsActiveSkillBuffing());
             EXPECT_FLOAT_EQ(f.hero->StatV2()[StatID::AttackSpeed], 1);
         }},
        {CommanderID::SwordD, "<ActiveSkillSwordD/>", 0,
         [this](Field& f, int cast) {
             EXPECT_FLOAT_EQ(Lost(*f.near), 20.f * cast);
             EXPECT_FLOAT_EQ(Lost(*f.far), 0);
             EXPECT_FLOAT_EQ(f.hero->StatV2()[StatID::AttackSpeed], 1.5f);
             // The attack speed is looked at before this wait and the end of the buff after it,
             // since the duration is 3 s.
             RunFor(3.1);
             EXPECT_FALSE(f.hero->IsActiveSkillBuffing());
         }},
        {CommanderID::SwordSA, "<ActiveSkillSwordSA/>", 0,
         [](Field& f, int cast) {
             EXPECT_FLOAT_EQ(Lost(*f.near), 20.f * cast); // Only the nearest.
             EXPECT_FLOAT_EQ(Lost(*f.far), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.id));
        Field f{};
        f.hero = &Hero(c.id, c.component);
        f.near = &Foe({-15, 0, 2});
        f.far = &Foe({-15, 0, 8});
        f.behind = &Foe({-15, 0, -4});
        f.ally = &Ally({-12.5f, 0, 0});
        // The hero and the ally start half empty, because a heal on a full troop would not show.
        // Healing cases therefore count down from 500.
        f.hero->TakeDirectlyDamage(500);
        f.ally->TakeDirectlyDamage(500);
        for (int cast = 1; cast <= 2; ++cast) {
            Cast(*f.hero);
            RunFor(c.settle);
            c.check(f, cast);
        }
        ClearField();
    }
}

// Each case gets a new hero at the level that opens the tiers it needs, then drives the passive by
// hand with strikes, kills, health changes or waiting. No cast is involved unless the case lists
// an active component as well.
TEST_F(MeleeSkillTest, EachPassiveTierDoesWhatItSays) {
    struct Case {
        CommanderID id;
        std::string components;
        int level; // 1 opens tier 1, 10 tiers 1 and 2, 20 all three.
        std::function<void(Field&)> run;
    };
    // Counts the buffs on a stat instead of reading its value, for the cases where the question is
    // how many times something was applied. The signed size compares cleanly with plain int
    // numbers.
    const auto buffs = [](Troop& troop, StatID id) { return std::ssize(troop.StatV2().GetStat(id).RuntimeBuffs()); };
    const Case cases[] = {
        {CommanderID::ShieldA, "<PassiveSkillShieldA/>", 10,
         [](Field& f) {
             TroopPassiveSkill& passive = *f.hero->PassiveSkill();
             f.hero->TakeDirectlyDamage(400);
             EXPECT_FLOAT_EQ(passive.GetReduceTakenDamagePercent(), 0.2f); // 40 % lost, halved
             // The ceiling of 0.3 is reached at 60 % lost, as 0.6 / 2 = 0.3, and two blows of 400
             // go beyond that.
             f.hero->TakeDirectlyDamage(400);
             EXPECT_FLOAT_EQ(passive.GetReduceTakenDamagePercent(), 0.3f); // held at its ceiling
             Strike(*f.near, *f.hero, 10);
             EXPECT_FLOAT_EQ(Lost(*f.near), 20); // The counter: Attack 10 x 2.
         }},
        {CommanderID::ShieldB, "<PassiveSkillShieldB/>", 10,
         [](Field& f) {
             // 1000 x (1 + 0.2). The bonus is there from the start, without any event to set it
             // off.
             EXPECT_FLOAT_EQ(f.hero->health().TotalHealth(), 1200);
             EXPECT_FLOAT_EQ(Strike(*f.near, *f.hero, 100), 0); // Dodged.
         }},
        {CommanderID::ShieldC, "<PassiveSkillShieldC/>", 10,
         [](Field& f) {
             EXPECT_FLOAT_EQ(Strike(*f.near, *f.hero, 100), 75);
             EXPECT_FLOAT_EQ(Lost(*f.near), 1); // The stunning counter deals the least damage.
         }},
        {CommanderID::ShieldD, "<PassiveSkillShieldD/>", 1,
         [](Field& f) {
             Strike(*f.near, *f.hero, 100);
             // Pins only that something comes back to the attacker, not how much.
             EXPECT_GT(Lost(*f.near), 0); // Deflected.
         }},
        {CommanderID::ShieldSA, "<PassiveSkillShieldSA/>", 20,
         [this](Field& f) {
             // The 100 handed to Hero is not a starting amount of rage: the commander holds just
             // what its passive gave.
             EXPECT_EQ(f.hero->skillCaster()->RagePoint(), 30); // 30.9, truncated
             // The God Light doubles the rage gains of the commanders around, once.
             TestSoldier& friendHero = Commander({-15, 0, -2}, 1, 100, soldierTemplate);
             // Leaves 250 of 1000, a quarter, which is under the threshold of 0.3. The friend has
             // to be on the field before this, and the short run after it gives the light time to
             // take effect.
             f.hero->TakeDirectlyDamage(750);
             RunFor(0.3);
             friendHero.skillCaster()->AddRagePoint(5);
             EXPECT_EQ(friendHero.skillCaster()->RagePoint(), 10);
             // Dying, the commander heals the allies within 2 cells of 2.5 m.
             TestSoldier& beside = Ally({-15, 0, -1});
             beside.TakeDirectlyDamage(500);
             f.ally->TakeDirectlyDamage(500); // 2.5 m away, inside.
             // 6 m from the hero, so it shows where the healing stops. The three allies are hurt
             // before the hero is killed, since the heal comes at its death: a tenth of 1000 takes
             // 500 lost down to 400.
             TestSoldier& away = Ally({-9, 0, 0});
             away.TakeDirectlyDamage(500);
             Kill(*f.near, *f.hero);
             EXPECT_FLOAT_EQ(Lost(beside), 400);
             EXPECT_FLOAT_EQ(Lost(*f.ally), 400);
             EXPECT_FLOAT_EQ(Lost(away), 500);
         }},
        {CommanderID::SpearA, "<PassiveSkillSpearA/>", 10,
         [this](Field& f) {
             Kill(*f.hero, *f.near);
             Kill(*f.hero, *f.far);
             // Two kills give two stacks of 0.1, which is already the cap of 0.2: 10 x 1.2 = 12.
             EXPECT_FLOAT_EQ(f.hero->StatV2()[StatID::Attack], 12);
             RunFor(3);
             Kill(*f.hero, *f.behind); // At the cap: no stack, but the stacks last longer.
             EXPECT_FLOAT_EQ(f.hero->StatV2()[StatID::Attack], 12);
             // Now 6 s after the first kills, when their 5 s would be over. The third kill, at 3
             // s, moved the end to 8 s, so the stacks hold here and are gone at 8.1 s.
             RunFor(3);
             EXPECT_FLOAT_EQ(f.hero->StatV2()[StatID::Attack], 12);
             RunFor(2.1);
             EXPECT_FLOAT_EQ(f.hero->StatV2()[StatID::Attack], 10);
             // Perseverance follows the health both ways.
             f.hero->TakeDirectlyDamage(600);
             // 400 of 1000 left is under the half that the table asks for, so 4 x 1.5 = 6. The
             // heal of 300 brings it to 700 and both effects must go.
             EXPECT_FLOAT_EQ(f.hero->StatV2()[StatID::MoveSpeed], 6);
             EXPECT_TRUE(f.hero->PassiveSkill()->GetIgnoreAttackAffect());
             f.hero->BonusHealth(300);
             EXPECT_FLOAT_EQ(f.hero->StatV2()[StatID::MoveSpeed], 4);
             EXPECT_FALSE(f.hero->PassiveSkill()->GetIgnoreAttackAffect());
         }},
        {CommanderID::SpearB, "<PassiveSkillSpearB/>", 10,
         [](Field& f) {
             // A sure chance strikes again and again, but the chain ends.
             Strike(*f.hero, *f.near, 10);
             // The blow of 10, then 20 extra ones of attack 10 x scale 1, make 210. The chance is
             // 1, so luck cannot end the chain; this pins the limit of 20 that does.
             EXPECT_FLOAT_EQ(Lost(*f.near), 10 + 20 * 10);
             // This hero has no active component, so the notice that a skill was cast is given by
             // hand. The cast to a reference throws if the passive is of another type.
             dynamic_cast<PassiveSkillSpearB&>(*f.hero->PassiveSkill()).OnActiveSkillCasted();
             EXPECT_FLOAT_EQ(f.hero->StatV2()[StatID::Attack], 15);
         }},
        {CommanderID::SpearC, "<ActiveSkillSpearC/><PassiveSkillSpearC/>", 10,
         [this, buffs](Field& f) {
             f.hero->TakeDirectlyDamage(500);
             Strike(*f.hero, *f.near, 100);
             EXPECT_FLOAT_EQ(Lost(*f.hero), 500); // Not raging: no heal.
             Cast(*f.hero);
             Strike(*f.hero, *f.near, 100);
             // The same blow heals once the buff of the active skill is on: half of the 100 dealt,
             // so 500 lost becomes 450.
             EXPECT_FLOAT_EQ(Lost(*f.hero), 450);
             for (TestSoldier* victim : {f.near, f.far, f.behind, &Foe({-15, 0, 4})})
                 Kill(*f.hero, *victim);
             // Four kills leave three buffs. The table has no maximum for SpearC, so the limit of
             // 3 is the skill's own. No time passes between the kills, so none of them has run
             // out.
             EXPECT_EQ(buffs(*f.hero, StatID::CritDamage), 3);
         }},
        {CommanderID::SpearD, "<ActiveSkillSpearD/><PassiveSkillSpearD/>", 10,
         [this, buffs](Field& f) {
             // Both buffs are present before anything has happened on the field, and only once
             // each.
             EXPECT_EQ(buffs(*f.hero, StatID::CritRate), 1);
             EXPECT_EQ(buffs(*f.hero, StatID::CritDamage), 1);
             Cast(*f.hero);
             EXPECT_FLOAT_EQ(Lost(*f.far), 20 + 10); // The thunder, then the passive's stunning blow.
         }},
        {CommanderID::SwordA, "<PassiveSkillSwordA/>", 10,
         [this, buffs](Field& f) {
             f.hero->TakeDirectlyDamage(600);
             f.hero->BonusHealth(300);
             // Health goes to 400, up to 700 and down to 400 again, so it falls below half twice
             // in one wave. The second fall must add nothing.
             f.hero->TakeDirectlyDamage(300);
             EXPECT_EQ(buffs(*f.hero, StatID::CritRate), 1); // Once a wave.
             attack.waveEnd();
             // The wave's end allows the buff again, but it takes a new loss of health to set it
             // off. The first buff stays, which makes two.
             f.hero->TakeDirectlyDamage(10);
             EXPECT_EQ(buffs(*f.hero, StatID::CritRate), 2);
             for (TestSoldier* victim : {f.near, f.far, f.behind, &Foe({-15, 0, 4}), &Foe({-15, 0, 5})})
                 Kill(*f.hero, *victim);
             // 0.35 / 0.1 is 3.5, rounded up to 4, so the fifth kill adds nothing. For SwordA the
             // column attack_bonus feeds AttackSpeed, not Attack.
             EXPECT_FLOAT_EQ(f.hero->StatV2()[StatID::AttackSpeed], 1.4f); // 0.35 / 0.1 gives 4 stacks.
             RunFor(5.1);
             EXPECT_FLOAT_EQ(f.hero->StatV2()[StatID::AttackSpeed], 1);
         }},
        {CommanderID::SwordB, "<PassiveSkillSwordB/>", 10,
         [buffs](Field& f) {
             EXPECT_EQ(buffs(*f.hero, StatID::CritDamage), 1);
             SkillCaster& rage = *f.hero->skillCaster();
             Strike(*f.near, *f.hero, 10);
             // Measured before the dodge is added, so the case does not depend on the usual gain.
             // The dodged hit then brings that same gain plus the bonus of 7.
             const int perHit = rage.RagePoint(); // What any hit taken gives.
             f.hero->Intrinsic().Dodge().AddDodge(1, 10);
             Strike(*f.near, *f.hero, 10);
             EXPECT_EQ(rage.RagePoint(), 2 * perHit + 7); // 7.9, truncated
         }},
        {CommanderID::SwordC, "<PassiveSkillSwordC/>", 10,
         [](Field& f) {
             // The stacks come from hits the commander takes, so the raider is the attacker here.
             Strike(*f.near, *f.hero, 10);
             EXPECT_FLOAT_EQ(f.hero->StatV2()[StatID::Attack], 10); // Only critical hits count.
             for (int i = 0; i < 3; ++i)
                 Strike(*f.near, *f.hero, 10, true);
             EXPECT_FLOAT_EQ(f.hero->StatV2()[StatID::Attack], 12); // 2.9 stacks, truncated
             f.hero->TakeDirectlyDamage(500);
             // Noted after all the damage and right before the kill, so only the kill's heal, a
             // tenth of 1000, lies between the two readings.
             const float lost = Lost(*f.hero);
             Kill(*f.hero, *f.far);
             EXPECT_FLOAT_EQ(Lost(*f.hero), lost - 100);
         }},
        {CommanderID::SwordD, "<PassiveSkillSwordD/>", 10,
         [](Field& f) {
             TroopPassiveSkill& passive = *f.hero->PassiveSkill();
             f.near->TakeDirectlyDamage(500);
             // The bonus is for victims in good health: 500 of 1000 still counts as it meets the
             // threshold exactly, while 499 does not.
             EXPECT_FLOAT_EQ(passive.GetBonusActiveDamagePercent(*f.near), 0.5f); // At the threshold.
             EXPECT_FLOAT_EQ(passive.GetBonusCritRate(*f.near), 0.2f);
             f.near->TakeDirectlyDamage(1);
             EXPECT_FLOAT_EQ(passive.GetBonusActiveDamagePercent(*f.near), 0);
             EXPECT_FLOAT_EQ(passive.GetBonusCritRate(*f.near), 0);
             for (TestSoldier* victim : {f.near, f.far, f.behind})
                 Kill(*f.hero, *victim);
             // Three kills, but the cap of 0.2 allows two stacks of 0.1.
             EXPECT_FLOAT_EQ(f.hero->StatV2()[StatID::AttackSpeed], 1.2f);
         }},
        {CommanderID::SwordSA, "<PassiveSkillSwordSA/>", 20,
         [](Field& f) {
             // Calls the follow-up directly, without a normal attack before it, so the losses
             // below come from the follow-ups alone.
             dynamic_cast<AttackFollowUp&>(*f.hero->PassiveSkill()).OnPerformAttack(*f.near);
             EXPECT_FLOAT_EQ(Lost(*f.near), 10 + 10); // The extra blow, then the wind sword.
             EXPECT_FLOAT_EQ(f.near->StatV2()[StatID::Attack], 5);
             // The band is 6 cells of 5/3 m long, which is 10 m, and lies ahead of the hero, so
             // the raider behind is spared.
             EXPECT_FLOAT_EQ(Lost(*f.far), 10); // 8 m ahead, within the 10 m band.
             EXPECT_FLOAT_EQ(Lost(*f.behind), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.id));
        Field f{};
        f.hero = &Hero(c.id, c.components, c.level, 100);
        f.near = &Foe({-15, 0, 2});
        f.far = &Foe({-15, 0, 8});
        f.behind = &Foe({-15, 0, -4});
        f.ally = &Ally({-12.5f, 0, 0});
        c.run(f);
        ClearField();
    }
}

// Brings together three kinds of state that could outlive a life: buffs given at the start, stacks
// earned by kills, and a buff waiting for the wave's end. Each is given to its own hero, and all
// three are revived before anything is checked.
TEST_F(MeleeSkillTest, ARevivedCommanderStartsItsSkillsAfreshAndNothingDoubles) {
    const auto buffs = [](Troop& troop, StatID id) { return std::ssize(troop.StatV2().GetStat(id).RuntimeBuffs()); };
    TestSoldier& spear = Hero(CommanderID::SpearD, "<PassiveSkillSpearD/>", 10);
    TestSoldier& sword = Hero(CommanderID::SwordA, "<PassiveSkillSwordA/>", 10);
    TestSoldier& giant = Hero(CommanderID::ShieldC, "<ActiveSkillShieldC/>");
    TestSoldier& foe = Foe({-15, 0, 2});
    Cast(giant);
    ASSERT_TRUE(giant.IsActiveSkillBuffing());
    Kill(sword, foe);
    for (TestSoldier* hero : {&spear, &sword, &giant})
        Revive(*hero, defenders);
    // The passive starts again with the new life. Two buffs here would mean that those of the last
    // life were kept beside the new ones.
    EXPECT_EQ(buffs(spear, StatID::CritRate), 1);
    EXPECT_EQ(buffs(spear, StatID::CritDamage), 1);
    EXPECT_FLOAT_EQ(sword.StatV2()[StatID::AttackSpeed], 1); // The kill's stack belonged to the last life.
    EXPECT_FALSE(giant.IsActiveSkillBuffing());
    EXPECT_FLOAT_EQ(giant.StatV2()[StatID::Attack], 10);
    // One wave-end listener a life: the low-health buff comes again once, and the giant shrinks once.
    Cast(giant);
    sword.TakeDirectlyDamage(600);
    // Both heroes hang on this one signal: it ends the giant's buff and lets the sword's
    // low-health buff come again. The sword has its first buff of this life by now, so the small
    // hit after it brings the count to 2.
    attack.waveEnd();
    sword.TakeDirectlyDamage(10);
    EXPECT_EQ(buffs(sword, StatID::CritRate), 2);
    EXPECT_FALSE(giant.IsActiveSkillBuffing());
    EXPECT_FLOAT_EQ(giant.StatV2()[StatID::Attack], 10);
    log.TakeErrors(); // This fight has no table of knocks.
}

// The effect loops and so never ends by itself; the count can drop to zero only if something stops
// it. That makes a trail left behind by its fallen owner visible.
TEST_F(MeleeSkillTest, ACommanderFelledWhileItsSweepTravelsTakesTheTravellingEffectAlong) {
    Content::Put("effects/test/Trail.xml", "<node><Poolable/><ParticleSystem looping='true' rate='5'/></node>");
    loader.GetAsset("effects/test/Trail");
    Step();
    const auto playing = [] { return PlayingEffects().size(); };
    // The single quotes are part of the string, so Format can put it straight behind the
    // attribute's equals sign.
    constexpr char Trail[] = R"('{"template": "effects/test/Trail", "playType": "Loop"}')";
    const std::pair<CommanderID, std::string> cases[] = {
        {CommanderID::ShieldD, Format("<ActiveSkillShieldD shadowTravelVFX={0}/>", Trail)},
        {CommanderID::SpearB, Format("<ActiveSkillSpearB travelVFX={0}/>", Trail)},
    };
    for (const auto& [id, component] : cases) {
        SCOPED_TRACE(EnumName(id));
        TestSoldier& hero = Hero(id, component);
        // Started directly instead of through Cast, which would run the cast to its end; the
        // commander has to fall while the sweep is still under way.
        ASSERT_TRUE(hero.StartCastSkill(nullptr));
        // Stops at the first frame in which the trail plays. The limit of 240 frames turns a trail
        // that never appears into a failed check instead of an endless loop.
        for (int frame = 0; frame < 240 && playing() == 0; ++frame)
            Step();
        ASSERT_EQ(playing(), 1u) << "the sweep travels";
        hero.TakeDamageFrom(AttackHelper::CreateForceDeadAttack());
        // The window is narrow on purpose: long enough for the commander to reach the pool, yet
        // shorter than ShieldD's sweep, so the trail cannot have vanished just because the sweep
        // was over.
        RunFor(1.05); // The fallen go to the pool a second after; ShieldD's sweep lasts 1.2 s.
        // Makes sure the commander has really left the field; without that, the count below would
        // say nothing about the return to the pool.
        ASSERT_FALSE(hero.node().activeSelf());
        EXPECT_EQ(playing(), 0u);
        ClearField();
    }
}

} // namespace
} // namespace ostrabay
