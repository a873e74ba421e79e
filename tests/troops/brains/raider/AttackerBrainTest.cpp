#include "troops/brains/raider/AttackerBrain.h"

#include "battle/island/Island.h"
#include "battle/physics/LayerHelper.h"
#include "data/battle/CommonConfig.h"
#include "data/troops/TroopStatCSV.h"
#include "data/troops/TroopsConfig.h"
#include "engine/core/Format.h"
#include "engine/core/Serialize.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "foundation/pools/PoolHelper.h"
#include "support/LogCapture.h"
#include "troops/TroopFixture.h"
#include "troops/damage/AttackHelper.h"
#include "troops/troop/Attacker.h"
#include "troops/visual/TroopAnimator.h"

#include <gtest/gtest.h>

namespace ostrabay {

class TestRaider : public Attacker {
public:
    int departures = 0;
    void OnRunDepartSuccessed() override { ++departures; }
};

REGISTER_COMPONENT(TestRaider);

namespace {

// Raiders on the ramp island's shore against the fixture's soldiers, whose hit boxes are on the defenders' layer.
class AttackerBrainTest : public TroopFixture {
protected:
    // A pooled figure of that component, with its hit box on `hitLayer`.
    static std::string FigureTemplate(const std::string& id, const std::string& component, int hitLayer) {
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

    AttackerBrainTest() {
        LayerHelper::Setup();
        config.Troops().attackers[AttackerID::S1_MilitiaA];
        raiderTemplate = &Build(FigureTemplate("Raider", "TestRaider", 9));
        defenderTemplate = &Build(FigureTemplate("Guard", "TestSoldier", 8));
        boat = &Node::Create("Boat");
        boat->SetPosition({-18, 0, 0});
        holder = &Node::Create("Units");
    }
    ~AttackerBrainTest() override { AttackerBrain::SetWorld({}); }

    TestRaider& SpawnRaider(ScanType scan = ScanType::Melee, float health = 100) {
        TroopStatRowCSV row;
        row.Attack = 10;
        row.Health = health;
        row.MoveSpeed = 4;
        row.AttackSpeed = 1;
        TroopStatConfig unit;
        unit._classify._sideID = SideID::Attack;
        unit._classify._attackerID = AttackerID::S1_MilitiaA;
        unit._classify._attackerClassID = AttackerClassID::Militia;
        unit._extraAI = FromJson<TroopExtraAI>(Format(R"({{"_scanType": "{0}", "_attackDelay": 0.5}})", scan));
        auto& stat = stats.emplace_back(std::make_unique<TroopStat>());
        stat->Setup(row, unit);
        TestRaider& raider = *PoolHelper::GetPoolableObject<TestRaider>(*raiderTemplate);
        raider.Setup(raiders, AttackerID::S1_MilitiaA, unit, *stat, std::make_unique<AttackerBrain>());
        BrainOf(raider).OnOnBoat(*boat, {0, 0, 0});
        attack.troops.push_back(&raider);
        return raider;
    }

    // The tables here have no knock rows: each hit says so, and lands without a knock.
    void ExpectOnlyMissingKnockRows() {
        for (const std::string& error : log.TakeErrors())
            EXPECT_TRUE(error.starts_with("Not found TroopAttackEffectCSV")) << error;
    }

    static AttackerBrain& BrainOf(Troop& raider) { return static_cast<AttackerBrain&>(raider.brain()); }

    // Lands the raider on the shore at (-12, 0, 0).
    void Land(TestRaider& raider) {
        BrainOf(raider).OnOffBoat({{-15, 0, 0}, {-12, 0, 0}}, holder);
        for (int frame = 0; frame < 120 && BrainOf(raider).OnBoat(); ++frame)
            Step();
    }

    bool RunUntil(const std::function<bool()>& done, int frames = 600) {
        for (int frame = 0; frame < frames; ++frame) {
            if (done())
                return true;
            Step();
        }
        return done();
    }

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
    boat->SetPosition({-18, 0, 6});
    TestSoldier& guard = Spawn(defenders, {-16, 0, 6}, 10, 1000, 0, defenderTemplate);
    TestRaider& melee = SpawnRaider(ScanType::Melee);
    EXPECT_TRUE(RunUntil([&] { return BrainOf(melee).InState(EState::Idle, AttackerBrain::IdleReadyFight); }, 20));
    Step(20);
    EXPECT_TRUE(BrainOf(melee).InState(EState::Idle, AttackerBrain::IdleReadyFight)) << "a melee raider only readies";

    // The arc query is the projectiles': a flat one that always reaches.
    Brain::SetArcQuery([](Vec3 start, Troop& target) {
        return Brain::Arc{true, (start + target.Position()) * 0.5f + Vec3{0, 0.1f, 0}, target.Position()};
    });
    TestRaider& ranged = SpawnRaider(ScanType::Range);
    EXPECT_TRUE(RunUntil([&] { return BrainOf(ranged).InState(EState::Attack, AttackerBrain::AttackEnemy); }, 40));
    EXPECT_TRUE(RunUntil([&] { return guard.health().RemainHealth() < 1000; }, 120)) << "it shoots from the boat";
    EXPECT_TRUE(ranged.IsOnBoat());
    Brain::SetArcQuery(nullptr);
    ExpectOnlyMissingKnockRows();
}

TEST_F(AttackerBrainTest, RunsAtADefenderItMeetsAndStrikesIt) {
    TestRaider& raider = SpawnRaider();
    Land(raider);
    TestSoldier& guard = Spawn(defenders, {-4, 0, 2}, 10, 1000, 0, defenderTemplate);
    AttackerBrain& brain = BrainOf(raider);
    // Off the boat with nothing to do, a raider heading for a house scans on its way.
    House& house = Node::Create("House").AddComponent<House>();
    brain.CommandTargetHouse(house, {10, 3, 0});
    ASSERT_TRUE(RunUntil([&] { return brain.InState(EState::Attack, AttackerBrain::AttackEnemy); }));
    EXPECT_EQ(guard.HunterCount(), 1);
    ASSERT_TRUE(RunUntil([&] { return guard.health().RemainHealth() < 1000; }, 300)) << "the attack lands";
    EXPECT_LE(glm::distance(raider.Position(), guard.Position()), raider.RealtimeStat().rangeAttack() + 0.5f);
    ExpectOnlyMissingKnockRows();
}

TEST_F(AttackerBrainTest, ADefenderBehindAWallIsNotSeen) {
    TestRaider& raider = SpawnRaider();
    Land(raider);
    TestSoldier& guard = Spawn(defenders, {-6, 0, 0}, 10, 1000, 0, defenderTemplate);
    Step();
    EXPECT_EQ(BrainOf(raider).ScanTarget(10), &guard);
    EXPECT_EQ(BrainOf(raider).ScanTarget(5), nullptr) << "out of range";
    Build(R"(<node layer="10" position="-9 1.5 0"><BoxCollider size="0.5 4 6"/></node>)");
    Step();
    EXPECT_EQ(BrainOf(raider).ScanTarget(10), nullptr);
}

TEST_F(AttackerBrainTest, TorchesItsHouseQuicklyFirstThenEveryThrowDelayUntilItFalls) {
    Island& island = Node::Create("Island").AddComponent<Island>();
    House& house = Node::Create("House").AddComponent<House>();
    house.SetTotalHealth(30);
    house.PrepareBattle(island, true);
    std::vector<float> throws;
    AttackerBrain::SetWorld({.allHousesDestroyed = {}, .attackHouse = [&](Attacker&, House& target) {
                                 throws.push_back(Time::time());
                                 target.OnAttacked(10, target.position());
                             }});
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
    Step(120);
    EXPECT_TRUE(brain.InState(EState::Idle, AttackerBrain::IdleIdle)) << "nothing left to burn";
    EXPECT_EQ(throws.size(), 3u);
}

TEST_F(AttackerBrainTest, AnOrderGivenWhileKnockedBackWaitsForTheBlowToEnd) {
    TestRaider& raider = SpawnRaider();
    Land(raider);
    AttackerBrain& brain = BrainOf(raider);
    brain.OnTakeAttackEffect(AttackEffectUnit(AttackEffectType::PushBackStun, 0, 0.5f, 0), nullptr);
    ASSERT_TRUE(brain.InState(EState::Passive, AttackerBrain::PassivePushBack));
    House& house = Node::Create("House").AddComponent<House>();
    brain.CommandTargetHouse(house, {-6, 0, 0});
    EXPECT_TRUE(brain.InState(EState::Passive)) << "the order waits";
    brain.OnRigidbodyStop();
    EXPECT_TRUE(brain.InState(EState::Passive, AttackerBrain::PassiveStun));
    Step(20);
    EXPECT_TRUE(brain.InState(EState::Passive, AttackerBrain::PassiveStun)) << "stunned for half a second";
    ASSERT_TRUE(RunUntil([&] { return brain.InState(EState::Run, AttackerBrain::RunHouse); }, 30));
    ASSERT_TRUE(RunUntil([&] { return brain.InState(EState::Idle, AttackerBrain::IdleWaitAttackHouse); }));
    EXPECT_LT(glm::distance(raider.Position(), brain.houseStand()), 0.5f);
    EXPECT_LT(glm::distance(brain.houseStand(), Vec3{-6, 0, 0}), 1.01f);
}

TEST_F(AttackerBrainTest, SuicideKillsEvenAnUndamageableRaiderOnce) {
    TestRaider& raider = SpawnRaider();
    AttackerBrain& brain = BrainOf(raider);
    brain.OnSkillStart();
    ASSERT_TRUE(brain.InState(EState::Skill));
    brain.CommandSuicide();
    EXPECT_TRUE(raider.IsAlive()) << "busy casting, the order waits";
    brain.OnSkillStop();
    EXPECT_TRUE(brain.InState(EState::Die));
    EXPECT_TRUE(raider.IsDead());
    EXPECT_EQ(raiders.died, 1);
}

} // namespace
} // namespace ostrabay
