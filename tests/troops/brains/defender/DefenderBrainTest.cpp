/*
 * Plays the real DefenderBrain through gathering, retreating, fighting, chasing, stuns and death,
 * against raiders that run on the fixture's TestBrain. A test spawns troops from two pooled
 * templates, gives the brain a command or reports a blow, steps the engine and then reads the
 * brain's state and what RecordingTeam noted. Fights log errors about a missing table of knocks,
 * so tests with a fight end by taking those from the log.
 */
#include "troops/brains/defender/DefenderBrain.h"

#include "battle/BattleUnit.h"
#include "battle/DefenseTeamLink.h"
#include "battle/areas/GatherArea.h"
#include "battle/island/House.h"
#include "battle/island/Island.h"
#include "battle/physics/LayerHelper.h"
#include "battle/projectiles/Projectile.h"
#include "data/troops/TroopStatCSV.h"
#include "engine/core/Object.h"
#include "engine/core/Serialize.h"
#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "foundation/pools/PoolHelper.h"
#include "troops/TroopFixture.h"
#include "troops/brains/defender/DefenderAttack.h"
#include "troops/brains/defender/DefenderIdle.h"
#include "troops/brains/defender/DefenderPassive.h"
#include "troops/brains/defender/DefenderRun.h"
#include "troops/brains/defender/DefenderTeamEvents.h"
#include "troops/damage/AttackHelper.h"
#include "troops/fsm/TroopWorld.h"
#include "troops/troop/Attacker.h"
#include "troops/troop/Defender.h"
#include "troops/visual/TroopAnimator.h"

namespace ostrabay {

// Runs on the brain under test. Brain() casts without a check, so it may be called only after
// SetupForTest has installed a DefenderBrain.
class TestDefender : public Defender {
public:
    void SetupForTest(TroopTeam& team, const TroopStatConfig& unit, TroopStat& stat, const TroopAnimConfig& anims) {
        Troop::Setup(team, unit, stat, anims, std::make_unique<DefenderBrain>());
    }
    DefenderBrain& Brain() const { return static_cast<DefenderBrain&>(brain()); }
};

// A raider with TestBrain, which has no attack state: it stands where it is put and strikes nobody
// by itself. A test that needs a blow or an aim from it reports that to the defender by hand.
class EnemyRaider : public Attacker {
public:
    void SetupForTest(TroopTeam& team, const TroopStatConfig& unit, TroopStat& stat, const TroopAnimConfig& anims) {
        Troop::Setup(team, unit, stat, anims, std::make_unique<TestBrain>());
    }
    void SetOnBoat(bool onBoat) { RequestSetOnBoat(SelfKey(), onBoat); }
};

// Both names are written into TroopXml by TemplateXml, so both classes have to be registered for
// the templates to be built.
REGISTER_COMPONENT(TestDefender);
REGISTER_COMPONENT(EnemyRaider);

namespace {

// Stands in for the battle's team in three roles at once: the troop's team, the receiver of the
// defender's events and the team that a house deals with. It counts or stores some of the calls,
// gives fixed answers to others and ignores the rest.
class RecordingTeam : public TestTeam, public DefenderTeamEvents, public DefenseTeamLink {
public:
    using TestTeam::TestTeam;
    void OnMemberGatherDone(Troop&) override { ++gathered; }
    void OnTroopReachedHouse(Troop&, House& house) override { reachedHouses.push_back(&house); }

    Vec3 GetCentroid() const override { return centroid; }
    int CurrentTroopCount() const override { return 1; }
    bool IsCommander(const BattleUnit& unit) const override { return &unit == commander; }
    float CommanderRecoverTime() const override { return 3; }
    Color CommanderColor() const override { return Color(1, 0, 0, 1); }
    void OnLostAreaByOtherTeam(DefenseTeamLink&, GatherArea*) override {}
    void OnHouseRecoverDone(House&, GatherArea*, HouseRecoverID, int) override { ++recovered; }
    void OnRetreatHouseFallen(House&) override {}

