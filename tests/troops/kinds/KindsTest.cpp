/*
 * Runs the troop kinds from their real templates and checks what sets each apart: its component,
 * whom its blow reaches, what it throws, and how its skills change its attack. The fixture
 * supplies skill tables and spawns troops with round numbers, mostly on a small test brain, so
 * that a test orders each attack itself and reads the health lost. Hooks in Shared<TroopWorld>
 * stand for the battle and must be put back after use. Tests that loop over cases kill their
 * troops and empty both sides' lists between cases. The last tests check the scans that pick
 * enemies and areas.
 */
#include "battle/BattleWorldHooks.h"
#include "battle/areas/GatherArea.h"
#include "battle/island/House.h"
#include "battle/island/Island.h"
#include "battle/physics/ColliderHelper.h"
#include "battle/physics/LayerHelper.h"
#include "battle/projectiles/Mine.h"
#include "battle/projectiles/Projectile.h"
#include "battle/projectiles/Torch.h"
#include "data/ids/AttackerID.h"
#include "data/troops/TroopStatCSV.h"
#include "data/troops/TroopsAssetConfig.h"
#include "data/troops/TroopsConfig.h"
#include "engine/core/Serialize.h"
#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "foundation/pools/PoolHelper.h"
#include "troops/TroopFixture.h"
#include "troops/brains/defender/DefenderBrain.h"
#include "troops/brains/defender/DefenderRun.h"
#include "troops/brains/raider/AttackerBrain.h"
#include "troops/damage/AttackHelper.h"
#include "troops/fsm/TroopWorld.h"
#include "troops/kinds/AttackerKinds.h"
#include "troops/kinds/DefenderKinds.h"
#include "troops/scan/ScanHelper.h"
#include "troops/skills/SkillFixture.h"
#include "troops/skills/raiders/ActiveSkillS1_InfantryA.h"
#include "troops/troop/Attacker.h"
#include "troops/troop/Defender.h"
#include "troops/visual/TroopAnimator.h"

#include <gmock/gmock.h>

#include <typeinfo>

namespace ostrabay {
namespace {

using testing::HasSubstr;

constexpr float Full = 1000; // The victims' health: no test's blows kill them.

class KindsTest : public SkillFixture {
protected:
    KindsTest() {
        // The numbers of the skills whose buffs change a kind's attack, all open from level 1.
        TroopsConfig& troops = config.Troops();
        // The zero bonuses keep the passives from blurring the damage the tests compare. MageC's
        // stun_rate of 1 is the opposite case: it makes the stun certain, so a single buffed shot
        // can be checked for it.
        troops.CommanderSkillCSV().ApplyCSV(Table("kinds", "Commander ID,Skill Type,Skill Index (ThSkill),Key,Level 1\n"
                                                           "SwordC,Active,0,number_cell,3\n"
                                                           "SwordC,Active,0,push_back_force,5\n"
                                                           "SwordC,Active,0,duration,3\n"
                                                           "SwordC,Active,0,attack_speed_bonus,0.5\n"
                                                           "SwordC,Passive,1,attack_bonus,0\n"
                                                           "SwordC,Passive,1,max_stack,0\n"
                                                           "SwordC,Passive,1,duration,0\n"
                                                           "SwordC,Passive,2,bonus_rate,0\n"
                                                           "BowA,Active,0,number_cell,3\n"
                                                           "BowA,Active,0,push_back_force,5\n"
                                                           "MageC,Passive,2,stun_rate,1\n"
                                                           "MageC,Passive,2,stun_duration,2\n"
                                                           "ShieldB,Passive,1,bonus_health_rate,0\n"
                                                           "ShieldB,Passive,2,dodge_rate,0\n"));
        troops.BossSkillCSV().ApplyCSV(Table("kinds-bosses",
                                             "Attacker ID,Skill Type,Skill Index (ThSkill),Key,Level 1\n"
                                             "B3_BruteA,Active,0,push_back_force,5\n"
                                             "S1_InfantryA,Active,0,attack_scale,1\n"
                                             "S1_DualWielderA,Active,0,attack_scale,1\n"));
        // One row for each skill slot, active 0 and passives 1 and 2, opens skill level 1 at
        // commander level 1. It is assigned before RuntimeInit runs on the config.
        troops.rarityConfig._skillLevelTextAsset =
            Table("kinds-ladder", "Skill Type,Skill Index (ThSkill),Skill Level,Commander Level\n"
                                  "Active,0,1,1\nPassive,1,1,1\nPassive,2,1,1\n");
        troops.rarityConfig.RuntimeInit();
        PrepareBattleWorld();
    }
    // Since this runs after every test body, each test of the fixture also fails on an unexpected
    // logged error, even if it does not look at the log itself.
    ~KindsTest() override {
        // The knock tables are authored with the rest of the tables; without them a normal hit only pushes less.
        for (const std::string& error : log.TakeErrors())
            EXPECT_THAT(error, testing::StartsWith("Not found TroopAttackEffectCSV")) << error;
    }

