/*
 * Fires rocks, bombs, mines and torches at fake units and real houses, and reads the outcome from
 * the damage scales that the units collect or from the health of the houses. A test fires a
 * projectile and then calls OnContact itself, so the order of the contacts is fixed and does not
 * depend on the flight. A projectile that is done counts as being in its pool, even when it was
 * fired from none. The fixture supplies a floor and the list of units, which Add fills.
 */
#include "battle/FakeUnit.h"
#include "battle/island/IslandBuilder.h"
#include "battle/physics/ColliderHelper.h"
#include "battle/projectiles/Bomb.h"
#include "battle/projectiles/Mine.h"
#include "battle/projectiles/Rock.h"
#include "battle/projectiles/Torch.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "support/EngineTest.h"

namespace ostrabay {
namespace {

class ProjectileTest : public EngineTest {
protected:
    ProjectileTest() {
        LayerHelper::Setup();
        ColliderHelper::OnPrepareBattle(nullptr);
        // The list is still empty here and Add fills it later, so the fakes have to go on using
        // this same vector throughout a test.
        UseSides(units);
        ground = &Node::Create("Ground");
        ground->SetLayer(LayerHelper::mapLayer);
        // The box is 1 m thick and its centre is lowered by 0.5 m, so its top lies at y = 0.
        ground->AddComponent<BoxCollider>().SetSize({50, 1, 50});
        ground->SetPosition({0, -0.5f, 0});
    }

    FakeUnit& Add(Vec3 at, SideID side) { return *units.emplace_back(&FakeUnit::Create(at, side)); }

    // The collider has to be on the node before SetParts, which is given its address. The second
    // part is left null, so the projectiles must work without it.
    template <class T>
    T& Make() {
        Node& node = Node::Create("Projectile");
        auto& collider = node.AddComponent<BoxCollider>();
        collider.SetTrigger(true);
        T& projectile = node.AddComponent<T>();
        projectile.SetParts(&collider, nullptr);
        return projectile;
    }

