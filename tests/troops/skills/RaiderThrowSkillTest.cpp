/*
 * Lets raiders throw real bombs and axes and checks whom they hurt once they have flown. The
 * fixture builds the part of a battle that projectiles need: layers, a list of units for each
 * side, and two projectile templates loaded through the pool. Soldiers are spawned as a type that
 * takes a projectile's hit and passes it on to the normal damage code. A test starts a cast, steps
 * the game until the throw and the flight are over, and then compares health lost.
 */
#include "engine/core/Shared.h"
#include "troops/skills/raiders/ActiveSkillS1_InfantryA.h"
#include "troops/skills/raiders/RaiderBombSkills.h"

#include "battle/BattleUnit.h"
#include "battle/BattleWorldHooks.h"
#include "battle/physics/ColliderHelper.h"
#include "battle/physics/LayerHelper.h"
#include "data/troops/TroopsConfig.h"
#include "engine/core/Content.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "foundation/audio/AssetLoader.h"
#include "foundation/pools/PoolHelper.h"
#include "troops/damage/AttackHelper.h"
#include "troops/skills/SkillFixture.h"
#include "troops/visual/TroopAnimator.h"

#include <gmock/gmock.h>

namespace ostrabay {

// The test soldier as the battle's world sees a troop, so that thrown things can find and hurt it.
class UnitSoldier : public TestSoldier {
public:
    using Troop::TakeDamageFrom;

    bool IsDamageable() const override { return TestSoldier::IsDamageable(); }
    Node& unitNode() const override { return node(); }
    SideID unitSide() const override { return classify()._sideID; }
    // Both hands are one point, 1.2 m above the troop's position; a troop at ground height 0 has
    // them at y = 1.2.
    Vec3 LeftHandPosition() const override { return Position() + Math::Up * HandHeight; }
    Vec3 RightHandPosition() const override { return LeftHandPosition(); }
    float AttackHouseDamage() const override { return 0; }
    // Bridges a projectile's shared attack to Troop's own damage code. Declaring this overload
    // would hide Troop's others by name, which is why the using-declaration at the top of the
    // class is needed.
    void TakeDamageFrom(const std::shared_ptr<const AttackInfo>& attack, float damageScale,
                        std::optional<Vec3> hitSource) override {
        // The scaling makes a new AttackInfo. The shared one is const and may be meant for several
        // troops, so it must stay as it is: 20 at a scale of 0.5 hurts this troop for 10 and
        // leaves the original at 20.
        AttackInfo hit = *attack * damageScale;
        // Without a hit source the attack keeps whatever source it already had.
        if (hitSource)
            hit.SetCustomHitSource(*hitSource);
        Troop::TakeDamageFrom(hit);
    }
    void TakeObjectHit(Vec3, float, const AttackEffectUnit&) override {}
    // The stick point is given relative to the troop: a hit at (-15, 1, 6) on a troop at (-15, 0,
    // 6) gives (0, 1, 0).
    ProjectileStick GetProjectileStickInfo(Vec3 projectilePosition) override {
        return {&node(), projectilePosition - Position(), false};
    }
    void OnForceProjectileHitMap() override { Troop::OnForceProjectileHitMap(); }

private:
    static constexpr float HandHeight = 1.2f;
};

// Templates name their component by string, so the type must be registered before Unit can build a
// soldier from "UnitSoldier".
REGISTER_COMPONENT(UnitSoldier);

namespace {

// S1_InfantryA has no rows here, and the axe test accordingly expects the plain attack of 10.
constexpr char BossSkills[] = "Attacker ID,Skill Type,Skill Index (ThSkill),Key,Level 1\n"
                              "B2_BruteArcherA,Active,0,attack_scale,2\n"
                              "B2_BruteArcherA,Active,0,number_cell,3\n"
                              "B2_BruteArcherA,Active,0,push_back_force,0\n"
                              "B2_BruteArcherA,Active,0,stun_duration,1\n"
                              "E2_BruteArcherA,Active,0,attack_scale,3\n"
                              "E2_BruteArcherA,Active,0,number_cell,3\n"
                              "E2_BruteArcherA,Active,0,push_back_force,0\n";

class RaiderThrowSkillTest : public SkillFixture {
protected:
    RaiderThrowSkillTest() {
        LayerHelper::Setup();
        ColliderHelper::OnPrepareBattle(nullptr);
        // The lists are built anew at each call, so troops spawned later, or cleared between
        // rounds, are reflected. The lambda holds this fixture's pointer and must not outlive it.
        Shared<BattleWorldHooks>().sideTroops = [this](SideID side) {
            std::vector<BattleUnit*> units;
            for (Troop* troop : (side == SideID::Defense ? defense : attack).troops)
                units.push_back(dynamic_cast<BattleUnit*>(troop));
            return units;
        };
        config.Troops().BossSkillCSV().ApplyCSV(Table("throw_skills", BossSkills));
        // Both projectiles share this body: a trigger collider reports contact without pushing,
        // and a kinematic body isn't moved by forces.
        const std::string thrown = R"(<Poolable/><BoxCollider size="0.4 0.4 0.4" isTrigger="true"/>)"
                                   R"(<Rigidbody isKinematic="true"/>)";
        Content::Put("projectiles/test/Bomb.xml",
                     R"(<node component="StraightBomb" collider="." rigidbody=".">)" + thrown + "</node>");
        Content::Put("projectiles/test/Axe.xml",
                     R"(<node component="Axe" collider="." rigidbody=".">)" + thrown + "</node>");
        PoolHelper::UseAssetLoader(&loader);
        // Assets are asked for by a key without the .xml ending that their content path carries.
        loader.GetAsset("projectiles/test/Bomb");
        loader.GetAsset("projectiles/test/Axe");
        // Gives the two requests time to load before a test can throw anything.
        Step(2);
    }
    ~RaiderThrowSkillTest() override {
        // The loader is a member and dies right after this body, so the pool has to let go of it
        // first.
        PoolHelper::UseAssetLoader(nullptr);
        // Drops the lambda that points at this fixture, so the next test doesn't call into a
        // destroyed one.
        Shared<BattleWorldHooks>() = {};
    }