    int gathered = 0;
    int recovered = 0;
    std::vector<House*> reachedHouses;
    Vec3 centroid{0};
    // Hides the field of the same name in TestTeam: setting `team.commander` changes what
    // IsCommander answers, while TeamCommander still returns the other one.
    const BattleUnit* commander = nullptr;
};

// "%1" stands for the troop's class and "%2" for the hitbox's layer; TemplateXml fills in both.
// The hitbox alone gets the layer, so that defenders and raiders differ there.
constexpr char TroopXml[] = R"(<node id="%1" active="false" component="%1" navMeshAgent="." rigidbody="."
                                      collider="hitbox" %1.animator=".">
        <Poolable/>
        <Animator/>
        <TroopAnimator animator="."/>
        <ModelRenderer model="models/troops/swordsman"/>
        <NavMeshAgent enabled="false" radius="0.4" speed="4" stoppingDistance="0.3"/>
        <CapsuleCollider radius="0.35" height="1.8" center="0 0.9 0"/>
        <Rigidbody mass="70" isKinematic="true" freezeRotation="true"/>
        <node id="hitbox" layer="%2"><CapsuleCollider radius="0.4" height="2.4" center="0 1.2 0" isTrigger="true"/></node>
      </node>)";

std::string TemplateXml(const std::string& kind, int layer) {
    std::string xml = TroopXml;
    // Searches from the start until no "%1" is left, so `kind` must not contain "%1" itself, or
    // the loop would not end.
    for (size_t at; (at = xml.find("%1")) != std::string::npos;)
        xml.replace(at, 2, kind);
    xml.replace(xml.find("%2"), 2, std::to_string(layer));
    return xml;
}

class DefenderBrainTest : public TroopFixture {
protected:
    // The layers are set up first because both templates are built with them. The area's corner is
    // at (-15, 0, -2.5) and its middle 2.5 m in on both sides, at (-12.5, 0, 0), which is where
    // many tests spawn their defender.
    DefenderBrainTest() {
        LayerHelper::Setup();
        defenderTemplate = &Build(TemplateXml("TestDefender", LayerHelper::defenderLayer));
        raiderTemplate = &Build(TemplateXml("EnemyRaider", LayerHelper::attackerLayer));
        area = &Node::Create("Area").AddComponent<GatherArea>();
        area->node().SetPosition({-15, 0, -2.5f});
        area->SetArrow(Math::Right);
        area->PreprareBattle(Node::Create("Island").AddComponent<Island>());
    }
    // The hook sits in a shared object and not in the fixture, so it is cleared here to keep one
    // test's function out of the next.
    ~DefenderBrainTest() override { Shared<TroopWorld>().arc = nullptr; }

    // Sets the commander's and the attacker's id whichever side is asked for. `extraAI` is JSON
    // that names only the fields a test cares about; "{}" names none.
    TroopStatConfig Unit(SideID side, const std::string& extraAI) {
        TroopStatConfig unit;
        unit._classify._sideID = side;
        unit._classify._commanderID = CommanderID::SwordA;
        unit._classify._attackerID = AttackerID::S1_MilitiaA;
        unit._extraAI = FromJson<TroopExtraAI>(extraAI);
        return unit;
    }

    // The fixture's list owns the stat, and the returned reference stays valid when the list
    // grows, because each stat is allocated on its own.
    TroopStat& Stat(const TroopStatConfig& unit) {
        TroopStatRowCSV row;
        row.Attack = 10;
        row.Health = 100;
        row.MoveSpeed = 4;
        row.AttackSpeed = 1;
        auto& stat = stats.emplace_back(std::make_unique<TroopStat>());
        stat->Setup(row, unit);
        return *stat;
    }

    // `range` holds the reach of a blow, the chase range around the area and the sight, in that
    // order. The troop is moved before its setup, so that its brain starts at the right place, and
    // is then listed with its side.
    TestDefender& SpawnDefender(Vec3 at, const std::string& extraAI = "{}", TroopStatRangeConfig range = {}) {
        TroopStatConfig unit = Unit(SideID::Defense, extraAI);
        unit._range = range;
        auto& troop = *PoolHelper::GetPoolableObject<TestDefender>(*defenderTemplate);
        troop.node().SetPosition(at);
        troop.SetupForTest(team, unit, Stat(unit), animations);
        defense.troops.push_back(&troop);
        return troop;
    }

    // Like SpawnDefender, but in the fixture's `raiders` team, so a raider's death does not count
    // in `team.died`.
    EnemyRaider& SpawnRaider(Vec3 at, bool onBoat = false, TroopStatRangeConfig range = {},
                             const std::string& extraAI = "{}") {
        TroopStatConfig unit = Unit(SideID::Attack, extraAI);
        unit._range = range;
        auto& troop = *PoolHelper::GetPoolableObject<EnemyRaider>(*raiderTemplate);
        troop.node().SetPosition(at);
        troop.SetupForTest(raiders, unit, Stat(unit), animations);
        troop.SetOnBoat(onBoat);
        attack.troops.push_back(&troop);
        return troop;
    }

    // Gathers the defender to the area's middle and waits for it to stand there.
    void Gather(TestDefender& defender) {
        // The anchor is an offset from the area's position: (-15, 0, -2.5) plus (2.5, 0, 2.5) is
        // the middle, (-12.5, 0, 0).
        defender.Brain().CommandGatherTo(*area, {2.5f, 0, 2.5f});
        RunFor(4);
    }

