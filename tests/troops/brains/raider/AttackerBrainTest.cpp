/*
 * Drives raider brains through a simulated battle on a ramp island and checks the states they
 * enter, where they stand and the harm they do. The fixture builds pooled templates for raiders
 * and guards; a test spawns a raider seated on the boat, usually lands it, gives it an order or a
 * hit, then steps frames until the brain reaches an expected state. Island services such as gather
 * areas, house attacks and projectile arcs come from the shared TroopWorld, which tests fill with
 * lambdas and the fixture empties at the end. Limits on the frames stepped turn a hang into a
 * failed expectation.
 */
#include "troops/brains/raider/AttackerBrain.h"

#include "battle/areas/GatherArea.h"
#include "battle/island/Island.h"
#include "battle/physics/LayerHelper.h"
#include "data/battle/CommonConfig.h"
#include "data/troops/TroopStatCSV.h"
#include "data/troops/TroopsConfig.h"
#include "engine/core/Format.h"
#include "engine/core/Serialize.h"
#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "foundation/pools/PoolHelper.h"
#include "support/LogCapture.h"
#include "troops/TroopFixture.h"
#include "troops/damage/AttackHelper.h"
#include "troops/fsm/TroopWorld.h"
#include "troops/troop/Attacker.h"
#include "troops/visual/TroopAnimator.h"

#include <gtest/gtest.h>

namespace ostrabay {

// Replaces the departure hook with a counter, without calling the base version, so that a test can
// check the hook ran once per landing.
class TestRaider : public Attacker {
public:
    int departures = 0;
    void OnRunDepartSuccessed() override { ++departures; }
};

// The figure template names this class by its string in the component attribute, so it has to be
// registered under that name.
REGISTER_COMPONENT(TestRaider);

namespace {

// Raiders on the ramp island's shore against the fixture's soldiers, whose hit boxes are on the defenders' layer.
class AttackerBrainTest : public TroopFixture {
protected:
    // A pooled figure of that component, with its hit box on `hitLayer`.
    static std::string FigureTemplate(const std::string& id, const std::string& component, int hitLayer) {
        // Placeholder {1} is used twice: as the component to create and as the prefix of the
        // animator attribute on it, so both follow the one argument. The figure starts inactive,
        // with its agent disabled and its body kinematic.
        return fmt::format(R"(<node id="{0}" active="false" component="{1}" navMeshAgent="." rigidbody="."
                                   collider="hitbox" {1}.animator=".">
            <Poolable/>
            <Animator/>
            <TroopAnimator animator="."/>
            <ModelRenderer model="models/troops/swordsman"/>
            <NavMeshAgent enabled="false" radius="0.4" speed="4" stoppingDistance="0.3"/>
            <CapsuleCollider radius="0.35" height="1.8" center="0 0.9 0"/>
            <Rigidbody mass="70" isKinematic="true" freezeRotation="true"/>
            <node id="hitbox" layer="{2}"><CapsuleCollider radius="0.4" height="2.4" center="0 1.2 0" isTrigger="true"/></node>
          </node>)",
                           id, component, hitLayer);
    }

    // Layers are set up before the templates that refer to them are built. Raiders get hit boxes
    // on layer 9 and guards on layer 8, so the two sides can be told apart by layer.
    AttackerBrainTest() {
        LayerHelper::Setup();
        config.Troops().attackers[AttackerID::S1_MilitiaA];
        raiderTemplate = &Build(FigureTemplate("Raider", "TestRaider", 9));
        defenderTemplate = &Build(FigureTemplate("Guard", "TestSoldier", 8));
        boat = &Node::Create("Boat");
        boat->SetPosition({-18, 0, 0});
        holder = &Node::Create("Units");
    }
    // Tests install lambdas that capture their own locals by reference. Resetting the shared world
    // here keeps those from being called in a later test, when the locals are gone.
    ~AttackerBrainTest() override { Shared<TroopWorld>() = {}; }