    // Spawns a soldier with 10 attack and 1000 health that projectiles can hit. With no components
    // given, the template gets no activeSkill attribute, which is how plain targets are made.
    TestSoldier& Unit(TestTeam& team, Vec3 at, const std::string& components = "", AttackerID kind = {}) {
        Node& kindTemplate =
            BuildSoldierTemplate(components.empty() ? "" : R"(activeSkill=".")", components, "UnitSoldier");
        // A default kind means the caller named none, and the militia kind is used. The field is
        // shared with later spawns, so it is set back right after this one.
        nextAttackerID = kind == AttackerID{} ? AttackerID::S1_MilitiaA : kind;
        TestSoldier& troop = Spawn(team, at, 10, 1000, 0, &kindTemplate);
        nextAttackerID = AttackerID::S1_MilitiaA;
        // Thrown things meet a troop's hit collider, on its side's layer.
        Node& hitbox = *troop.node().Find("hitbox");
        hitbox.SetLayer(team.Side().sideID() == SideID::Defense ? LayerHelper::defenderLayer
                                                                : LayerHelper::attackerLayer);
        hitbox.GetComponent<Collider>()->SetTrigger(false);
        return troop;
    }
    static float Lost(const Troop& troop) { return troop.health().TotalHealth() - troop.health().RemainHealth(); }