    std::vector<FakeUnit*> units;
    Node* ground = nullptr;
};

TEST_F(ProjectileTest, AThrowStraightDownIsRefusedInsteadOfFlyingNaN) {
    FakeUnit& shooter = Add({0, 10, 0}, SideID::Defense);
    FakeUnit& below = Add({0, 0, 0}, SideID::Attack);
    Rock& rock = Make<Rock>();
    // The rock is destroyed during this test. The Ref turns false then, while the plain reference
    // must not be used after the step.
    const Ref<Rock> thrown = &rock;
    // The hand is 1.2 m above the shooter, the chest 1 m above the target: no horizontal distance at all.
    rock.SetupAndFire(nullptr, shooter, below, 20);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Projectile can't shoot!")));
    EXPECT_TRUE(rock.isInPool());
    Step();
    EXPECT_FALSE(thrown); // from no pool: destroyed
}

TEST_F(ProjectileTest, APooledProjectileIgnoresTheRestOfItsContacts) {
    FakeUnit& shooter = Add({-10, 0, 0}, SideID::Defense);
    FakeUnit& first = Add({0, 0, 0}, SideID::Attack);
    // Only 0.2 m from the first unit, so one physics step could well report contacts with both.
    FakeUnit& second = Add({0.2f, 0, 0}, SideID::Attack);
    Rock& rock = Make<Rock>();
    rock.SetupAndFire(nullptr, shooter, first, 20);
    rock.OnContact(first.body());
    rock.OnContact(second.body());
    EXPECT_EQ(first.damageScales.size(), 1u);
    EXPECT_TRUE(second.damageScales.empty());
}

TEST_F(ProjectileTest, ABlastWeakensToNothingAtItsRimAndIsWholeWithNoRange) {
    FakeUnit& shooter = Add({-10, 0, 0}, SideID::Defense);
    FakeUnit& target = Add({0, 0, 0}, SideID::Attack);
    FakeUnit& rim = Add({0, 1, 3}, SideID::Attack); // 3 m from the chest-high blast
    FakeUnit& ally = Add({0, 1, 0.5f}, SideID::Defense);
    Bomb& bomb = Make<Bomb>();
    bomb.SetupAndFire(nullptr, shooter, target, 20, true, 3, {});
    // Placed by hand after the firing, so the distances below are exact: 1 m to the target, 3 m to
    // the rim.
    bomb.node().SetPosition({0, 1, 0});
    bomb.OnContact(target.body());
    ASSERT_EQ(target.damageScales.size(), 1u);
    EXPECT_NEAR(target.damageScales[0], 2 / 3.f, 1e-6); // 1 m below the blast: 1 - 1/3
    // The unit at the rim is hit with 1 - 3/3 = 0. Its single entry shows that it was reached by
    // the blast and not left out.
    ASSERT_EQ(rim.damageScales.size(), 1u);
    EXPECT_FLOAT_EQ(rim.damageScales[0], 0);
    EXPECT_TRUE(ally.damageScales.empty());

    // Distance and range are both 0 here, and 0/0 would give NaN; the whole damage is expected
    // instead. The target still holds the first bomb's entry, so this one is at index 1.
    Bomb& point = Make<Bomb>();
    point.SetupAndFire(nullptr, shooter, target, 20, true, 0, {});
    point.node().SetPosition(target.node().position());
    point.OnContact(target.body());
    ASSERT_EQ(target.damageScales.size(), 2u);
    EXPECT_FLOAT_EQ(target.damageScales[1], 1);
}

TEST_F(ProjectileTest, AMineGoesOffBeforeItExpiresEvenInOneLongStep) {
    FakeUnit& thrower = Add({-10, 0, 0}, SideID::Attack);
    FakeUnit& foe = Add({0, 0, 1}, SideID::Defense);
    FakeUnit& ally = Add({1, 0, 0}, SideID::Attack);
    Mine& mine = Make<Mine>();
    mine.SetupAndFire(nullptr, thrower, foe, 20, true, 4, {}, {});
    mine.node().SetPosition({0, 0, 0});
    mine.OnContact(*ground->GetComponent<Collider>());
    EXPECT_EQ(mine.state(), Projectile::State::Stick);
    Time::SetTimeScale(300); // one step of five seconds: past the fuse and the stick alike
    Step();
    Time::SetTimeScale(1);
    // One entry means that the mine went off once, although the step ran past both of its times.
    EXPECT_EQ(foe.damageScales.size(), 1u);
    EXPECT_EQ(ally.damageScales.size(), 1u);   // mines hurt allies...
    EXPECT_TRUE(thrower.damageScales.empty()); // ...but never the thrower
}

TEST_F(ProjectileTest, ATorchFliesOnUntilItMeetsItsOwnHouse) {
    const BuiltIsland built = IslandBuilder::Build(IslandMap::Load("islands/1-1"));
    House& target = *built.island->MainHouse();
    built.island->PrepareBattle();
    // Takes a house that is not the target, whichever place the main house has in the list.
    House* other = built.island->Houses()[0] == &target ? built.island->Houses()[1] : built.island->Houses()[0];
    FakeUnit& raider = Add(target.position() + Vec3(6, 0, 0), SideID::Attack);
    Torch& torch = Make<Torch>();
    torch.SetupAndFire(raider, target);
    // A refused throw would be in the pool already and ignore the contacts below, so this is
    // checked first.
    ASSERT_FALSE(torch.isInPool());
    const auto houseCollider = [](House& house) {
        return house.IsMainHouse() ? house.node().Find("Main/Normal")->GetComponent<Collider>()
                                   : house.node().Find("Sub/Normal")->GetComponent<Collider>();
    };
    torch.OnContact(*ground->GetComponent<Collider>());
    torch.OnContact(*houseCollider(*other));
    EXPECT_FALSE(torch.isInPool());
    torch.OnContact(*houseCollider(target));
    EXPECT_TRUE(torch.isInPool());
    EXPECT_FLOAT_EQ(target.RemainHealth(), target.MaxHealth() - raider.houseDamage);
    EXPECT_TRUE(other->IsFullHealth());
}

} // namespace
} // namespace ostrabay