    const TroopsAssetConfig& Assets() const { return config.TroopAssets(); }

    // A troop of a kind from its own template, on the flat ground west of the ramp, driven by the small test brain.
    template <class T = Troop>
    T& SpawnKind(const TemplateKey& key, TestTeam& team, Vec3 at, float attackValue = 100, float health = Full,
                 AttackerID attackerID = AttackerID::S1_MilitiaA,
                 AttackerClassID attackerClass = AttackerClassID::Militia) {
        // A commander's own skills read the rows of its kind.
        const std::string name = key.ToText();
        // The text after this prefix must be a CommanderID name, because the parse result is
        // dereferenced unchecked: "troops/commanders/ShieldB" gives ShieldB. Soldier and raider
        // keys skip this and keep the current nextCommanderID.
        constexpr std::string_view commanders = "troops/commanders/";
        if (name.starts_with(commanders))
            nextCommanderID = *ParseEnum<CommanderID>(name.substr(commanders.size()));
        T& troop = SpawnFrom<T>(*Loaded(key), team, at, attackValue, health, attackerID, attackerClass);
        // Put back to SwordA so that the next spawn does not inherit this commander's identity.
        nextCommanderID = CommanderID::SwordA;
        return troop;
    }
    // The same with skills that the test drives: the kind on the rig with probe skills in place of its own.
    template <class T = Troop>
    T& SpawnSkilled(const std::string& kind, bool raider, TestTeam& team, Vec3 at, AttackerID attackerID = {},
                    const std::string& throws = "") {
        const std::string component = (raider ? "Attacker" : "Defender") + kind;
        // Builds the template text from the kind: for the raider S1_InfantryA the component is
        // AttackerS1_InfantryA and the model folder is raiders. Both skill slots point at the node
        // itself, where the probe skills sit, and "throws" adds further attributes such as
        // projectile templates.
        Node& pattern = Build(Format(R"(<use src="troops/Rig" kind="{2}" model="models/troops/{0}/{1}" {3}
            {2}.activeSkill="." {2}.passiveSkill="."><ProbeActiveSkill/><ProbePassiveSkill skillLevels="1, 1"/></use>)",
                                     raider ? "raiders" : "commanders", kind, component, throws));
        // For a defender the kind must be a CommanderID name; a raider has none, so it keeps the
        // default.
        nextCommanderID = raider ? CommanderID::SwordA : *ParseEnum<CommanderID>(kind);
        T& troop = SpawnFrom<T>(pattern, team, at, 100, Full, attackerID, AttackerClassID::Militia);
        nextCommanderID = CommanderID::SwordA;
        return troop;
    }

    // The common end of all spawns here. It fills a stat row and the classification from the
    // arguments, takes a troop from the pool, sets it up and enters it in its side's list. A
    // caller may pass its own unit settings and brain, but the classification and the area range
    // are overwritten.
    template <class T>
    T& SpawnFrom(Node& pattern, TestTeam& team, Vec3 at, float attackValue, float health, AttackerID attackerID,
                 AttackerClassID attackerClass, TroopStatConfig unit = {},
                 std::unique_ptr<Brain> brain = std::make_unique<TestBrain>()) {
        TroopStatRowCSV row;
        row.Attack = attackValue;
        row.Health = health;
        row.MoveSpeed = 4;
        row.AttackSpeed = 1;
        row.Accuracy = 1; // Every shot is forced to hit.
        row.AttackHouse = 10;
        unit._classify._sideID = team.Side().sideID();
        unit._classify._commanderID = nextCommanderID;
        unit._classify._attackerID = attackerID;
        unit._classify._attackerClassID = attackerClass;
        // Reach of an area blow in metres; the distances in the melee test are chosen around it.
        unit.attackNormalAoeRange = 2;
        // The fixture owns the stat through a pointer, so its address stays the same while more
        // troops are added and the troop can go on using it.
        auto& stat = stats.emplace_back(std::make_unique<TroopStat>());
        stat->Setup(row, unit);
        Troop& troop = *PoolHelper::GetPoolableObject<Troop>(pattern);
        troop.node().SetPosition(at);
        troop.Setup(team, unit, *stat, animations, std::move(brain));
        // Setup is not relied on for this: the troop is put in the side's list here, and the
        // looping tests clear that list by hand.
        static_cast<TestSide&>(team.Side()).troops.push_back(&troop);
        // A cast to a reference throws std::bad_cast if the template carries another component
        // than T, which ends the test at the spawn.
        return dynamic_cast<T&>(troop);
    }

    // Loads what a kind throws before it first throws it.
    void Preload(std::initializer_list<TemplateKey> keys) {
        for (const TemplateKey& key : keys)
            Loaded(key);
    }

