/*
 * Casts the bow and mage commanders' skills in small staged battles and checks damage, healing,
 * statuses, effects and passive tiers against a skill table written into the code. The fixture's
 * constructor applies that table with the passive tiers locked, then prepares the world; a test
 * opens the tiers it needs before it spawns its commander. Troops come from SpawnFrom, which files
 * them with their side and remembers their stats, so that Revive can start another life and Clear
 * can empty the field for the next case. Round numbers, such as an Attack of 100 and a Health of
 * 1000, let the tests compare exact losses.
 */
#include "battle/BattleWorldHooks.h"
#include "battle/effects/EffectHelper.h"
#include "battle/physics/ColliderHelper.h"
#include "battle/physics/LayerHelper.h"
#include "data/troops/TroopStatCSV.h"
#include "data/troops/TroopsConfig.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Node.h"
#include "foundation/pools/PoolHelper.h"
#include "troops/damage/AttackHelper.h"
#include "troops/skills/SkillFixture.h"
#include "troops/skills/bow/BowC.h"
#include "troops/skills/bow/BowD.h"
#include "troops/skills/mage/MageA.h"
#include "troops/skills/mage/MageB.h"
#include "troops/skills/mage/MageC.h"
#include "troops/skills/mage/MageD.h"
#include "troops/skills/mage/MageSA.h"
#include "troops/visual/TroopAnimator.h"

#include <gmock/gmock.h>

#include <functional>
#include <set>
#include <unordered_map>