    // `kind` and `extraAI` (more of the unit's AI section, in its JSON) make other raiders than militia.
    TestRaider& SpawnRaider(ScanType scan = ScanType::Melee, float health = 100,
                            std::pair<AttackerID, AttackerClassID> kind = {AttackerID::S1_MilitiaA,
                                                                           AttackerClassID::Militia},
                            const std::string& extraAI = "") {
        // These figures fix the arithmetic of the tests: an attack of 10 and a speed of 4, with
        // health as the one value callers vary.
        TroopStatRowCSV row;
        row.Attack = 10;
        row.Health = health;
        row.MoveSpeed = 4;
        row.AttackSpeed = 1;
        TroopStatConfig unit;
        unit._classify._sideID = SideID::Attack;
        unit._classify._attackerID = kind.first;
        unit._classify._attackerClassID = kind.second;
        // The extra text is pasted right after the attack delay, inside the same JSON object, so
        // it must be empty or begin with a comma. Doubled braces are the format string's way of
        // writing a single one.
        unit._extraAI =
            FromJson<TroopExtraAI>(Format(R"({{"_scanType": "{0}", "_attackDelay": 0.5{1}}})", scan, extraAI));
        // The fixture's list owns the stat while the raider is set up with a reference to it.
        // Holding it by unique_ptr keeps its address fixed when the list grows with further
        // spawns.
        auto& stat = stats.emplace_back(std::make_unique<TroopStat>());
        stat->Setup(row, unit);
        TestRaider& raider = *PoolHelper::GetPoolableObject<TestRaider>(*raiderTemplate);
        // Setup hands the raider its brain, so it has to come before the boarding call, which goes
        // through that brain.
        raider.Setup(raiders, kind.first, unit, *stat, std::make_unique<AttackerBrain>());
        BrainOf(raider).OnOnBoat(*boat, {0, 0, 0});
        attack.troops.push_back(&raider);
        return raider;
    }

    // The tables here have no knock rows: each hit says so, and lands without a knock.
    void ExpectOnlyMissingKnockRows() {
        // Call it at the end of a test, since it sees just the errors logged up to then. An error
        // with a different beginning fails the test and is printed.
        for (const std::string& error : log.TakeErrors())
            EXPECT_TRUE(error.starts_with("Not found TroopAttackEffectCSV")) << error;
    }

    // The cast is unchecked. It holds for raiders from SpawnRaider, which gives each one an
    // AttackerBrain, and must not be used on a guard.
    static AttackerBrain& BrainOf(Troop& raider) { return static_cast<AttackerBrain&>(raider.brain()); }

    // Lands the raider on the shore, at (-12, 0, 0) unless told.
    void Land(TestRaider& raider, Vec3 at = {-12, 0, 0}) {
        // The loop ends when the brain reports it has left the boat, or after 300 frames. Running
        // out of frames raises no failure here, so a raider that hangs shows up in the caller's
        // later expectations.
        BrainOf(raider).OnOffBoat({{-15, 0, 0}, at}, holder);
        for (int frame = 0; frame < 300 && BrainOf(raider).OnBoat(); ++frame)
            Step();
    }

    // Gather areas at these corners, which the raider brains see as the island's.
    std::vector<GatherArea*> Areas(std::initializer_list<Vec3> corners) {
        // The result keeps the order of the corners, so areas[0] is the first one passed in and
        // tests can compare positions with it.
        std::vector<GatherArea*> areas;
        for (const Vec3& corner : corners) {
            GatherArea& area = Node::Create("Area").AddComponent<GatherArea>();
            area.node().SetPosition(corner);
            areas.push_back(&area);
        }
        // This assigns a whole new TroopWorld, dropping hooks set earlier. A test that needs
        // others as well must set them afterwards or, when it assigns the world again, pass
        // gatherAreas once more. The list is captured by copy because it is also returned.
        Shared<TroopWorld>() = {.gatherAreas = [areas] { return areas; }};
        return areas;
    }