    AssetLoader loader;
};

// The target stands 6 m away, with one defender 1 m to its side and another 5 m to its side. A
// blast of three cells (2.5 m) covers the first two and not the last. The upper bound is 10 x 2 =
// 20 for one kind and 10 x 3 = 30 for the other.
TEST_F(RaiderThrowSkillTest, ABruteArcherThrowsABombThatBlastsItsTargetAndThoseBesideIt) {
    struct Case {
        AttackerID kind;
        std::string component;
        float blastAtCentre; // Attack x attack_scale.
    };
    for (const Case& c :
         {Case{AttackerID::B2_BruteArcherA, R"(<ActiveSkillB2_BruteArcherA iceSphere="projectiles/test/Bomb"/>)", 20},
          Case{AttackerID::E2_BruteArcherA, R"(<ActiveSkillE2_BruteArcherA magicFireArrow="projectiles/test/Bomb"/>)",
               30}}) {
        TestSoldier& boss = Unit(raiders, {-15, 0, 0}, c.component, c.kind);
        TestSoldier& target = Unit(defenders, {-15, 0, 6});
        TestSoldier& beside = Unit(defenders, {-14, 0, 6});
        TestSoldier& far = Unit(defenders, {-10, 0, 6});
        ASSERT_TRUE(boss.StartCastSkill(&target));
        FinishCast(boss);
        // The cast can be over while the bomb is still in the air, so the fight runs on until it
        // has landed.
        RunFor(2);
        log.TakeErrors(); // This fight has no table of knocks.
        EXPECT_GT(Lost(target), 0) << c.component;
        EXPECT_LE(Lost(target), c.blastAtCentre) << "weaker away from the blast's centre";
        EXPECT_GT(Lost(beside), 0) << c.component;
        EXPECT_FLOAT_EQ(Lost(far), 0) << c.component;
        for (TestSide* side : {&defense, &attack}) {
            for (Troop* troop : side->troops)
                troop->TakeDamageFrom(AttackHelper::CreateForceDeadAttack());
            // The next round puts its troops on the same spots, so this round's must be dead and
            // off the lists first.
            side->troops.clear();
        }
        RunFor(3);
        log.TakeErrors();
    }
}

TEST_F(RaiderThrowSkillTest, TheBombFliesOnWhenItsThrowerDies) {
    TestSoldier& boss = Unit(raiders, {-15, 0, 0}, R"(<ActiveSkillB2_BruteArcherA iceSphere="projectiles/test/Bomb"/>)",
                             AttackerID::B2_BruteArcherA);
    TestSoldier& target = Unit(defenders, {-15, 0, 8});
    ASSERT_TRUE(boss.StartCastSkill(&target));
    // Steps until the target loses health, with a cap so that a bomb that never lands fails the
    // checks below instead of hanging.
    for (int i = 0; i < 600 && !Lost(target); ++i) {
        Step();
        // Kills the thrower as soon as its cast is over. The alive check keeps the blow from being
        // dealt again on later steps.
        if (boss.IsAlive() && !boss.IsActiveSkillCasting())
            boss.TakeDamageFrom(AttackHelper::CreateForceDeadAttack());
    }
    log.TakeErrors();
    EXPECT_FALSE(boss.IsAlive());
    EXPECT_GT(Lost(target), 0);
}

// The nearer defender is about 2.2 m from the thrower and the chosen one 6 m, so a throw that
// picked the closest enemy would show. The nearer one also stands 2 m off the straight line to the
// chosen one.
TEST_F(RaiderThrowSkillTest, TheAxeThrowerThrowsAtTheRaiderItChoseAndNotAtAnother) {
    const std::string axe = R"(<ActiveSkillS1_InfantryA axeTemplate="projectiles/test/Axe" axeFlySpeed="20"/>)";
    TestSoldier& thrower = Unit(raiders, {-15, 0, 0}, axe, AttackerID::S1_InfantryA);
    // No critical hits, so the damage is exactly 10 and can be compared for equality.
    thrower.StatV2().GetStat(StatID::CritRate) = Stat(0);
    TestSoldier& chosen = Unit(defenders, {-15, 0, 6});
    TestSoldier& nearer = Unit(defenders, {-17, 0, 1});
    ASSERT_TRUE(thrower.StartCastSkill(&chosen));
    FinishCast(thrower);
    // At a speed of 20 the axe covers the 6 m in about 0.3 s, well within this second.
    RunFor(1);
    log.TakeErrors();
    EXPECT_FLOAT_EQ(Lost(chosen), 10) << "a normal hit";
    EXPECT_FLOAT_EQ(Lost(nearer), 0);

    chosen.TakeDamageFrom(AttackHelper::CreateForceDeadAttack());
    // A cast at a dead target is still accepted and has to run to its normal end; what must not
    // happen is a switch to the living defender nearby.
    ASSERT_TRUE(thrower.StartCastSkill(&chosen));
    FinishCast(thrower);
    RunFor(1);
    log.TakeErrors();
    EXPECT_FLOAT_EQ(Lost(nearer), 0) << "a dead target gets no axe, and nobody else does";
    EXPECT_FALSE(thrower.IsActiveSkillCasting());
}

} // namespace
} // namespace ostrabay