namespace ostrabay {
namespace {

// Health of the troops unless a test asks for less. A commander's hit at scale 1 takes 100 of it,
// and a heal of 0.1 gives 100 back.
constexpr float Full = 1000;

// Every key the bow and mage skills read, at level 1; statuses last 3 s.
constexpr char Skills[] = "Commander ID,Skill Type,Skill Index (ThSkill),Key,Level 1\n"
                          "BowA,Active,0,duration,4\nBowA,Active,0,attack_speed_bonus,0.5\n"
                          "BowA,Active,0,attack_bonus,0.5\nBowA,Active,0,number_cell,3\n"
                          "BowA,Active,0,push_back_force,0\n"
                          "BowA,Passive,1,bonus_throw_rate,1\nBowA,Passive,2,crit_damage_bonus,0.5\n"
                          "BowB,Active,0,attack_scale,2\nBowB,Active,0,bleed_rate,1\nBowB,Active,0,bleed_duration,3\n"
                          "BowB,Active,0,has_bonus_1,1\nBowB,Active,0,stun_duration,3\n"
                          "BowB,Passive,1,crit_rate_bonus,0.5\n"
                          "BowC,Active,0,number_bullet,3\nBowC,Active,0,attack_scale,1\n"
                          "BowC,Active,0,push_back_rate,1\nBowC,Active,0,push_back_force,0\n"
                          "BowC,Passive,1,bonus_rate,1\nBowC,Passive,1,bonus_damage,0.5\n"
                          "BowC,Passive,2,number_cell,3\nBowC,Passive,2,bonus_damage,0.25\n"
                          "BowD,Active,0,attack_scale,1\nBowD,Active,0,number_cell,3\nBowD,Active,0,burn_duration,3\n"
                          "BowD,Passive,1,crit_rate_bonus,0.05\nBowD,Passive,1,crit_bonus_max,0.25\n"
                          "BowD,Passive,1,duration,2\nBowD,Passive,2,attack_scale,0.5\n"
                          "BowD,Passive,2,health_bellow,0.3\n"
                          "MageA,Active,0,number_cell,3\nMageA,Active,0,attack_scale,1\n"
                          "MageA,Active,0,health_bonus,0.1\n"
                          "MageA,Passive,1,crit_rate_bonus,1\nMageA,Passive,2,spawn_rate,1\n"
                          "MageB,Active,0,number_cell,3\nMageB,Active,0,attack_scale,1\n"
                          "MageB,Active,0,poision_rate,1\nMageB,Active,0,poision_duration,3\n"
                          "MageB,Passive,1,poision_rate,1\nMageB,Passive,1,poision_duration,3\n"
                          "MageB,Passive,2,attack_scale,1\n"
                          "MageC,Active,0,number_cell,3\nMageC,Active,0,attack_scale,1\n"
                          "MageC,Active,0,stun_duration,2\n"
                          "MageC,Passive,1,stun_scale,1.5\nMageC,Passive,2,duration,3\n"
                          "MageC,Passive,2,stun_rate,1\nMageC,Passive,2,stun_duration,1\n"
                          "MageD,Active,0,attack_scale,1\nMageD,Active,0,number_cell,3\n"
                          "MageD,Active,0,health_bonus,0.1\n"
                          "MageD,Passive,1,shield_percent,0.5\nMageD,Passive,2,bonus_health_rate,0.1\n"
                          "MageD,Passive,2,attack_bonus,0.5\nMageD,Passive,2,duration,3\n"
                          "MageSA,Active,0,number_cell,3\nMageSA,Active,0,attack_scale_max,2\n"
                          "MageSA,Active,0,attack_scale_min,1\nMageSA,Active,0,slow_rate,0.5\n"
                          "MageSA,Active,0,duration,3\nMageSA,Active,0,push_back_force,0\n"
                          "MageSA,Passive,1,attack_speed_bonus,0.5\nMageSA,Passive,1,crit_rate_bonus,0.5\n"
                          "MageSA,Passive,1,duration,3\n"
                          "MageSA,Passive,2,stun_rate,1\nMageSA,Passive,2,duration,2\n"
                          "MageSA,Passive,2,health_scale_threshold,0.5\n"
                          "MageSA,Passive,3,health_scale_threshold,0.5\nMageSA,Passive,3,attack_scale,1\n"
                          "MageSA,Passive,3,number_cell,3\nMageSA,Passive,3,stun_duration,2\n";

// Small battles on the flat ground west of the ramp: a bow or mage commander from its own template facing north
// at the raiders in front of it.
class BowMageSkillTest : public SkillFixture {
protected:
    // The table and the ladder go in before the world is prepared and before a troop exists.
    // Skills spawned later therefore find their values, and the projectile templates are loaded
    // before the first shot.
    BowMageSkillTest() {
        config.Troops().CommanderSkillCSV().ApplyCSV(Table("bow-mage", Skills));
        OpenTiers({});
        PrepareBattleWorld();
        for (const char* key :
             {"projectiles/Arrow", "projectiles/Bolt", "projectiles/Bomb", "projectiles/Bullet", "projectiles/Spear"})
            Loaded(key);
    }
    // Runs after the test body, so an error logged with any other beginning fails a test whose own
    // checks all passed.
    ~BowMageSkillTest() override {
        // The knock and sound tables are authored with the rest of the content; without them a hit only pushes
        // less and makes no sound.
        for (const std::string& error : log.TakeErrors())
            EXPECT_THAT(error, testing::AnyOf(testing::StartsWith("Not found TroopAttackEffectCSV"),
                                              testing::StartsWith("TroopsSoundConfig")))
                << error;
    }

    // The passive tiers open at level 1; the others stay locked.
    void OpenTiers(const std::set<int>& tiers) {
        // The ladder is built afresh on each call, so tiers opened earlier are locked again unless
        // named. {2} gives the active row plus "Passive,2,1,1" and leaves tier 1 closed.
        std::string ladder = "Skill Type,Skill Index (ThSkill),Skill Level,Commander Level\nActive,0,1,1\n";
        for (int tier : tiers)
            ladder += Format("Passive,{0},1,1\n", tier);
        config.Troops().rarityConfig._skillLevelTextAsset = Table("bow-mage-ladder", ladder);
        config.Troops().rarityConfig.RuntimeInit();
    }