    // The ambusher kind for the leap test. The other flight tests use S4_AmbusherA, so that a leap
    // does not mix with what they check.
    static constexpr std::pair Jumper{AttackerID::S4_AmbusherB, AttackerClassID::Ambusher};

    Node* raiderTemplate = nullptr;
    Node* defenderTemplate = nullptr;
    Node* boat = nullptr;
    Node* holder = nullptr;
    LogCapture log;
};

TEST_F(AttackerBrainTest, LandsAlongItsPathThenStandsIdleOffTheBoat) {
    TestRaider& raider = SpawnRaider();
    AttackerBrain& brain = BrainOf(raider);
    EXPECT_TRUE(brain.OnBoat());
    EXPECT_TRUE(raider.IsOnBoat());
    EXPECT_EQ(raider.node().parent(), boat) << "seated on its boat";

    // The raider changes parent from the boat to the holder within this call, while leaving the
    // boat as a state is waited for below, when the path has been run.
    brain.OnOffBoat({{-15, 0, 0}, {-12, 0, 0}}, holder);
    EXPECT_TRUE(brain.InState(EState::Run, AttackerBrain::RunDepart));
    EXPECT_EQ(raider.node().parent(), holder);
    ASSERT_TRUE(RunUntil([&] { return !brain.OnBoat(); }, 120));
    EXPECT_FALSE(raider.IsOnBoat());
    EXPECT_EQ(raider.departures, 1);
    EXPECT_TRUE(brain.InState(EState::Idle, AttackerBrain::IdleIdle));
    EXPECT_NEAR(raider.Position().x, -12, 0.05f);
}

TEST_F(AttackerBrainTest, OnItsBoatAMeleeRaiderReadiesAndARangedOneShoots) {
    // Moves the boat level with the guard, which stands 2 m east of it, so that there is an enemy
    // close by without a landing.
    boat->SetPosition({-18, 0, 6});
    TestSoldier& guard = Spawn(defenders, {-16, 0, 6}, 10, 1000, 0, defenderTemplate);
    TestRaider& melee = SpawnRaider(ScanType::Melee);
    EXPECT_TRUE(RunUntil([&] { return BrainOf(melee).InState(EState::Idle, AttackerBrain::IdleReadyFight); }, 20));
    Step(20);
    EXPECT_TRUE(BrainOf(melee).InState(EState::Idle, AttackerBrain::IdleReadyFight)) << "a melee raider only readies";

    // The arc query is the projectiles': a flat one that always reaches.
    Shared<TroopWorld>().arc = [](Vec3 start, Troop& target) {
        // The middle point is halfway and 0.1 m up: from (-18, 0, 6) to a target at (-16, 0, 6) it
        // is (-17, 0.1, 6).
        return TroopWorld::Arc{true, (start + target.Position()) * 0.5f + Vec3{0, 0.1f, 0}, target.Position()};
    };
    TestRaider& ranged = SpawnRaider(ScanType::Range);
    EXPECT_TRUE(RunUntil([&] { return BrainOf(ranged).InState(EState::Attack, AttackerBrain::AttackEnemy); }, 40));
    // The melee raider is still aboard, but was just seen to do no more than ready itself, so the
    // lost health is put down to the ranged one.
    EXPECT_TRUE(RunUntil([&] { return guard.health().RemainHealth() < 1000; }, 120)) << "it shoots from the boat";
    EXPECT_TRUE(ranged.IsOnBoat());
    Shared<TroopWorld>().arc = nullptr;
    ExpectOnlyMissingKnockRows();
}

TEST_F(AttackerBrainTest, RunsAtADefenderItMeetsAndStrikesIt) {
    TestRaider& raider = SpawnRaider();
    Land(raider);
    TestSoldier& guard = Spawn(defenders, {-4, 0, 2}, 10, 1000, 0, defenderTemplate);
    AttackerBrain& brain = BrainOf(raider);
    // Off the boat with nothing to do, a raider heading for a house scans on its way.
    House& house = Node::Create("House").AddComponent<House>();
    // The house is merely a reason to walk and scan. The guard, about 8.2 m from the landing
    // point, should draw the raider off before it gets there.
    brain.CommandTargetHouse(house, {10, 3, 0});
    ASSERT_TRUE(RunUntil([&] { return brain.InState(EState::Attack, AttackerBrain::AttackEnemy); }));
    EXPECT_EQ(guard.HunterCount(), 1);
    ASSERT_TRUE(RunUntil([&] { return guard.health().RemainHealth() < 1000; }, 300)) << "the attack lands";
    // Checks that the blow was struck from within reach, with half a metre of slack for movement
    // between the hit and this line.
    EXPECT_LE(glm::distance(raider.Position(), guard.Position()), raider.RealtimeStat().rangeAttack() + 0.5f);
    ExpectOnlyMissingKnockRows();
}

TEST_F(AttackerBrainTest, AChaseThatGetsStuckIsGivenUpAndItsTargetPassedOverForAWhile) {
    TestRaider& raider = SpawnRaider(ScanType::MeleeCombative);
    Land(raider);
    TestSoldier& guard = Spawn(defenders, {-4, 0, 2}, 10, 1000, 0, defenderTemplate);
    AttackerBrain& brain = BrainOf(raider);
    House& house = Node::Create("House").AddComponent<House>();
    brain.CommandTargetHouse(house, {10, 3, 0});
    ASSERT_TRUE(RunUntil([&] { return brain.InState(EState::Run, AttackerBrain::RunEnemy); }));
    // Halting the agent leaves the brain in its chase with no way to arrive, so the only exit left
    // is giving up as stuck.
    raider.node().GetComponent<NavMeshAgent>()->SetStopped(true);
    ASSERT_TRUE(RunUntil([&] { return !brain.InState(EState::Run, AttackerBrain::RunEnemy); }, 400)) << "it hangs";
    EXPECT_TRUE(brain.InState(EState::Run, AttackerBrain::RunHouse)) << "back on its way";
    // The range of 100 easily covers the guard, so a null result means it is being passed over and
    // not that it is too far. The same call finds it again after 5.5 seconds.
    EXPECT_EQ(brain.ScanTarget(100), nullptr);
    RunFor(5.5);
    EXPECT_EQ(brain.ScanTarget(100), &guard) << "and in a while the guard is seen again";
    ExpectOnlyMissingKnockRows();
}

TEST_F(AttackerBrainTest, ADefenderBehindAWallIsNotSeen) {
    TestRaider& raider = SpawnRaider();
    Land(raider);
    TestSoldier& guard = Spawn(defenders, {-6, 0, 0}, 10, 1000, 0, defenderTemplate);
    Step();
    // The guard is 6 m away, from x = -12 to x = -6, so a range of 10 finds it and a range of 5
    // does not.
    EXPECT_EQ(BrainOf(raider).ScanTarget(10), &guard);
    EXPECT_EQ(BrainOf(raider).ScanTarget(5), nullptr) << "out of range";
    // The wall stands halfway, at x = -9, and spans z from -3 to 3 and y from -0.5 to 3.5, which
    // cuts the straight line between the two. The step after it runs a frame before the next scan.
    Build(R"(<node layer="10" position="-9 1.5 0"><BoxCollider size="0.5 4 6"/></node>)");
    Step();
    EXPECT_EQ(BrainOf(raider).ScanTarget(10), nullptr);
}

TEST_F(AttackerBrainTest, TorchesItsHouseQuicklyFirstThenEveryThrowDelayUntilItFalls) {
    Island& island = Node::Create("Island").AddComponent<Island>();
    House& house = Node::Create("House").AddComponent<House>();
    // Three hits of 10 bring down a house of 30, which is why exactly three throws are expected
    // below.
    house.SetTotalHealth(30);
    house.PrepareBattle(island, true);
    std::vector<float> throws;
    // The hook stands in for the thrown torch: it notes the time and deals the damage at once, so
    // the gaps measured are those between the brain's throws, with no flight time in them.
    Shared<TroopWorld>() = {.allHousesDestroyed = {}, .attackHouse = [&](Attacker&, House& target) {
                                throws.push_back(Time::time());
                                target.OnAttacked(10, target.position());
                            }};
    TestRaider& raider = SpawnRaider();
    Land(raider);
    AttackerBrain& brain = BrainOf(raider);
    brain.CommandTargetHouse(house, {-8, 0, 3});
    ASSERT_TRUE(RunUntil([&] { return brain.InState(EState::Idle, AttackerBrain::IdleWaitAttackHouse); }));
    const float arrived = Time::time();
    ASSERT_TRUE(RunUntil([&] { return !house.isAlive(); }, 900));
    ASSERT_EQ(throws.size(), 3u);
    EXPECT_GE(throws[0] - arrived, 0.25f);
    EXPECT_LE(throws[0] - arrived, 0.5f + 1); // and at most one throw clip
    const float delay = config.Common().HouseThrowDelay();
    EXPECT_GE(throws[1] - throws[0], delay);
    EXPECT_GE(throws[2] - throws[1], delay);
    // Runs on well after the fall, to show that no fourth throw follows and that the brain goes
    // back to idling.
    Step(120);
    EXPECT_TRUE(brain.InState(EState::Idle, AttackerBrain::IdleIdle)) << "nothing left to burn";
    EXPECT_EQ(throws.size(), 3u);
}

// An agent that cannot move on is reported stuck after 3 s; the run to the house and the flight then end there.
TEST_F(AttackerBrainTest, ARaiderStuckOnItsWayToAHouseOrInFlightGoesOnFromWhereItStands) {
    const std::vector<GatherArea*> areas = Areas({{0, 0, 9}});
    Island& island = Node::Create("Island").AddComponent<Island>();
    House& house = Node::Create("House").AddComponent<House>();
    house.SetTotalHealth(1000);
    house.PrepareBattle(island, true);
    // Assigning the world anew drops what Areas installed, so gatherAreas is passed again. The
    // attack hook does nothing, which keeps the house standing while the raider waits at it.
    Shared<TroopWorld>() = {.attackHouse = [](Attacker&, House&) {}, .gatherAreas = [areas] { return areas; }};
    struct Case {
        const char* name;
        int run;
        std::function<void(TestRaider&)> order;
        std::pair<EState, int> after;
    };
    const Case cases[] = {
        {"house",
         AttackerBrain::RunHouse,
         [&](TestRaider& raider) { BrainOf(raider).CommandTargetHouse(house, {-4, 0, 0}); },
         {EState::Idle, AttackerBrain::IdleWaitAttackHouse}},
        {"flight",
         AttackerBrain::RunEscape,
         [&](TestRaider& raider) {
             // The hitter stands 3 m west of the raider, near enough to set an ambusher to flight.
             TestSoldier& hitter = Spawn(defenders, raider.Position() - Vec3{3, 0, 0}, 10, 1000, 0, defenderTemplate);
             raider.TakeDamageFrom(AttackHelper::CreateNormalAttack(hitter, raider));
         },
         {EState::Idle, AttackerBrain::IdleIdle}},
    };
    for (const Case& c : cases) {
        TestRaider& raider = SpawnRaider(ScanType::Melee, 1000, {AttackerID::S4_AmbusherA, AttackerClassID::Ambusher});
        Land(raider, {-8, 0, 12});
        AttackerBrain& brain = BrainOf(raider);
        c.order(raider);
        ASSERT_TRUE(RunUntil([&] { return brain.InState(EState::Run, c.run); }, 30)) << c.name;
        // Two frames of running come first, so that the agent is halted in the middle of a run and
        // not before it has begun.
        Step(2);
        raider.node().GetComponent<NavMeshAgent>()->SetStopped(true);
        const Vec3 held = raider.Position();
        ASSERT_TRUE(RunUntil([&] { return !brain.InState(EState::Run, c.run); }, 400)) << c.name << " hangs";
        // The house run ends in the waiting state although the raider is still some 12 m from its
        // spot, and the flight ends in plain idling.
        EXPECT_TRUE(brain.InState(c.after.first, c.after.second)) << c.name;
        EXPECT_LT(glm::distance(raider.Position(), held), 0.1f) << c.name;
        for (Troop* troop : attack.troops)
            troop->TakeDamageFrom(AttackHelper::CreateForceDeadAttack());
        for (Troop* troop : defense.troops)
            troop->TakeDamageFrom(AttackHelper::CreateForceDeadAttack());
        // The condition is never true, so this simply runs 150 frames after the deaths. The lists
        // are cleared afterwards, and the next case starts with none of these troops in them.
        RunUntil([] { return false; }, 150);
        attack.troops.clear();
        defense.troops.clear();
    }
    ExpectOnlyMissingKnockRows();
}

TEST_F(AttackerBrainTest, AnOrderGivenWhileKnockedBackWaitsForTheBlowToEnd) {
    TestRaider& raider = SpawnRaider();
    Land(raider);
    AttackerBrain& brain = BrainOf(raider);
    // The effect comes in two parts, a push and then a stun of 0.5 seconds. The push lasts until
    // the body is reported at rest.
    brain.OnTakeAttackEffect(AttackEffectUnit(AttackEffectType::PushBackStun, 0, 0.5f, 0), nullptr);
    ASSERT_TRUE(brain.InState(EState::Passive, AttackerBrain::PassivePushBack));
    House& house = Node::Create("House").AddComponent<House>();
    brain.CommandTargetHouse(house, {-6, 0, 0});
    EXPECT_TRUE(brain.InState(EState::Passive)) << "the order waits";
    // Reports the body at rest by hand, which ends the push and starts the stun. The order given
    // above has to outlast both.
    brain.OnRigidbodyStop();
    EXPECT_TRUE(brain.InState(EState::Passive, AttackerBrain::PassiveStun));
    Step(20);
    EXPECT_TRUE(brain.InState(EState::Passive, AttackerBrain::PassiveStun)) << "stunned for half a second";
    ASSERT_TRUE(RunUntil([&] { return brain.InState(EState::Run, AttackerBrain::RunHouse); }, 30));
    ASSERT_TRUE(RunUntil([&] { return brain.InState(EState::Idle, AttackerBrain::IdleWaitAttackHouse); }));
    EXPECT_LT(glm::distance(raider.Position(), brain.houseStand()), 0.5f);
    // The brain may choose a stand up to a metre from the point it was ordered to, hence the limit
    // just above 1.
    EXPECT_LT(glm::distance(brain.houseStand(), Vec3{-6, 0, 0}), 1.01f);
}

TEST_F(AttackerBrainTest, SuicideKillsEvenAnUndamageableRaiderOnce) {
    TestRaider& raider = SpawnRaider();
    AttackerBrain& brain = BrainOf(raider);
    brain.OnSkillStart();
    ASSERT_TRUE(brain.InState(EState::Skill));
    // Given during a skill, the order is kept and carried out when the skill stops. The count of
    // deaths at the end guards against the raider being reported dead twice.
    brain.CommandSuicide();
    EXPECT_TRUE(raider.IsAlive()) << "busy casting, the order waits";
    brain.OnSkillStop();
    EXPECT_TRUE(brain.InState(EState::Die));
    EXPECT_TRUE(raider.IsDead());
    EXPECT_EQ(raiders.died, 1);
}

// On the shore north of the ramp: an area 8.5 m east of the ambusher, one 8 m south, one too high and one too far,
// both farther still from the hitter in the west.
TEST_F(AttackerBrainTest, AnAmbusherHitFromCloseByFleesToTheReachableAreaFarthestFromItsHitter) {
    // With the hitter at (-12, 0, 12), the first area is about 12.4 m from it and the second about
    // 8.9 m, so the first wins. The other two lie about 15.2 m and 18.4 m from it and would win if
    // height and reach were ignored.
    const std::vector<GatherArea*> areas = Areas({{0, 0, 9}, {-8, 0, 4}, {2, 5, 9}, {-8, 0, -6}});
    struct Case {
        float hitterWest;
        AttackerClassID kind;
        bool flees;
    };
    // A hit from 4 m sets an ambusher running and one from 6 m does not, so the limit lies between
    // them. The militia case shows that the class matters as well as the distance.
    const Case cases[] = {{4, AttackerClassID::Ambusher, true},
                          {6, AttackerClassID::Ambusher, false},
                          {4, AttackerClassID::Militia, false}};
    for (const Case& c : cases) {
        TestRaider& raider = SpawnRaider(ScanType::Melee, 1000, {AttackerID::S4_AmbusherA, c.kind});
        const Vec3 root{-8, 0, 12};
        Land(raider, root);
        AttackerBrain& brain = BrainOf(raider);
        TestSoldier& hitter = Spawn(defenders, root - Vec3{c.hitterWest, 0, 0}, 10, 1000, 0, defenderTemplate);
        raider.TakeDamageFrom(AttackHelper::CreateNormalAttack(hitter, raider));
        // Checked with no frame stepped in between: the flight has to begin within the damage call
        // itself.
        EXPECT_EQ(brain.InState(EState::Run, AttackerBrain::RunEscape), c.flees) << c.hitterWest;
        if (c.flees) {
            ASSERT_TRUE(RunUntil([&] { return !brain.InState(EState::Run, AttackerBrain::RunEscape); }));
            EXPECT_LT(glm::distance(raider.Position(), areas[0]->position()), 0.6f);
            EXPECT_TRUE(brain.InState(EState::Idle, AttackerBrain::IdleIdle)) << "it decides again";
        }
        // The casts give both pointers one type, which the braced list needs in order to be looped
        // over.
        for (Troop* troop : {static_cast<Troop*>(&raider), static_cast<Troop*>(&hitter)})
            troop->TakeDamageFrom(AttackHelper::CreateForceDeadAttack());
        RunUntil([] { return false; }, 150);
        attack.troops.clear();
        defense.troops.clear();
    }
    ExpectOnlyMissingKnockRows();
}

// Fled to the foot of the plateau, the jumping ambusher now and then leaps onto it, to the area up there.
TEST_F(AttackerBrainTest, TheJumpingAmbusherSometimesLeapsUpTheCliffWhereItFled) {
    // The first area is at the foot of the cliff, and the second about 6 m further on and up on
    // the plateau. The flight leads to the first, and a leap from there to the second.
    Areas({{-1, 0, 10}, {4.8f, RampIsland::PlateauHeight, 8.5f}});
    int jumps = 0, stays = 0;
    // The leap is left to chance, so the trial is repeated 12 times and both outcomes must turn up
    // at least once.
    for (int trial = 0; trial < 12; ++trial) {
        TestRaider& raider = SpawnRaider(ScanType::Melee, 1000, Jumper);
        Land(raider, {-10, 0, 12});
        AttackerBrain& brain = BrainOf(raider);
        TestSoldier& hitter = Spawn(defenders, {-12, 0, 12}, 10, 1000, 0, defenderTemplate);
        raider.TakeDamageFrom(AttackHelper::CreateNormalAttack(hitter, raider));
        ASSERT_TRUE(brain.InState(EState::Run, AttackerBrain::RunEscape));
        bool jumped = false;
        ASSERT_TRUE(RunUntil([&] {
            // Leaping is a passing state and both outcomes end in the same idle state, so it has
            // to be noted on the way.
            jumped |= brain.InState(EState::Run, AttackerBrain::RunJump);
            return brain.InState(EState::Idle, AttackerBrain::IdleIdle);
        }));
        if (jumped) {
            ++jumps;
            EXPECT_NEAR(raider.Position().y, RampIsland::PlateauHeight, 0.1f) << "landed up there";
            EXPECT_EQ(raider.moveMethod(), MoveMethod::Manual);
        } else {
            ++stays;
            EXPECT_NEAR(raider.Position().y, 0, 0.1f);
        }
        for (Troop* troop : {static_cast<Troop*>(&raider), static_cast<Troop*>(&hitter)})
            troop->TakeDamageFrom(AttackHelper::CreateForceDeadAttack());
        RunUntil([] { return false; }, 150);
        attack.troops.clear();
        defense.troops.clear();
    }
    EXPECT_GT(jumps, 0);
    EXPECT_GT(stays, 0) << "only now and then";
    ExpectOnlyMissingKnockRows();
}

// On its way to the house a raider that rolled to mind them stands while a line of bows is across the stretch of its
// path it looks at, and walks on once the line has gone.
TEST_F(AttackerBrainTest, ARaiderHoldsBackWhileALineOfBowsStandsAcrossItsWay) {
    struct Case {
        const char* name;
        float rate;
        Vec3 line;
        bool holds;
    };
    // The raider walks east along z = 0 from x = -12. A line at (-7, 0, 1) is 5 m ahead and 1 m
    // aside, within the distances of 2 to 6 set below. The others are 4 m aside, 2 m behind, or
    // met with a rate of 0.
    const Case cases[] = {{"across the way", 1, {-7, 0, 1}, true},
                          {"too far aside", 1, {-7, 0, 4}, false},
                          {"behind it", 1, {-14, 0, 0}, false},
                          {"never minded", 0, {-7, 0, 1}, false}};
    for (const Case& c : cases) {
        // The hook captures this by reference, so resetting it later makes the line vanish for the
        // brain without a new hook.
        std::optional<Vec3> line = c.line;
        Shared<TroopWorld>() = {.nearestInlineTeam = [&line](Vec3, DefenderClassID classID) {
            EXPECT_EQ(classID, DefenderClassID::Bow);
            return line;
        }};
        // Rates of 1 and 0 take the chance out of the roll, so each case has one outcome. The
        // extra JSON begins with a comma because it continues the AI section.
        TestRaider& raider = SpawnRaider(
            ScanType::Melee, 100, {AttackerID::S1_MilitiaA, AttackerClassID::Militia},
            Format(R"(, "_attacker": {{"_stopWhenEnemyBlockRate": {0}, "_stopWhenEnemyBlockDistance": [2, 6],
                                  "_stopWhenEnemyBlockRedecide": 0.5}})",
                   c.rate));
        Land(raider);
        AttackerBrain& brain = BrainOf(raider);
        House& house = Node::Create("House").AddComponent<House>();
        brain.CommandTargetHouse(house, {-1, 0, 0});
        // In the cases that should not hold, the 90 frames run out while the raider keeps walking,
        // and the false result is what is compared.
        const bool held = RunUntil([&] { return brain.InState(EState::Run, AttackerBrain::RunHouseIdle); }, 90);
        EXPECT_EQ(held, c.holds) << c.name;
        if (held) {
            Step(30); // It comes to a stop.
            const Vec3 stood = raider.Position();
            Step(60);
            EXPECT_TRUE(brain.InState(EState::Run, AttackerBrain::RunHouseIdle)) << "the line still stands";
            EXPECT_LT(glm::distance(raider.Position(), stood), 0.3f);
            line.reset();
        }
        // Whether it was held or not, the raider must reach the house in the end, so a hold that
        // outlives the line fails here.
        EXPECT_TRUE(RunUntil([&] { return brain.InState(EState::Idle, AttackerBrain::IdleWaitAttackHouse); }))
            << c.name;
        raider.TakeDamageFrom(AttackHelper::CreateForceDeadAttack());
        RunUntil([] { return false; }, 150);
        attack.troops.clear();
        house.node().Destroy();
    }
}

} // namespace
} // namespace ostrabay