    // Holds for troops spawned with the default health of Full; with another starting health the
    // difference would be wrong.
    static float Lost(const Troop& troop) { return Full - troop.health().RemainHealth(); }
    // Orders the blow directly with the troop's own key, so no brain has to find the target or
    // reach an attack state first.
    static void Attack(Troop& attacker, Troop& target) { attacker.RequestPerformAttack(attacker.SelfKey(), &target); }
};

TEST_F(KindsTest, EveryKindsTemplateCarriesItsOwnComponent) {
    for (AttackerID id : EnumValues<AttackerID>()) {
        const std::string& key = Assets().GetAttackerAR(id);
        ASSERT_FALSE(key.empty()) << EnumName(id);
        Node& made = Instantiate(key);
        const auto* raider = made.GetComponent<Attacker>();
        ASSERT_NE(raider, nullptr) << key;
        // The text of typeid names depends on the compiler but contains the class name, hence a
        // substring match instead of equality.
        EXPECT_THAT(typeid(*raider).name(), HasSubstr("Attacker" + std::string(EnumName(id)))) << key;
    }
    // The later infantry kinds cast once a life too, with the first one's skill.
    for (AttackerID id : {AttackerID::S1_InfantryA, AttackerID::S3_InfantryB, AttackerID::S3_HuscarlA}) {
        const auto* raider = Instantiate(Assets().GetAttackerAR(id)).GetComponent<Attacker>();
        EXPECT_NE(dynamic_cast<const ActiveSkillS1_InfantryA*>(raider->ActiveSkill()), nullptr) << EnumName(id);
    }
    // A commander's own template and that of its soldiers must both carry the component named
    // after the id.
    for (CommanderID id : EnumValues<CommanderID>())
        for (const std::string& key : {Assets().GetCommanderAR(id), Assets().GetDefenderAR(id)}) {
            ASSERT_FALSE(key.empty()) << EnumName(id);
            const auto* defender = Instantiate(key).GetComponent<Defender>();
            ASSERT_NE(defender, nullptr) << key;
            EXPECT_THAT(typeid(*defender).name(), HasSubstr("Defender" + std::string(EnumName(id)))) << key;
        }
}

TEST_F(KindsTest, AMeleeSwingHitsTheTargetAloneAndABruteSwingHitsEveryoneAroundIt) {
    struct Case {
        std::string key;
        bool neighbourHit;
    };
    // The sword commander's soldiers lack its passive skill, and only strike.
    const Case cases[] = {{"troops/raiders/S1_MilitiaA", false}, {"troops/raiders/S1_BruteA", true},
                          {"troops/raiders/BD_BruteC", true},    {"troops/raiders/S4_CyclopMeleeA", true},
                          {"troops/soldiers/SwordSA", false},    {"troops/commanders/ShieldB", false}};
    for (const Case& c : cases) {
        const bool raider = c.key.starts_with("troops/raiders");
        const TemplateKey victimKind = raider ? "troops/soldiers/SwordA" : "troops/raiders/S1_MilitiaA";
        TestTeam& victims = raider ? defenders : raiders;
        // The striker stands 1 m from its target. The neighbour is 1.41 m from the striker, inside
        // the area range of 2, while the far troop is 4.12 m from the striker and 4 m from the
        // target, so even a sweep must miss it.
        Troop& striker = SpawnKind(c.key, raider ? raiders : defenders, {-15, 0, -6});
        Troop& target = SpawnKind(victimKind, victims, {-15, 0, -5});
        Troop& beside = SpawnKind(victimKind, victims, {-14, 0, -5});
        Troop& far = SpawnKind(victimKind, victims, {-11, 0, -5});
        Attack(striker, target);
        EXPECT_GT(Lost(target), 0) << c.key;
        EXPECT_EQ(Lost(beside) > 0, c.neighbourHit) << c.key;
        EXPECT_EQ(Lost(far), 0) << c.key;
        // The dead get 2 s to finish before the lists are emptied; troops left from this case
        // could otherwise be struck in the next one, which uses the same spots.
        for (Troop* troop : {&striker, &target, &beside, &far})
            troop->TakeDamageFrom(AttackHelper::CreateForceDeadAttack());
        RunFor(2);
        attack.troops.clear();
        defense.troops.clear();
    }
}

// Counts the torches in use across all scenes. One that has gone back to the pool can still be
// found in a scene, so it is left out by its flag.
size_t TorchesOut() {
    size_t out = 0;
    for (Node* scene : Scene::all())
        for (const Torch* torch : scene->GetComponentsInChildren<Torch>())
            out += !torch->isInPool();
    return out;
}

// A cyclops strikes a house with its club at once, or hurls its own great torch; other raiders use the battle's.
TEST_F(KindsTest, ACyclopsHitsAHouseItself) {
    Preload({"projectiles/GreatTorch"});
    Island& island = Node::Create("Island").AddComponent<Island>();
    House& house = Node::Create("House").AddComponent<House>();
    house.SetTotalHealth(100);
    house.PrepareBattle(island, true);
    int battleThrows = 0;
    // The hook captures a local counter by reference, so it must be cleared before the test
    // returns.
    Shared<TroopWorld>() = {.attackHouse = [&](Attacker&, House&) { ++battleThrows; }};
    auto& melee = SpawnKind<Attacker>("troops/raiders/S4_CyclopMeleeA", raiders, {-15, 0, -6});
    auto& ranged = SpawnKind<Attacker>("troops/raiders/S4_CyclopRangeA", raiders, {-13, 0, -6});
    auto& militia = SpawnKind<Attacker>("troops/raiders/S1_MilitiaA", raiders, {-11, 0, -6});
    melee.RequestAttack(melee.SelfKey(), house);
    // One blow takes the AttackHouse value of 10 from 100. No frame has been stepped, so the club
    // does its damage within the call.
    EXPECT_FLOAT_EQ(house.RemainHealth(), 90);
    ranged.RequestAttack(ranged.SelfKey(), house);
    EXPECT_EQ(TorchesOut(), 1u);
    militia.RequestAttack(militia.SelfKey(), house);
    // A count of exactly 1 after three attacks shows that neither cyclops went through the
    // battle's hook.
    EXPECT_EQ(battleThrows, 1);
    Shared<TroopWorld>() = {};
}

// Every kind that throws something: what it throws flies to the target and hurts it.
TEST_F(KindsTest, WhatEachRangedKindThrowsReachesItsTarget) {
    Preload({"projectiles/Arrow", "projectiles/Bolt", "projectiles/Spear", "projectiles/Axe",
             "projectiles/StraightBomb", "projectiles/Mine"});
    struct Case {
        std::string kind;
        bool raider;
    };
    const Case cases[] = {
        {"S1_ArcherA", true},   {"SD_ArcherD", true}, {"S2_BruteArcherA", true}, {"S3_BruteArcherA", true},
        {"S2_ArcherA", true},   {"S3_ArcherA", true}, {"S4_AmbusherC", true},    {"S4_AmbusherD", true},
        {"S4_AmbusherE", true}, {"BowD", false},      {"MageA", false},          {"MageSA", false},
    };
    for (const Case& c : cases) {
        const TemplateKey key = c.raider ? "troops/raiders/" + c.kind : "troops/soldiers/" + c.kind;
        TestTeam& shooters = c.raider ? raiders : defenders;
        TestTeam& victims = c.raider ? defenders : raiders;
        Troop& shooter = SpawnKind(key, shooters, {-15, 0, -8});
        // The target stands 6 m off, so a shot needs some frames to arrive. That gap lets the test
        // tell damage dealt by the projectile from damage dealt by the attack order.
        Troop& target =
            SpawnKind(c.raider ? "troops/soldiers/SwordA" : "troops/raiders/S1_MilitiaA", victims, {-15, 0, -2});
        Attack(shooter, target);
        EXPECT_EQ(Lost(target), 0) << c.kind << ": the projectile deals the damage, not the swing";
        RunFor(4);
        EXPECT_GT(Lost(target), 0) << c.kind;
        for (Troop* troop : {&shooter, &target})
            troop->TakeDamageFrom(AttackHelper::CreateForceDeadAttack());
        RunFor(2);
        attack.troops.clear();
        defense.troops.clear();
    }
}

// A bow has no least range: a raider at its side is shot where it stands, and after each shot the archer steps back
// from it for its attack delay, as its kind's settings say.
TEST_F(KindsTest, AnArcherWithARaiderAtItsSideShootsItAndStepsBackAfterEachShot) {
    Preload({"projectiles/Arrow"});
    // A ranged troop refuses to fight while no arc is known, so the hook is filled with the
    // projectile's own calculation. Unlike the other tests here, this one leaves the shooting to a
    // real DefenderBrain.
    Shared<TroopWorld>().arc = [](Vec3 start, Troop& target) {
        const Projectile::ArcInfo arc = Projectile::CalculateParabolVertexEnd(start, target);
        return TroopWorld::Arc{arc.reachable, arc.vertex, arc.end};
    };
    // The settings come from the game's configuration instead of the fixture's blank ones. The
    // assertion after it stops the test early if this kind is no longer set to step back, since
    // the rest would then make no sense.
    const TroopStatConfig bow = LoadJson<TroopsConfig>("config/Troops.json").GetTroop(CommanderID::BowB).Stat();
    ASSERT_TRUE(bow.ExtraAI().backwardDuringAttackDelay());
    // SpawnFrom reads this field for the classification, and it is called directly because
    // SpawnKind offers no way to pass the unit settings and the brain.
    nextCommanderID = CommanderID::BowB;
    Troop& archer =
        SpawnFrom<Troop>(*Loaded("troops/soldiers/BowB"), defenders, {-15, 0, -5}, 100, Full, AttackerID::S1_MilitiaA,
                         AttackerClassID::Militia, bow, std::make_unique<DefenderBrain>());
    nextCommanderID = CommanderID::SwordA;
    static_cast<DefenderBrain&>(archer.brain()).OnDecisionFree(); // Never sent anywhere: it stands guard there.
    Troop& raider = SpawnKind("troops/raiders/S1_MilitiaA", raiders, {-15, 0, -4});
    const Vec3 stood = archer.Position();
    bool steppedBack = false;
    // Waits up to 4 s at 60 frames a second, and stops as soon as both a step back and a hit have
    // been seen, in either order.
    for (int frame = 0; frame < 4 * 60 && !(steppedBack && Lost(raider) > 0); ++frame) {
        Step();
        // Looked at in every frame because the sub-state passes; once seen, it stays noted.
        steppedBack |= archer.brain().InState(EState::Run, DefenderRun::Backward);
    }
    EXPECT_GT(Lost(raider), 0) << "shot at a metre";
    EXPECT_TRUE(steppedBack);
    RunFor(1);
    // Both distances are taken to the raider's present position, so a raider that has moved does
    // not by itself pass the check. What counts is that the archer's new place is at least 0.3 m
    // farther from it than its old one.
    EXPECT_GT(glm::distance(archer.Position(), raider.Position()), glm::distance(stood, raider.Position()) + 0.3f)
        << "it backed away from the raider";
    Shared<TroopWorld>() = {};
}

TEST_F(KindsTest, TheBurningAndPoisonBombsAfflictWhomTheyHit) {
    Preload({"projectiles/StraightBomb"});
    Troop& burner = SpawnKind("troops/raiders/S4_AmbusherC", raiders, {-15, 0, -8});
    Troop& poisoner = SpawnKind("troops/raiders/S4_AmbusherD", raiders, {-13, 0, -8});
    Troop& burnt = SpawnKind("troops/soldiers/SwordA", defenders, {-15, 0, -2});
    // About 14 m from the first victim, so the burning bomb cannot reach it and each troop shows
    // the effect of one bomb.
    Troop& poisoned = SpawnKind("troops/soldiers/SwordA", defenders, {-5, 0, 8});
    Attack(burner, burnt);
    RunFor(1.5);
    EXPECT_TRUE(burnt.Intrinsic().IsBurning());
    // Guards against a bomb that applies both afflictions, or the two kinds being mixed up.
    EXPECT_FALSE(burnt.Intrinsic().IsPoisioning());
    Attack(poisoner, poisoned);
    RunFor(2);
    EXPECT_TRUE(poisoned.Intrinsic().IsPoisioning());
}

// Works as TorchesOut does: mines that are back in the pool do not count.
size_t MinesOut() {
    size_t out = 0;
    for (Node* scene : Scene::all())
        for (const Mine* mine : scene->GetComponentsInChildren<Mine>())
            out += !mine->isInPool();
    return out;
}

// Mines land near the target, not on it, and burst two seconds later.
TEST_F(KindsTest, TheSecondAmbusherThrowsTwoMinesUnlessItAttacksAgainFirst) {
    Preload({"projectiles/Mine"});
    Troop& single = SpawnKind("troops/raiders/S4_AmbusherA", raiders, {-12, 0, -8});
    Troop& ambusher = SpawnKind("troops/raiders/S4_AmbusherB", raiders, {-15, 0, -8});
    Troop& target = SpawnKind("troops/soldiers/SwordA", defenders, {-15, 0, -2});
    Attack(single, target);
    RunFor(0.3);
    EXPECT_EQ(MinesOut(), 1u);
    // By now 4.3 s have passed since the throw, so the mine has burst and gone back to the pool.
    // The count must start from zero for the next part.
    RunFor(4);
    ASSERT_EQ(MinesOut(), 0u);

    Attack(ambusher, target);
    // The first mine leaves within the attack call; the second follows on its own within the next
    // 0.3 s.
    EXPECT_EQ(MinesOut(), 1u);
    RunFor(0.3);
    EXPECT_EQ(MinesOut(), 2u);
    RunFor(4); // Both burst.
    ASSERT_EQ(MinesOut(), 0u);

    Attack(ambusher, target);
    RunFor(0.1);
    // Comes after the first mine but before its partner. The new attack cancels that partner and
    // throws a full pair, so 1 + 2 = 3 mines are out instead of 4. Only 0.6 s pass in all, too
    // short for a mine to burst and spoil the count.
    Attack(ambusher, target); // Cuts the first pair short.
    RunFor(0.5);
    EXPECT_EQ(MinesOut(), 3u);
}

TEST_F(KindsTest, TheExplosiveBruteBlowsUpOnLandWithADamageThatFallsOffToItsRim) {
    struct Case {
        const char* name;
        float seaLevel;
        float atPoint, at2_5, at4_5; // Damage taken at 0, 2.5 and 4.5 m.
    };
    // The troops stand at height 0, so a sea level of -1 leaves the brute dry and one of 5 puts it
    // under water, where no one may be hurt. On land the attack of 100 gives 120 at the centre and
    // 48 at 2.5 m, which is 40 percent of it.
    const Case cases[] = {{"on land", -1, 120, 48, 0}, {"in the water", 5, 0, 0, 0}};
    for (const Case& c : cases) {
        attack.seaLevel = c.seaLevel;
        auto& brute = SpawnKind<AttackerS4_BruteA>("troops/raiders/S4_BruteA", raiders, {-15, 0, -5});
        const Vec3 at = brute.Position();
        Troop& near = SpawnKind("troops/soldiers/SwordA", defenders, at);
        Troop& middle = SpawnKind("troops/soldiers/SwordA", defenders, at + Vec3(2.5f, 0, 0));
        Troop& rim = SpawnKind("troops/soldiers/SwordA", defenders, at + Vec3(0, 0, 4.5f));
        brute.TakeDamageFrom(AttackHelper::CreateForceDeadAttack());
        // The test relays the animation event itself instead of waiting for the clip, so the fuse
        // starts at a known moment.
        brute.Animator()->events.Relay("DieEnd"); // The death clip ends; the fuse burns.
        RunFor(1.5);
        // No damage at 1.5 s and full damage at 2 s places the blast between the two.
        EXPECT_EQ(Lost(near), 0) << c.name;
        RunFor(0.5);
        EXPECT_NEAR(Lost(near), c.atPoint, 0.5f) << c.name;
        EXPECT_NEAR(Lost(middle), c.at2_5, 0.5f) << c.name;
        EXPECT_EQ(Lost(rim), c.at4_5) << c.name;
        for (Troop* troop : {&near, &middle, &rim})
            troop->TakeDamageFrom(AttackHelper::CreateForceDeadAttack());
        RunFor(2);
        attack.troops.clear();
        defense.troops.clear();
    }
}

TEST_F(KindsTest, TheShieldCommanderHitsWithWhatItsShieldsStoredUntilTheBuffEnds) {
    auto& commander = SpawnKind<DefenderShieldSA>("troops/commanders/ShieldSA", defenders, {-15, 0, -5}, 40);
    Troop& raider = SpawnKind("troops/raiders/S1_MilitiaA", raiders, {-15, 0, -4});
    // Adds 60 for 2 s to the commander's own attack of 40, which gives the 100 expected below. The
    // near-exact match on the hit also shows that the buffed blow is not raised by a critical.
    commander.BuffNormalAttackFromActiveSkill(60, 2);
    EXPECT_FLOAT_EQ(commander.BuffAttackDamage(), 100);
    Attack(commander, raider);
    EXPECT_NEAR(Lost(raider), 100, 0.01f);
    // Just past the buff's 2 s. The next blow is then measured from the health already lost, and
    // may take at most 40 × 1.5 = 60, clearly less than the buffed 100.
    RunFor(2.1);
    const float before = Lost(raider);
    Attack(commander, raider);
    EXPECT_LE(Lost(raider) - before, 40 * 1.5f + 0.01f); // Its own Attack again, a critical at most.
    EXPECT_GT(Lost(raider) - before, 0);
    EXPECT_THAT(log.lines, testing::Contains(HasSubstr("BuffNormalAttackFromActiveSkill totalReduceDamage 60")));
}

TEST_F(KindsTest, ManumitPutsTheGiantBladeInTheSwordCommandersHandWhileItBuffs) {
    Troop& commander = SpawnKind("troops/commanders/SwordC", defenders, {-15, 0, -5});
    Node* hand = commander.Animator()->GetBone("RightHand");
    Node* sword = commander.node().FindDescendant("normalWeapon");
    Node* blade = commander.node().FindDescendant("skillWeapon");
    ASSERT_TRUE(hand && sword && blade);
    // Both weapons hang from the hand bone and so follow its animation; the skill merely switches
    // which of them is active.
    EXPECT_TRUE(sword->IsChildOf(*hand));
    EXPECT_TRUE(blade->IsChildOf(*hand));
    const auto wields = [&](bool giant) {
        EXPECT_EQ(sword->activeSelf(), !giant);
        EXPECT_EQ(blade->activeSelf(), giant);
    };
    wields(false);
    // The second cast shows that the blade starts from its own size again: growth added to a size
    // left over from the first cast would not end at 3.
    for (int cast = 1; cast <= 2; ++cast) {
        SCOPED_TRACE(cast);
        ASSERT_TRUE(commander.StartCastSkill(nullptr));
        RunFor(0.5);
        wields(true);
        EXPECT_FLOAT_EQ(blade->localScale().x, 3); // Grown to the template's size each time.
        EXPECT_GT(blade->GetComponent<ModelRenderer>()->material().glow, 0);
        // That makes 3.5 s since the cast, past the duration of 3 set in the fixture's table, so
        // the sword must be back and the blade at its plain scale.
        RunFor(3);
        wields(false);
        EXPECT_FLOAT_EQ(blade->localScale().x, 1);
    }
}

TEST_F(KindsTest, AGuardianRunsOnlyToACyclopsThatSomeoneIsAfter) {
    auto& guardian = SpawnKind<AttackerS4_CyclopGuardianA>("troops/raiders/S4_CyclopGuardianA", raiders, {-15, 0, -5});
    // The cyclops needs its real id and class here, as the spawn would otherwise classify it as a
    // militia troop.
    Troop& cyclops = SpawnKind("troops/raiders/S4_CyclopMeleeA", raiders, {-12, 0, -5}, 100, Full,
                               AttackerID::S4_CyclopMeleeA, AttackerClassID::CyclopMelee);
    Troop& hunter = SpawnKind("troops/soldiers/SwordA", defenders, {-8, 0, -5});
    RunFor(0.5);
    // The cyclops is only 3 m away and has an enemy near it, yet it is not protected until it is
    // told that someone has taken it as a target.
    EXPECT_EQ(guardian.CurrentCyclopProtect(), nullptr);
    cyclops.SetAsTargetNotify(hunter);
    RunFor(0.5);
    EXPECT_EQ(guardian.CurrentCyclopProtect(), &cyclops);
}

TEST_F(KindsTest, AnInfantryCastsOnceALifeAndWaitsWhileItIsKnockedAbout) {
    auto& infantry =
        SpawnSkilled<AttackerS1_InfantryA>("S1_InfantryA", true, raiders, {-15, 0, -5}, AttackerID::S1_InfantryA);
    SpawnKind("troops/soldiers/SwordA", defenders, {-15, 0, -3});
    // An enemy already stands 2 m ahead, so this state is what holds the cast back.
    infantry.brain().TransitionTo(EState::Passive); // Knocked about: a cast now would have no animation.
    RunFor(2);
    EXPECT_EQ(Active(infantry).starts, 0);
    EXPECT_FALSE(infantry.SkillCasted()) << "the one cast is kept";
    // Leaving the state is enough: the cast that was held back now starts without any further
    // order.
    infantry.brain().TransitionTo(EState::Idle);
    RunFor(2);
    EXPECT_EQ(Active(infantry).starts, 1);
    EXPECT_TRUE(infantry.SkillCasted());
    // The probe skill does not end by itself, so the test ends the cast. The 5 s that follow then
    // show that no second one starts.
    FinishCast(infantry);
    RunFor(5);
    EXPECT_EQ(Active(infantry).starts, 1) << "once a life";
}

TEST_F(KindsTest, TheDualWielderCastsEveryFiveSecondsOffItsBoat) {
    auto& wielder = SpawnSkilled<AttackerS1_DualWielderA>("S1_DualWielderA", true, raiders, {-18, 0, -20},
                                                          AttackerID::S1_DualWielderA);
    // Its enemies stand along its way.
    for (const float z : {-18.f, -5.f, 8.f})
        SpawnKind("troops/soldiers/SwordA", defenders, {-16, 0, z});
    // Run is entered anew after the cast as well, so that the wielder is on its way again while
    // the next one comes due.
    const auto run = [&] { wielder.brain().TransitionTo(EState::Run, 0, false, Vec3{-18, 0, 20}); };
    run();
    RunFor(1);
    EXPECT_EQ(Active(wielder).starts, 0) << "still seated";
    // Reports the landing. The second of running before it brought no cast, while 0.75 s after it
    // the first one has started.
    wielder.OnRunDepartSuccessed();
    RunFor(0.75);
    EXPECT_EQ(Active(wielder).starts, 1);
    FinishCast(wielder);
    run();
    // After 3 s the wait is not over; 2.5 s more make 5.5 s, past the interval of five, and the
    // second cast has begun.
    RunFor(3);
    EXPECT_EQ(Active(wielder).starts, 1);
    RunFor(2.5);
    EXPECT_EQ(Active(wielder).starts, 2);
}

// While its active skill buffs, a kind's attack changes: a sweep, a bomb, a stunning bolt, a heavier second round.
TEST_F(KindsTest, WhileItsSkillBuffsAKindsAttackHitsHarderOrWider) {
    Preload({"projectiles/Bomb", "projectiles/Bolt"});
    struct Case {
        std::string kind;
        bool raider;
        // Left empty for the defenders, which are told apart by their kind; SpawnSkilled passes it
        // on as the troop's attacker id.
        AttackerID id;
        float wait;             // Seconds for what it threw to land.
        bool besideHit;         // A troop 2 m from the target is hit too.
        AttackEffectType knock; // What the buffed blow does to the target.
        std::string throws = "";
    };
    const Case cases[] = {
        {"SwordC", false, {}, 0, true, AttackEffectType::PushBack},
        {"BowA",
         false,
         {},
         3,
         true,
         AttackEffectType::PushBack,
         R"(DefenderBowA.arrowTemplate="projectiles/Arrow" DefenderBowA.bombTemplate="projectiles/Bomb")"},
        {"MageC",
         false,
         {},
         3,
         false,
         AttackEffectType::PushBackStun,
         R"(DefenderMageC.arrowTemplate="projectiles/Bolt")"},
        {"B3_BruteA", true, AttackerID::B3_BruteA, 0, true, AttackEffectType::PushBack},
    };
    for (const Case& c : cases) {
        Troop& attacker = SpawnSkilled(c.kind, c.raider, c.raider ? raiders : defenders, {-15, 0, -7}, c.id, c.throws);
        TestTeam& victims = c.raider ? defenders : raiders;
        const TemplateKey victimKind = c.raider ? "troops/soldiers/SwordA" : "troops/raiders/S1_MilitiaA";
        // The target stands 1.5 m in front of the attacker and the neighbour 1.5 m to the target's
        // side, so a plain blow at the target alone would leave the neighbour unhurt.
        Troop& target = SpawnKind(victimKind, victims, {-15, 0, -5.5f});
        Troop& beside = SpawnKind(victimKind, victims, {-13.5f, 0, -5.5f});
        // Switches the probe's buff on without a cast, so the attack can be ordered at once and no
        // cast animation gets in its way.
        Active(attacker).StartBuffAffect();
        Attack(attacker, target);
        RunFor(c.wait);
        EXPECT_GT(Lost(target), 0) << c.kind;
        EXPECT_EQ(Lost(beside) > 0, c.besideHit) << c.kind;
        // Stops the test before the effect is read through a null pointer, in case the blow
        // arrived without one.
        ASSERT_TRUE(target.LastAttackReceived() && target.LastAttackReceived()->Effect()) << c.kind;
        EXPECT_EQ(target.LastAttackReceived()->Effect()->type(), c.knock) << c.kind;
        // Ended while the attacker is still alive, before the clean-up kills it and the next case
        // begins.
        Active(attacker).StopBuffAffect();
        for (Troop* troop : {&attacker, &target, &beside})
            troop->TakeDamageFrom(AttackHelper::CreateForceDeadAttack());
        RunFor(2);
        attack.troops.clear();
        defense.troops.clear();
    }
}

class ScanTest : public TroopFixture {};

TEST_F(ScanTest, TheGroundTestTheStripAheadAndTheStrongestEnemy) {
    TestSoldier& scanner = Spawn(raiders, {-15, 0, 0});
    scanner.CommandWarpToRotation({0, 0, 1});
    // Exactly 3 m away: it is found with a range of 3 and missed with 2.99, so the limit itself
    // counts as in range and the troop's own width adds nothing.
    TestSoldier& edge = Spawn(defenders, {-12, 0, 0}, 10);
    TestSoldier& beside = Spawn(defenders, {-14, 0, 0}, 30);
    TestSoldier& behind = Spawn(defenders, {-15, 0, -1}, 30);
    TestSoldier& ahead = Spawn(defenders, {-15, 0, 2.5f}, 20);
    EXPECT_THAT(ScanHelper::ScanEnemyInRange(scanner, 3, 0.5f), testing::Contains(&edge));
    EXPECT_THAT(ScanHelper::ScanEnemyInRange(scanner, 2.99f, 0.5f), testing::Not(testing::Contains(&edge)));
    // The strip takes in a troop level with the scanner 1 m to its side and one 2.5 m ahead. It
    // leaves out the one 3 m to the side and the one behind, although the latter is just 1 m away.
    const auto strip = ScanHelper::ScanFowardLineEnemy(scanner, 1.5f, 3);
    EXPECT_THAT(strip, testing::UnorderedElementsAre(&beside, &ahead));
    // Narrower than the strip: the troop level with the scanner drops out and the one straight
    // ahead remains.
    EXPECT_THAT(ScanHelper::ScanForwardEnemy(scanner, 3, 0.5f), testing::ElementsAre(&ahead));
    // Equal Attack: the one earlier in the list.
    EXPECT_EQ(ScanHelper::ScanHighestAttackEnemyInRange(scanner, 5), &beside);
    (void)behind;
}

TEST_F(ScanTest, AreasToJumpToLieNearAndOneLevelUpOrDownAndAFleeGoesFarthest) {
    std::vector<GatherArea*> areas;
    // In order: near but just 1 m up, out of reach, 4 m up, and 5 m down. The order matters, since
    // the first scan takes the first area that fits.
    for (const Vec3& at : {Vec3(2, 1, 0), Vec3(9, 5, 0), Vec3(-3, 4, 3), Vec3(1, -5, 1)}) {
        GatherArea& area = Node::Create("Area").AddComponent<GatherArea>();
        area.node().SetPosition(at);
        areas.push_back(&area);
    }
    const Vec3 root{0, 0, 0};
    // The last area fits as well and is nearer, about 5.2 m against 5.8 m, so this also shows that
    // the list order decides and not the distance.
    EXPECT_EQ(ScanHelper::ScanJumpableArea(areas, root), areas[2]) << "the first near one 3 to 8 m up or down";
    EXPECT_EQ(ScanHelper::ScanJumpableArea({areas[0], areas[1]}, root), nullptr) << "level, or out of reach";
    // Within 6 m and 5 m of height: all but the far one; the farthest from (5, 0, 0) wins.
    EXPECT_EQ(ScanHelper::ScanFurhestAreaInRange(areas, root, {5, 0, 0}, 6, 5), areas[2]);
    // With just 1 m of height allowed, the first area is the sole one left. Its height is exactly
    // 1, so the limit is inclusive.
    EXPECT_EQ(ScanHelper::ScanFurhestAreaInRange(areas, root, {5, 0, 0}, 6, 1), areas[0]);
}

} // namespace
} // namespace ostrabay