    // The kind names both the template and the CommanderID, so it must be valid as each; the
    // parsed id is dereferenced without a check. The default place is 2 m south of the spot where
    // most tests put their first raider.
    Troop& Commander(const std::string& kind, Vec3 at = {-15, 0, -8}) {
        Troop& commander = SpawnFrom(*Loaded("troops/commanders/" + kind), defenders, at, 100, Full,
                                     *ParseEnum<CommanderID>(kind), {});
        commander.CommandWarpToRotation({0, 0, 1});
        return commander;
    }
    // The kind selects the template and also goes into the classification, which is how a test
    // gets a boss or an elite. A health of 1 makes a raider that dies to the first hit.
    Troop& Raider(Vec3 at, float health = Full, AttackerID kind = AttackerID::S1_MilitiaA) {
        return SpawnFrom(*Loaded("troops/raiders/" + std::string(EnumName(kind))), raiders, at, 1, health, {}, kind);
    }
    Troop& Ally(Vec3 at) { return SpawnFrom(*Loaded("troops/soldiers/SwordA"), defenders, at, 1, Full, {}, {}); }

    // Builds the stat row and the classification in code, takes a troop from the pool, places it
    // and only then sets it up. Filing it under its side is what lets Clear find it later, and the
    // entry in statOf is what Revive needs.
    Troop& SpawnFrom(Node& pattern, TestTeam& team, Vec3 at, float attackValue, float health, CommanderID commander,
                     AttackerID raider) {
        // These are the baselines the checks compare with: a slowed troop has a MoveSpeed below 4,
        // and a buffed commander has an AttackSpeed above 1.
        TroopStatRowCSV row;
        row.Attack = attackValue;
        row.Health = health;
        row.MoveSpeed = 4;
        row.AttackSpeed = 1;
        row.Accuracy = 1; // Every shot is forced to hit.
        row.AttackHouse = 10;
        TroopStatConfig unit;
        unit._classify._sideID = team.Side().sideID();
        unit._classify._commanderID = commander;
        // Both conditions are needed: a raider fails the first, and an ally, spawned with an empty
        // CommanderID, fails the second.
        unit._classify._isCommander = team.Side().sideID() == SideID::Defense && commander != CommanderID{};
        unit._classify._attackerID = raider;
        unit._classify._attackerClassID = AttackerClassID::Militia;
        unit._range._attack = 6;
        // The list owns the stat through a unique_ptr, so the raw pointer kept in statOf stays
        // good when the list grows.
        auto& stat = stats.emplace_back(std::make_unique<TroopStat>());
        stat->Setup(row, unit);
        Troop& troop = *PoolHelper::GetPoolableObject<Troop>(pattern);
        troop.node().SetPosition(at);
        troop.Setup(team, unit, *stat, animations, std::make_unique<TestBrain>());
        static_cast<TestSide&>(team.Side()).troops.push_back(&troop);
        statOf[&troop] = stat.get();
        return troop;
    }
    // A new life of the commander.
    void Revive(Troop& commander) {
        // Setup runs again on the same object with its own unit config and its first TroopStat, so
        // references held by a test remain usable across lives. The troop must have come from
        // SpawnFrom, since at() throws for one that statOf doesn't know.
        commander.node().SetActive(true);
        commander.Setup(defenders, commander.Stat(), *statOf.at(&commander), animations, std::make_unique<TestBrain>());
    }

    // Casts at the target and runs until the cast and what it threw are done.
    void Cast(Troop& commander, Troop& target) {
        // A refused cast leaves only this helper, not the test that called it; the caller carries
        // on and its later checks run without a cast. The 0.6 s at the end gives projectiles in
        // flight time to land.
        ASSERT_TRUE(commander.StartCastSkill(&target));
        FinishCast(commander);
        RunFor(0.6);
    }
    void Hurt(Troop& troop, float damage) {
        // The attack is made from a position and a damage value, with no troop passed in as the
        // attacker. Tests use it to bring a troop to an exact Health, as in 1000 - 700 = 300.
        troop.TakeDamageFrom(AttackHelper::CreateObjectAttack(troop.Position(), damage, std::nullopt));
    }
    void Clear() {
        // The defenders fall first, so no commander is left alive when the raiders die. Troops
        // that a test already killed are skipped.
        for (TestSide* side : {&defense, &attack}) {
            for (Troop* troop : side->troops)
                if (troop->IsAlive())
                    troop->TakeDamageFrom(AttackHelper::CreateForceDeadAttack());
            RunFor(0.1);
        }
        // The lists are emptied only after this last wait. From then on a further Clear no longer
        // touches these troops, and a test must spawn new ones instead of using its old
        // references.
        RunFor(2);
        attack.troops.clear();
        defense.troops.clear();
    }