    // These battles have no table of knocks; nothing else may go wrong.
    void TakeKnockTableErrors() {
        // Taking the errors keeps LogCapture from failing the test for them, so each is checked
        // here instead. It has to run after the last fight of a test, since later errors would not
        // be taken.
        for (const std::string& error : log.TakeErrors())
            EXPECT_NE(error.find("TroopAttackEffectCSV"), std::string::npos) << error;
    }

    // Refers to the base fixture's `defense`, which is constructed before this member.
    RecordingTeam team{defense};
    Node* defenderTemplate = nullptr;
    Node* raiderTemplate = nullptr;
    GatherArea* area = nullptr;
};

TEST_F(DefenderBrainTest, AGatherOrderRunsToTheAnchorAndStandsThereFacingTheArrow) {
    // About 9 m from its spot at (-12.5, 0, 0), a walk of some 2.3 s at 4 m/s, so the 5 s below
    // are enough to arrive and turn.
    TestDefender& defender = SpawnDefender({-5, 0, 5});
    defender.Brain().CommandGatherTo(*area, {2.5f, 0, 2.5f});
    EXPECT_TRUE(defender.Brain().InState(EState::Run, DefenderRun::Gather));
    EXPECT_FALSE(defender.Brain().completeGather());
    RunFor(5);
    EXPECT_TRUE(defender.Brain().InState(EState::Idle, DefenderIdle::Idle));
    // Arrival turns the order into a finished gathering: `completeGather` becomes true,
    // `gatherOrdered` false, and the team is told exactly once.
    EXPECT_TRUE(defender.Brain().completeGather());
    EXPECT_FALSE(defender.Brain().gatherOrdered());
    EXPECT_EQ(team.gathered, 1);
    EXPECT_LT(glm::distance(defender.Position(), defender.Brain().gatherPosition()), 0.5f);
    // A dot product above 0.9 means within about 26 degrees of the arrow.
    EXPECT_GT(glm::dot(defender.Forward(), Math::Right), 0.9f);
}

TEST_F(DefenderBrainTest, AGatherOrderClearsARetreatStillOnItsWay) {
    TestDefender& defender = SpawnDefender({-15, 0, 0});
    House& house = Node::Create("House").AddComponent<House>();
    // Up on the plateau, 25 m away, so the retreat cannot be over when the gather order comes.
    house.node().SetPosition({10, 3, 0});
    defender.Brain().CommandRetreatTo(house);
    EXPECT_TRUE(defender.Brain().InState(EState::Run, DefenderRun::House));
    defender.Brain().CommandGatherTo(*area, {2.5f, 0, 2.5f});
    EXPECT_FALSE(defender.Brain().retreatOrdered());
    RunFor(5);
    EXPECT_TRUE(defender.Brain().InState(EState::Idle));
    // Later decisions do not bring the old retreat back.
    defender.Brain().OnDecisionFree();
    // OnDecisionFree makes the brain choose anew; a retreat that was only paused and not cleared
    // would be taken up again here.
    EXPECT_FALSE(defender.Brain().InState(EState::Run, DefenderRun::House));
}

TEST_F(DefenderBrainTest, ACommanderArrivingOutsideTheDoorBoxStillStartsTheRecovery) {
    TestDefender& commander = SpawnDefender({-15, 0, 0});
    // Makes IsCommander true for this troop, so that its arrival concerns the house's recovery and
    // not just its shelter.
    team.commander = &commander;
    House& house = Node::Create("House").AddComponent<House>();
    house.node().SetPosition({-5, 0, 0});
    Node& doorNode = Node::Create("Door", &house.node());
    doorNode.SetPosition({-5, 0, 0});
    Node& boxNode = Node::Create("Box", &doorNode);
    boxNode.SetPosition({-5, 0, 10}); // Far from where the agent stops.
    auto& box = boxNode.AddComponent<BoxCollider>();
    auto& door = doorNode.AddComponent<HouseDoor>();
    // The door's box is 10 m to the side of the door itself. The commander walks to the door and
    // never touches the box, so the arrival has to be noticed from the end of the walk.
    door.SetCollider(&box);
    door.Setup();
    house.AddDoor(door);
    team.centroid = {-15, 0, 0};
    house.RegisterTeam(team);

    commander.Brain().CommandRetreatTo(house);
    // The house is 10 m away, about 2.5 s at 4 m/s.
    RunFor(4);
    ASSERT_EQ(team.reachedHouses.size(), 1u);
    EXPECT_FALSE(commander.Brain().retreatOrdered());
    EXPECT_TRUE(house.isRecovering());
}

// Its agent reports it stuck after 3 s; only near the door does that count as going in.
TEST_F(DefenderBrainTest, ADefenderStuckNearItsHousesDoorGoesInAndOneStuckFarOffDoesNot) {
    House& house = Node::Create("House").AddComponent<House>();
    house.node().SetPosition({-5, 0, 0});
    Node& doorNode = Node::Create("Door", &house.node());
    doorNode.SetPosition({-5, 0, 0});
    auto& door = doorNode.AddComponent<HouseDoor>();
    // The box keeps its default size and place under the door, so only the distance to the door
    // differs between the two rounds.
    door.SetCollider(&Node::Create("Box", &doorNode).AddComponent<BoxCollider>());
    door.Setup();
    house.AddDoor(door);
    // One start half a metre inside the limit and one 4 m beyond it. The first must count as
    // having gone in, the second must keep its order.
    for (const float from : {DefenderRun::StuckAtDoorDistance - 0.5f, DefenderRun::StuckAtDoorDistance + 4}) {
        TestDefender& defender = SpawnDefender({-5 - from, 0, 0});
        defender.Brain().CommandRetreatTo(house);
        // A stopped agent with a destination makes no progress, which is how the test jams it. The
        // 5 s that follow leave time for it to be reported stuck.
        defender.node().GetComponent<NavMeshAgent>()->SetStopped(true);
        RunFor(5);
        const bool near = from < DefenderRun::StuckAtDoorDistance;
        EXPECT_EQ(team.reachedHouses.size(), near ? 1u : 0u) << from << " m from the door";
        EXPECT_EQ(defender.Brain().retreatOrdered(), !near) << from << " m from the door";
        // The list is emptied and the defender killed, so that the second round counts only its
        // own arrival.
        team.reachedHouses.clear();
        defender.TakeDamageFrom(AttackHelper::CreateForceDeadAttack());
        RunFor(3);
    }
}

TEST_F(DefenderBrainTest, AMeleeDefenderOnlyWatchesARaiderOnItsBoatButFightsOneAshore) {
    // With no delay before an attack, only the boat can be what holds the defender back in the
    // first half.
    TestDefender& defender = SpawnDefender({-12.5f, 0, 0}, R"({"_defender": {"_idleAttackDelay": [0, 0]}})");
    Gather(defender);
    ASSERT_TRUE(defender.Brain().InState(EState::Idle));
    // 2 m from the defender, on the side the arrow points to.
    EnemyRaider& raider = SpawnRaider({-10.5f, 0, 0}, true);
    RunFor(1);
    EXPECT_TRUE(defender.Brain().InState(EState::Idle, DefenderIdle::ReadyFight));
    EXPECT_GT(glm::dot(defender.Forward(), Math::Right), 0.9f);

    // Nothing else changes between the two halves: the same raider, at the same place, is now
    // ashore.
    raider.SetOnBoat(false);
    RunFor(1);
    EXPECT_TRUE(defender.Brain().InState(EState::Attack));
    TakeKnockTableErrors();
}

// A bow team on a terrace above a raider archer at the cliff's foot: the bows looked out from their area's ground,
// where every arc down to the shore met the terrace first, and stood idle while the raider shot them one by one.
TEST_F(DefenderBrainTest, ABowOnATerraceShootsARaiderAtTheFootOfItsCliff) {
    // Gives the brain the real projectile arithmetic for its arcs, copied field by field into the
    // type that TroopWorld uses. The fixture's destructor removes it again.
    Shared<TroopWorld>().arc = [](Vec3 start, Troop& target) {
        const Projectile::ArcInfo arc = Projectile::CalculateParabolVertexEnd(start, target);
        return TroopWorld::Arc{arc.reachable, arc.vertex, arc.end};
    };
    // The plateau, as the map that arcs are tested against.
    Build(R"(<node layer="10" position="13.5 1.5 0"><BoxCollider size="18 3 45"/></node>)");
    // The area's corner is at (5, 3, 8), so its middle is at (7.5, 3, 10.5), 3 m behind the
    // plateau's edge at x = 4.5. The arrow points back over that edge.
    GatherArea& terrace = Node::Create("Terrace").AddComponent<GatherArea>();
    terrace.node().SetPosition({RampIsland::RampTop + 0.5f, RampIsland::PlateauHeight, 8});
    terrace.SetArrow(-Math::Right);
    terrace.PreprareBattle(Node::Create("TerraceIsland").AddComponent<Island>());
    TestDefender& bow = SpawnDefender({12, RampIsland::PlateauHeight, 10.5f},
                                      R"({"_scanType": "Range", "_defender": {"_idleAttackDelay": [0, 0]}})",
                                      TroopStatRangeConfig{11, 4.6f, 22});
    bow.Brain().CommandGatherTo(terrace, {2.5f, 0, 2.5f});
    RunFor(4);
    ASSERT_TRUE(bow.Brain().InState(EState::Idle));
    // At (3, 0, 10.5), 1.5 m out from the cliff. The ramp reaches only to z = 4, so the ground
    // here is the shore, 3 m below the bow, and about 5.4 m separate the two, well within the
    // reach of 11.
    EnemyRaider& raider = SpawnRaider({RampIsland::RampTop - 1.5f, 0, 10.5f});
    ASSERT_LT(glm::distance(raider.Position(), bow.Position()), 11);
    RunFor(1);
    EXPECT_TRUE(bow.Brain().InState(EState::Attack, DefenderAttack::Enemy));
    // The attack state alone does not show whom it is aimed at; the raider's own list of hunters
    // does.
    EXPECT_TRUE(raider.IsHuntedBy(bow));
    TakeKnockTableErrors();
}

TEST_F(DefenderBrainTest, NoAttackBeforeTheIdleDelayHasPassedSinceArrival) {
    // Both bounds are 3, which leaves a single possible delay.
    TestDefender& defender = SpawnDefender({-12.5f, 0, 0}, R"({"_defender": {"_idleAttackDelay": [3, 3]}})");
    Gather(defender);
    // The delay counts from the arrival at the area, not from when the raider appears.
    const float arrived = defender.Brain().completeGatherTime();
    SpawnRaider({-10.5f, 0, 0});
    while (Time::time() < arrived + 2.8f) {
        Step();
        ASSERT_FALSE(defender.Brain().InState(EState::Attack)) << Time::time() - arrived;
    }
    RunFor(0.5);
    EXPECT_TRUE(defender.Brain().InState(EState::Attack));
    TakeKnockTableErrors();
}

TEST_F(DefenderBrainTest, AChaseEndsOnceTheRaiderLeavesTheChaseRangeOfTheArea) {
    // This setting lets a defender leave its place for a raider beyond its reach; the raider is 6
    // m away.
    TestDefender& defender = SpawnDefender({-12.5f, 0, 0}, R"({"_defender": {"_runToTargetWhenInLine": true}})");
    Gather(defender);
    EnemyRaider& raider = SpawnRaider({-6.5f, 0, 0}); // Beyond the attack range, within the chase.
    // Waits only until the defender leaves Idle and at most 20 frames, so a chase that never
    // begins fails the assertion below and does not hang.
    for (int frame = 0; frame < 20 && defender.Brain().InState(EState::Idle); ++frame)
        Step(); // Idle scans in its troop's frame slot.
    ASSERT_TRUE(defender.Brain().InState(EState::Run, DefenderRun::Enemy));
    // 20.5 m across from the area's middle. The count of hunters is still 1 right after the warp,
    // because only the brain's next updates can let the target go.
    raider.CommandWarpToPosition({8, 3, 0}); // On the plateau, past the chase range around the area.
    ASSERT_EQ(raider.HunterCount(), 1);
    Step(2);
    EXPECT_FALSE(defender.Brain().InState(EState::Run, DefenderRun::Enemy));
    EXPECT_FALSE(defender.Brain().InState(EState::Attack));
    // Ending the chase must also take the defender off the raider's list of hunters; a count left
    // at 1 would make it look hunted by nobody in sight.
    EXPECT_EQ(raider.HunterCount(), 0);
}

// A sword sent after a raider archer, jammed on its way: its agent reported stuck, and it stood there for ever while
// the archer shot its team.
TEST_F(DefenderBrainTest, AChaseStuckOnItsWayIsGivenUpForTheArea) {
    TestDefender& defender = SpawnDefender({-12.5f, 0, 0}, R"({"_defender": {"_runToTargetWhenInLine": true}})");
    Gather(defender);
    SpawnRaider({-6.5f, 0, 0}); // Beyond the attack range, within the chase.
    for (int frame = 0; frame < 20 && defender.Brain().InState(EState::Idle); ++frame)
        Step();
    ASSERT_TRUE(defender.Brain().InState(EState::Run, DefenderRun::Enemy));
    // The raider stays where it is and in range, so being stuck is the only reason left for giving
    // up the chase.
    defender.node().GetComponent<NavMeshAgent>()->SetStopped(true);
    // 400 frames are more than 6 s of the run, which is longer than the 3 s after which an agent
    // is reported stuck.
    ASSERT_TRUE(RunUntil([&] { return !defender.Brain().InState(EState::Run, DefenderRun::Enemy); }, 400))
        << "the stuck chase hangs";
    EXPECT_TRUE(defender.Brain().InState(EState::Run, DefenderRun::Gather));
    // A stuck mark carried over from the chase would make the walk home look jammed from its first
    // frame.
    EXPECT_FALSE(defender.agentHandler().isStucking()) << "the way back is a new walk";
}

// A shield holding its line with a 1.7 m reach, struck by a raider from 1.77 m: the two stood there for ever.
TEST_F(DefenderBrainTest, ADefenderInLineStrikesBackAtAMeleeRaiderStrikingItFromBeyondItsReach) {
    struct Case {
        const char* name;
        Vec3 anchor;  // In the area, whose centre is 2.5 m in on both sides.
        Vec3 towards; // The raider stands 1.77 m from the defender this way.
        float sight;
        bool struck;
    };
    // Points from the area's middle past its corner. In the third case the defender stands about
    // 2.8 m from the middle and the raider 1.77 m further out, about 4.6 m away, so a sight of 3
    // from the middle does not reach it.
    const Vec3 outwards = Math::Normalized(Vec3(-1, 0, -1));
    for (const Case& c : {Case{"only near", {2.5f, 0, 2.5f}, Math::Right, 20, false},
                          Case{"struck", {2.5f, 0, 2.5f}, Math::Right, 20, true},
                          Case{"struck where the area's watch does not reach", {0.5f, 0, 0.5f}, outwards, 3, true}}) {
        SCOPED_TRACE(c.name);
        TestDefender& defender = SpawnDefender({-12.5f, 0, 0}, R"({"_defender": {"_idleAttackDelay": [0, 0]}})",
                                               TroopStatRangeConfig{1.7f, 10, c.sight});
        defender.Brain().CommandGatherTo(*area, c.anchor);
        RunFor(4);
        ASSERT_TRUE(defender.Brain().InState(EState::Idle));
        // 1.77 m lies between the two reaches: beyond the defender's 1.7 and within the raider's
        // 1.8.
        EnemyRaider& raider =
            SpawnRaider(defender.Position() + c.towards * 1.77f, false, TroopStatRangeConfig{1.8f, 10, 20});
        // Tells the defender that this raider has it as its target. The first case leaves this out
        // and is otherwise the same as the second, which shows that the notice and not the
        // distance starts the fight.
        if (c.struck)
            defender.SetAsTargetNotify(raider);
        RunFor(3);
        EXPECT_EQ(defender.Brain().InState(EState::Attack), c.struck);
        // Entering the attack is not enough: the raider must have lost health, so the defender
        // must have come close enough to hit.
        EXPECT_EQ(raider.health().HealthLostPercent() > 0, c.struck);
        // Both are killed so that the next case begins with neither on the field.
        raider.TakeDamageFrom(AttackHelper::CreateForceDeadAttack());
        defender.TakeDamageFrom(AttackHelper::CreateForceDeadAttack());
        RunFor(1);
    }
    TakeKnockTableErrors();
}

// 1-2's summit teams stood under the arrows of raider archers on the ramp below: the archers stood past the teams'
// chase and more than 2 m lower, and neither a shield holding its line nor a sword that chases ever answered them. A
// defender shot from where its own rules never take it goes after the shooter, lets it go once it can no longer shoot
// the area, and is back on its area when the fight is over.
TEST_F(DefenderBrainTest, ADefenderShotFromBeyondItsReachGoesAfterTheShooterWhileItCanShootTheArea) {
    GatherArea& summit = Node::Create("Summit").AddComponent<GatherArea>();
    // The area's middle is at (7.5, 3, 0), at the head of the ramp, and its arrow points down the
    // ramp.
    summit.node().SetPosition({RampIsland::RampTop + 0.5f, RampIsland::PlateauHeight, -2.5f});
    summit.SetArrow(-Math::Right);
    summit.PreprareBattle(Node::Create("SummitIsland").AddComponent<Island>());
    // The defender's spot is (6, 3, 0), 1.5 m behind the top of the ramp. The archer's is 3 m up
    // the 10 m run, at a height of 3 * 3 / 10 = 0.9.
    const Vec3 spot{RampIsland::RampTop + 1.5f, RampIsland::PlateauHeight, 0};
    const Vec3 onTheRamp{-2.5f, RampIsland::HeightAt(-2.5f, 0), 0};
    struct Case {
        const char* name;
        const char* extraAI;
        bool shooterWalksOff;
    };
    for (const Case& c :
         {Case{"a sword that chases", R"({"_defender": {"_runToTargetWhenInLine": true}})", false},
          Case{"a shield holding its line", "{}", false},
          Case{"a sword whose shooter walks off", R"({"_defender": {"_runToTargetWhenInLine": true}})", true}}) {
        SCOPED_TRACE(c.name);
        TestDefender& defender = SpawnDefender(spot, c.extraAI, TroopStatRangeConfig{1.7f, 7, 16});
        // An anchor is relative to the area, so the world position is turned into an offset, here
        // (1, 0, 2.5).
        defender.Brain().CommandGatherTo(summit, spot - summit.position());
        RunFor(4);
        ASSERT_TRUE(defender.Brain().InState(EState::Idle));
        EnemyRaider& archer =
            SpawnRaider(onTheRamp, false, TroopStatRangeConfig{10, 4, 18}, R"({"_scanType": "Range"})");
        // These two check the scene itself: the archer must be out of the chase range of 7, being
        // about 10.2 m from the middle, and too far below, by 2.1 m. Otherwise the ordinary rules
        // would explain a pursuit.
        ASSERT_GT(glm::distance(archer.Position(), summit.center()), 7) << "past the chase around the area";
        ASSERT_GT(defender.Position().y - archer.Position().y, DefenderRun::TooFarFromHomeHeight);
        RunFor(1);
        ASSERT_TRUE(defender.Brain().InState(EState::Idle)) << "an archer that does not shoot is not gone after";

        // The archer's brain cannot shoot, so the blow is dealt by hand, with the archer as its
        // source for the defender to go after.
        defender.TakeDamageFrom(AttackHelper::CreateNormalAttack(archer, defender));
        if (c.shooterWalksOff) {
            // The pursuit must have begun before the archer is moved, or the return would prove
            // nothing.
            ASSERT_TRUE(RunUntil([&] { return defender.Brain().InState(EState::Run, DefenderRun::Enemy); }, 60));
            // More than 25 m from the area's middle, against a reach of 10.
            archer.CommandWarpToPosition({-15, 0, 12}); // Out of its range of the area.
            ASSERT_TRUE(RunUntil([&] { return defender.Brain().InState(EState::Run, DefenderRun::Gather); }, 60));
        } else {
            ASSERT_TRUE(RunUntil([&] { return defender.Brain().InState(EState::Attack, DefenderAttack::Enemy); }))
                << "the shooter stands where the defender's line or chase never went";
            EXPECT_TRUE(archer.IsHuntedBy(defender));
            // The defender has come down to the archer, which has not moved.
            EXPECT_LT(glm::distance(defender.Position(), archer.Position()), 2.5f);
        }
        archer.TakeDamageFrom(AttackHelper::CreateForceDeadAttack());
        // Holds for both outcomes: after a fight on the ramp, and after a pursuit that was
        // dropped.
        EXPECT_TRUE(RunUntil([&] { return glm::distance(defender.Position(), spot) < 0.5f; })) << "back on its area";
        defender.TakeDamageFrom(AttackHelper::CreateForceDeadAttack());
        RunFor(1);
    }
    TakeKnockTableErrors();
}

TEST_F(DefenderBrainTest, ADefenderStruckOnItsWayToItsAreaFightsWhateverItsRollSaid) {
    for (const bool struck : {false, true}) {
        SCOPED_TRACE(struck ? "struck" : "only near");
        TestDefender& defender =
            SpawnDefender({-20, 0, 0}, R"({"_defender": {"_stopWhenGatheringRate": 0}})", TroopStatRangeConfig{1.7f});
        // 1.2 m away, within the reach of both, so distance keeps neither from fighting.
        EnemyRaider& raider = SpawnRaider({-20, 0, 1.2f}, false, TroopStatRangeConfig{1.8f});
        if (struck)
            defender.SetAsTargetNotify(raider);
        defender.Brain().CommandGatherTo(*area, {2.5f, 0, 2.5f});
        // A third of a second: long enough to react, and far too short for the 7.5 m walk to the
        // area.
        Step(20);
        EXPECT_EQ(defender.Brain().InState(EState::Attack), struck);
        // The fight only interrupts the order. It stays in force, which is why the defender walks
        // on once the raider is dead.
        EXPECT_TRUE(defender.Brain().gatherOrdered());
        raider.TakeDamageFrom(AttackHelper::CreateForceDeadAttack());
        RunFor(5);
        EXPECT_TRUE(defender.Brain().InState(EState::Idle)) << "back on its way once the raider is gone";
        defender.TakeDamageFrom(AttackHelper::CreateForceDeadAttack());
        RunFor(1);
    }
    TakeKnockTableErrors();
}

TEST_F(DefenderBrainTest, ARetreatOrderedDuringAStunIsCarriedOutWhenTheStunEnds) {
    TestDefender& defender = SpawnDefender({-12.5f, 0, 0});
    Gather(defender);
    House& house = Node::Create("House").AddComponent<House>();
    house.node().SetPosition({-5, 0, 0});
    // The knock is given straight to the brain, and the body's coming to rest is reported by the
    // next call, so no physics is needed to reach the stun.
    defender.Brain().OnTakeAttackEffect(AttackEffectUnit(AttackEffectType::PushBackStun, 1, 1, 0), nullptr);
    defender.Brain().OnRigidbodyStop();
    ASSERT_TRUE(defender.Brain().InState(EState::Passive, DefenderPassive::Stun));
    defender.Brain().CommandRetreatTo(house);
    // The order is accepted but must not break the stun; it waits until the brain is free to
    // decide.
    EXPECT_TRUE(defender.Brain().InState(EState::Passive));
    // Just longer than the stun of 1 s.
    RunFor(1.2);
    EXPECT_TRUE(defender.Brain().InState(EState::Run, DefenderRun::House));
}

TEST_F(DefenderBrainTest, MovingTheAnchorDuringAFightChangesOnlyWhereItReturnsTo) {
    TestDefender& defender = SpawnDefender({-12.5f, 0, 0}, R"({"_defender": {"_idleAttackDelay": [0, 0]}})");
    Gather(defender);
    EnemyRaider& raider = SpawnRaider({-10.5f, 0, 0});
    RunFor(0.5);
    ASSERT_TRUE(defender.Brain().InState(EState::Attack));
    // Moves the place to return to from the area's middle to (-14, 0, -1.5), without a new gather
    // order: `gatherOrdered` stays false and the attack goes on.
    defender.Brain().SilentChangeCommandGatherAnchor({1, 0, 1});
    EXPECT_TRUE(defender.Brain().InState(EState::Attack));
    EXPECT_FALSE(defender.Brain().gatherOrdered());
    raider.TakeDamageFrom(AttackHelper::CreateForceDeadAttack());
    RunFor(4);
    EXPECT_TRUE(defender.Brain().InState(EState::Idle));
    // The dead raider frees the defender, which goes to the new anchor and not to the place where
    // it stood before the fight.
    EXPECT_LT(glm::distance(defender.Position(), area->position() + Vec3(1, 0, 1)), 0.5f);
    TakeKnockTableErrors();
}

TEST_F(DefenderBrainTest, KnocksLeadToTheirPassiveStatesAndBackToADecision) {
    struct Case {
        AttackEffectType effect;
        int whileFlying;
        int onRest; // -1: decided, so back on its way or standing.
    };
    // A plain push ends in a decision at once, a push with a stun passes through Stun, and a throw
    // through GetUp.
    for (const Case& c : {Case{AttackEffectType::PushBack, DefenderPassive::PushBack, -1},
                          Case{AttackEffectType::PushBackStun, DefenderPassive::PushBack, DefenderPassive::Stun},
                          Case{AttackEffectType::FlyBack, DefenderPassive::FlyBack, DefenderPassive::GetUp}}) {
        SCOPED_TRACE(EnumName(c.effect));
        TestDefender& defender = SpawnDefender({-12.5f, 0, 0});
        Gather(defender);
        DefenderBrain& brain = defender.Brain();
        brain.OnTakeAttackEffect(AttackEffectUnit(c.effect, 1, 1, 0), nullptr);
        EXPECT_TRUE(brain.InState(EState::Passive, c.whileFlying));
        // While it is knocked about the brain must not count as free, since orders wait for that.
        EXPECT_FALSE(brain.isDecisionFree());
        brain.OnRigidbodyStop();
        if (c.onRest >= 0)
            EXPECT_TRUE(brain.InState(EState::Passive, c.onRest));
        // The two resting states end differently: GetUp when its animation reports the end, which
        // the test fires by hand, and Stun when its time has run out.
        if (c.onRest == DefenderPassive::GetUp)
            defender.Animator()->events.getUpEnd();
        else if (c.onRest == DefenderPassive::Stun)
            RunFor(1.2);
        // Either state is right, depending on whether the brain finds the defender on its spot or
        // has to send it back.
        EXPECT_TRUE(brain.InState({EState::Idle, EState::Run}));
    }
}

TEST_F(DefenderBrainTest, ASuicideOrderKillsEvenWhileBusyOnceFree) {
    TestDefender& defender = SpawnDefender({-12.5f, 0, 0});
    Gather(defender);
    // The defender stands idle, so it is free and dies within the call: no frame is stepped before
    // the checks, and the team hears of one death.
    defender.Brain().CommandSuicide();
    EXPECT_TRUE(defender.IsDead());
    EXPECT_TRUE(defender.Brain().InState(EState::Die));
    EXPECT_EQ(team.died, 1);
}

} // namespace
} // namespace ostrabay