    // Counts up with damage and down with healing, so a heal of 100 after a loss of 300 reads as
    // 200.
    static float Lost(const Troop& troop) { return troop.health().TotalHealth() - troop.health().RemainHealth(); }
    // Judges by the last attack received, not by a running state. A stun that has lapsed still
    // counts, and a later attack without one hides it, so it has to be asked before anything else
    // hits the troop.
    static bool Stunned(const Troop& troop) {
        const std::optional<AttackInfo>& last = troop.LastAttackReceived();
        return last && last->Effect() && last->Effect()->type() == AttackEffectType::PushBackStun &&
               last->Effect()->stunDuration() > 0;
    }

    // Keyed by address and owning nothing. When the pool hands out the same troop again, the next
    // spawn overwrites its entry.
    std::unordered_map<const Troop*, TroopStat*> statOf;
};

TEST_F(BowMageSkillTest, EachCommanderCastsTwiceWithItsSkillsOwnEffect) {
    struct Field {
        Troop& commander;
        Troop& target; // 2 m ahead.
        Troop& behind; // 4 m ahead, on the same line.
        Troop& aside;  // Beside the target.
        Troop& ally;   // Wounded, 1 m ahead.
    };
    // The predicate runs right after Cast returns, while the statuses still last; the effect text
    // is used only in the failure message.
    struct Case {
        std::string kind;
        std::string effect;
        std::function<bool(const Field&)> seen;
    };
    const Case cases[] = {
        {"BowA", "bombs and a faster, harder attack",
         [](const Field& f) {
             return f.commander.IsActiveSkillBuffing() && f.commander.StatV2()[StatID::AttackSpeed] > 1;
         }},
        {"BowB", "a spear that bleeds the whole line",
         [](const Field& f) {
             return f.target.Intrinsic().Bleed().HealthBonusNerf() > 0 &&
                    f.behind.Intrinsic().Bleed().HealthBonusNerf() > 0;
         }},
        {"BowC", "bullets that knock the target back",
         [](const Field& f) {
             return f.target.LastAttackReceived() && f.target.LastAttackReceived()->Effect() &&
                    f.target.LastAttackReceived()->Effect()->type() == AttackEffectType::PushBackStun;
         }},
        {"BowD", "a firework that sets the target and those beside it alight",
         [](const Field& f) { return f.target.Intrinsic().IsBurning() && f.aside.Intrinsic().IsBurning(); }},
        {"MageA", "a storm that strikes the line and heals the ally once",
         [](const Field& f) { return Lost(f.behind) > 0 && Lost(f.ally) == 200; }},
        {"MageB", "a snake that poisons the line",
         [](const Field& f) { return f.target.Intrinsic().IsPoisioning() && f.behind.Intrinsic().IsPoisioning(); }},
        {"MageC", "frost that stuns those near",
         [](const Field& f) { return Stunned(f.target) && Stunned(f.aside) && Lost(f.behind) == 0; }},
        {"MageD", "a wave that strikes ahead and heals the ally by a tenth",
         [](const Field& f) { return Lost(f.ally) == 200; }},
        {"MageSA", "a frost blade that slows the line",
         [](const Field& f) {
             return f.target.StatV2()[StatID::MoveSpeed] < 4 && f.behind.StatV2()[StatID::MoveSpeed] < 4;
         }},
    };
    for (const Case& c : cases) {
        Troop& commander = Commander(c.kind);
        // The troops start at the origin because the loop below puts them in their places before
        // the first cast as well as the second.
        const Field field{commander, Raider({}), Raider({}), Raider({}), Ally({})};
        for (int cast = 1; cast <= 2; ++cast) {
            // Back to their places: the knocks of the first cast moved them.
            for (const auto& [troop, at] : {std::pair<Troop*, Vec3>{&field.target, {-15, 0, -6}},
                                            {&field.behind, {-15, 0, -4}},
                                            {&field.aside, {-14, 0, -6}},
                                            {&field.ally, {-16, 0, -7}}})
                troop->node().SetPosition(at);
            // Brings the ally's wound to 300 whatever the last cast healed. A single heal of 0.1 x
            // 1000 then leaves exactly 200, while a second heal in the same cast would leave 100.
            Hurt(field.ally, 300 - Lost(field.ally));
            // The target isn't healed between casts, so the second one must be measured against
            // the loss left by the first.
            const float before = Lost(field.target);
            Cast(commander, field.target);
            EXPECT_GT(Lost(field.target), before) << c.kind << " cast " << cast;
            EXPECT_TRUE(c.seen(field)) << c.kind << " cast " << cast << ": " << c.effect;
            EXPECT_FALSE(commander.IsActiveSkillCasting()) << c.kind;
            // The longest duration in the table is BowA's 4 s, so 5 s outlasts it and the second
            // cast starts without help from the first.
            RunFor(5); // Every status of the cast lapses.
        }
        Clear();
    }
}

// With the shipped effects: whatever a cast plays is gone once the cast and its sweep are over, so a looping
// travelling effect must be stopped and every other one must end by itself.
TEST_F(BowMageSkillTest, EveryEffectOfACastLeavesTheFieldOnceItIsOver) {
    // Returns names instead of nodes so that a failure tells which effects were left over.
    const auto playing = [] {
        std::vector<std::string> names;
        for (const Node* effect : PlayingEffects())
            names.push_back(effect->name());
        return names;
    };
    for (const char* kind : {"BowA", "BowB", "BowC", "BowD", "MageA", "MageB", "MageC", "MageD", "MageSA"}) {
        Troop& commander = Commander(kind);
        Troop& target = Raider({-15, 0, -6});
        Raider({-15, 0, -4});
        Raider({-14, 0, -6});
        Step(2); // The skill's effects load.
        ASSERT_TRUE(commander.StartCastSkill(&target)) << kind;
        size_t most = 0;
        // Runs for at most 60 x 0.05 = 3 s. It goes on while nothing has been seen playing, even
        // if the cast is already over, and after that until the cast ends.
        for (int frame = 0; frame < 60 && (most == 0 || commander.IsActiveSkillCasting()); ++frame) {
            RunFor(0.05);
            // The peak is kept because an effect may already have ended by the last sample; a
            // count taken only at the end could read zero for a cast that did play something.
            most = std::max(most, playing().size());
        }
        EXPECT_GT(most, 0u) << kind << " played nothing";
        RunFor(6);
        EXPECT_THAT(playing(), testing::IsEmpty()) << kind;
        Clear();
    }
}

TEST_F(BowMageSkillTest, TheBulletStormLastsAQuarterSecondAShotFromTheMiddleOfItsAnimation) {
    Troop& gunner = Commander("BowC");
    Troop& far = Raider({-15, 0, 10}); // Beyond the attack range: the shots are skipped, the timing kept.
    // Serves as the key under which the callback is registered, so that RemoveAll can take off
    // exactly this one.
    Node& listener = Node::Create("Listener");
    // If the event never fires, the value stays at -1 and the measured span comes out too long for
    // the timing check.
    float midAt = -1;
    gunner.Animator()->events.skillMid.Add(&listener, [&] { midAt = Time::time(); });
    ASSERT_TRUE(gunner.StartCastSkill(&far));
    FinishCast(gunner);
    // FinishCast returns when the cast ends, so the span runs from the middle event to that end:
    // three bullets, each with its delay, although the target is out of reach.
    EXPECT_NEAR(Time::time() - midAt, 3 * ActiveSkillBowC::BulletDelay, 0.05f);
    RunFor(1);
    EXPECT_EQ(Lost(far), 0);
    // The callback holds a reference to the local midAt, so it must be off the animator before the
    // test returns.
    gunner.Animator()->events.skillMid.RemoveAll(&listener);
    Clear();
}

TEST_F(BowMageSkillTest, TheFrostStrikesHardestOnItsLine) {
    struct Case {
        float distance, radius, expected;
    };
    // The scale falls evenly from 2 on the line to 1 at the radius: 1.25 m of 2.5 m is halfway,
    // which gives 2 - 0.5 x (2 - 1) = 1.5. At 4 m it stays at the minimum instead of falling
    // further, and a radius of 0 gives the maximum without a division by zero.
    for (const Case& c :
         {Case{0, 2.5f, 2}, Case{1.25f, 2.5f, 1.5f}, Case{2.5f, 2.5f, 1}, Case{4, 2.5f, 1}, Case{1, 0, 2}})
        EXPECT_FLOAT_EQ(ActiveSkillMageSA::AttackScaleAt(c.distance, c.radius, 2, 1), c.expected) << c.distance;
}

TEST_F(BowMageSkillTest, TheBowPassivesSharpenCriticalsAndAddDamage) {
    OpenTiers({1, 2});
    // BowA's second tier and BowB's first raise the critical chance for the battle.
    for (const std::string kind : {"BowA", "BowB"}) {
        Troop& commander = Commander(kind);
        // Counting the buffs shows what a revival does to them: two would mean that the new life
        // stacked another on top, and none that the bonus was lost.
        EXPECT_EQ(commander.StatV2().GetStat(StatID::CritRate).RuntimeBuffs().size(), 1u) << kind;
        Revive(commander);
        EXPECT_EQ(commander.StatV2().GetStat(StatID::CritRate).RuntimeBuffs().size(), 1u) << kind << " revived";
        Clear();
    }
    // BowC: the first tier's chance wins over the range bonus of the second whenever it is open.
    Troop& gunner = Commander("BowC");
    Troop& near = Raider({-15, 0, -6});
    Troop& far = Raider({-15, 0, 0});
    auto& bowC = dynamic_cast<PassiveSkillBowC&>(*gunner.PassiveSkill());
    // With a bonus_rate of 1 the first tier's chance always succeeds, so both raiders rate its 0.5
    // and not the 0.25 of the second tier, whatever their distance.
    EXPECT_FLOAT_EQ(bowC.GetBonusActiveDamagePercent(near), 0.5f);
    EXPECT_FLOAT_EQ(bowC.GetBonusActiveDamagePercent(far), 0.5f);
    Clear();
    OpenTiers({2});
    // Standing at z = 0 makes a raider's z its distance from the gunner, so the boundary can be
    // tested directly.
    Troop& rangedGunner = Commander("BowC", {-15, 0, 0});
    const float range = 3 * Constant::cellHalfSizeXZ;
    auto& ranged = dynamic_cast<PassiveSkillBowC&>(*rangedGunner.PassiveSkill());
    // The bonus needs a distance strictly greater than the range: exactly at it there is none, and
    // 0.1 m further the full 0.25 applies.
    EXPECT_FLOAT_EQ(ranged.GetBonusActiveDamagePercent(Raider({-15, 0, range})), 0) << "at the range";
    EXPECT_FLOAT_EQ(ranged.GetBonusActiveDamagePercent(Raider({-15, 0, range + 0.1f})), 0.25f) << "beyond";
    Clear();
    // BowD's second tier: the wounded at or below 30 % take more.
    OpenTiers({1, 2});
    Troop& archer = Commander("BowD");
    auto& bowD = dynamic_cast<PassiveSkillBowD&>(*archer.PassiveSkill());
    Troop& wounded = Raider({-15, 0, -6});
    // Leaves 300 of 1000, exactly the 0.3 of health_bellow, which still counts as wounded. The
    // second raider loses 699 and keeps 301, just above it.
    Hurt(wounded, 700);
    EXPECT_FLOAT_EQ(bowD.GetBonusActiveDamagePercent(wounded), 0.5f) << "at exactly 30 %";
    Troop& healthy = Raider({-14, 0, -6});
    Hurt(healthy, 699);
    EXPECT_FLOAT_EQ(bowD.GetBonusActiveDamagePercent(healthy), 0);
    Clear();
}

TEST_F(BowMageSkillTest, TheFireworkArchersCriticalsStackFiveTimesPerKillAndVanishTogether) {
    OpenTiers({1});
    Troop& archer = Commander("BowD");
    auto& passive = dynamic_cast<PassiveSkillBowD&>(*archer.PassiveSkill());
    // Seven kills go past the cap on purpose: at 0.05 a kill, the maximum of 0.25 is reached after
    // five. No time passes between them, so the stacks all date from the same moment.
    for (int kill = 0; kill < 7; ++kill) {
        Troop& victim = Raider({-15, 0, -6}, 1);
        victim.TakeDamageFrom(AttackHelper::CreateNormalAttack(archer, victim));
        ASSERT_TRUE(victim.IsDead());
    }
    EXPECT_EQ(passive.CritStacks(), 5);
    // The stacks last 2 s. At 1.9 s all five remain and at 2.2 s none does, so they end together
    // and not one by one.
    RunFor(1.9);
    EXPECT_EQ(passive.CritStacks(), 5);
    RunFor(0.3);
    EXPECT_EQ(passive.CritStacks(), 0);
    Clear();
}

TEST_F(BowMageSkillTest, OnlyTheBigStormsKillsStartAMiniStorm) {
    OpenTiers({1, 2});
    Troop& mage = Commander("MageA");
    // Beside the storm's path, 3.5 m out: beyond the big storm's 2.5 m, within the mini storm's 4.2 m.
    const float aside = -15 + 3.5f;
    Troop& doomed = Raider({-15, 0, -6}, 1);   // The big storm kills it at once.
    Troop& felled = Raider({aside, 0, -4}, 1); // The mini storm kills it: no further storm.
    // Stands 3.5 m to the other side of the path, out of the big storm's reach, so that its loss
    // comes from mini storms alone.
    Troop& witness = Raider({-15 - 3.5f, 0, 0});
    Cast(mage, doomed);
    RunFor(1.5);
    EXPECT_TRUE(doomed.IsDead());
    EXPECT_TRUE(felled.IsDead());
    // The mini storm's hits are critical too (tier 1 at 1), with no CritDamage: Attack x 1.3.
    EXPECT_FLOAT_EQ(Lost(witness), 130) << "one mini storm";
    // A kill by a normal attack, in a later frame, starts none.
    Troop& shot = Raider({-15, 0, -6}, 1);
    // Stands where the felled raider stood, within a mini storm's reach, so a loss of 0 means that
    // none started.
    Troop& witness2 = Raider({aside, 0, -4});
    shot.TakeDamageFrom(AttackHelper::CreateNormalAttack(mage, shot));
    ASSERT_TRUE(shot.IsDead());
    RunFor(1.5);
    EXPECT_EQ(Lost(witness2), 0);
    Clear();
}

TEST_F(BowMageSkillTest, TheMagePassivesDoWhatTheirTiersSay) {
    OpenTiers({1, 2});
    // MageB: every hit may poison; each bite strikes twice.
    {
        Troop& mage = Commander("MageB");
        Troop& victim = Raider({-15, 0, -6});
        // With a poision_rate of 1 the chance is certain, so one normal attack is enough to prove
        // the passive.
        victim.TakeDamageFrom(AttackHelper::CreateNormalAttack(mage, victim));
        EXPECT_TRUE(victim.Intrinsic().IsPoisioning());
        Troop& bitten = Raider({-15, 0, -4});
        auto& passive = dynamic_cast<PassiveSkillMageB&>(*mage.PassiveSkill());
        // Calls the passive's hook without a cast, so the bite itself deals nothing here. The 100
        // lost is the second strike alone: Attack 100 at a scale of 1.
        passive.OnSnakeAttackCastedOn(bitten, false);
        EXPECT_FLOAT_EQ(Lost(bitten), 100);
        Clear();
    }
    // MageC: a stun of 2 s lasts 1.5 times as long, and the echo buffs for its duration.
    {
        Troop& mage = Commander("MageC");
        Troop& near = Raider({-15, 0, -6});
        Cast(mage, near);
        ASSERT_TRUE(Stunned(near));
        EXPECT_FLOAT_EQ(near.LastAttackReceived()->Effect()->stunDuration(), 3);
        EXPECT_TRUE(mage.IsActiveSkillBuffing()) << "the echo";
        // The echo lasts 3 s and Cast has already used up part of that, so another 3 s is sure to
        // pass its end.
        RunFor(3);
        EXPECT_FALSE(mage.IsActiveSkillBuffing());
        Clear();
    }
    // MageD: allies in the wave get a one-hit shield; the mage is healed and strengthened.
    {
        Troop& mage = Commander("MageD");
        Troop& ally = Ally({-15, 0, -6});
        Troop& enemy = Raider({-14, 0, -6});
        // The mage has to be wounded first, or the heal would not show. It loses 500 and regains
        // 0.1 x 1000 = 100, which leaves 400; its Attack becomes 100 x 1.5 = 150 while the 3 s
        // buff runs.
        Hurt(mage, 500);
        Cast(mage, enemy);
        ASSERT_EQ(ally.Intrinsic().Shield().Shields().size(), 1u);
        EXPECT_EQ(ally.Intrinsic().Shield().Shields()[0]->TimesLeft(), 1);
        // The enemy stands 1 m from the shielded ally, so it is the side and not the distance that
        // decides.
        EXPECT_TRUE(enemy.Intrinsic().Shield().Shields().empty());
        EXPECT_FLOAT_EQ(Lost(mage), 400) << "healed by a tenth of its Health";
        EXPECT_FLOAT_EQ(mage.StatV2()[StatID::Attack], 150);
        Clear();
    }
}

TEST_F(BowMageSkillTest, PermafrostBurstsOnceALifeAndSparesBossesButNotElites) {
    OpenTiers({3});
    Troop& mage = Commander("MageSA");
    Troop& raider = Raider({-15, 0, -6});
    // The boss stands closer to the mage than the raider does, about 1.4 m against 2 m, so its
    // lack of damage can't be put down to distance.
    Troop& boss = Raider({-16, 0, -7}, Full, AttackerID::B1_DualWielderA);
    Troop& elite = Raider({-14, 0, -7}, Full, AttackerID::E1_BruteA);
    // Leaves the mage at 600 of 1000, above the threshold of 0.5. The next 100 brings it to
    // exactly half, which is already enough for the burst.
    Hurt(mage, 400);
    EXPECT_EQ(Lost(raider), 0) << "above the threshold";
    Hurt(mage, 100);
    EXPECT_FLOAT_EQ(Lost(raider), 100);
    EXPECT_FLOAT_EQ(Lost(elite), 100);
    EXPECT_EQ(Lost(boss), 0);
    EXPECT_TRUE(Stunned(raider));
    // Raises the mage from 500 to 900, and the next 400 takes it down to 500 again. The threshold
    // is crossed a second time in the same life, yet no second burst follows.
    mage.BonusHealth(400);
    Hurt(mage, 400);
    EXPECT_FLOAT_EQ(Lost(raider), 100) << "once a life";
    Revive(mage);
    // From the full 1000 of the new life this leaves 400, under the threshold. One more burst adds
    // 100 to the raider's earlier loss, which makes 200.
    Hurt(mage, 600);
    EXPECT_FLOAT_EQ(Lost(raider), 200) << "armed again in the next life";
    Clear();
}

} // namespace
} // namespace ostrabay
