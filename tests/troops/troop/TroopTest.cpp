/*
 * Follows soldiers through walking, being hit, being thrown, drowning, dying and returning to
 * their pool. Most tests spawn an attacker and a victim, pass a ready-made attack straight to the
 * victim, and then check its health, brain state and move method together, since a hit can change
 * all three. Damage is settled inside the call, while flight, landing and pooling need simulated
 * time. Effects are recognised by the emission rate of small looping templates that the fixture
 * registers.
 */
#include "troops/TroopFixture.h"

#include "battle/effects/EffectHelper.h"
#include "data/audio/AudioConfig.h"
#include "data/battle/EffectsConfig.h"
#include "data/stats/AffectUnit.h"
#include "engine/core/Content.h"
#include "engine/core/Format.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "foundation/audio/AssetLoader.h"
#include "foundation/pools/PoolHelper.h"
#include "troops/damage/AttackHelper.h"

#include <gmock/gmock.h>

namespace ostrabay {
namespace {

using testing::HasSubstr;

class TroopTest : public TroopFixture {
protected:
    // The pool helper is left pointing at this fixture's loader. The body of the destructor runs
    // before the members are destroyed, so the pointer is cleared while the loader still exists.
    ~TroopTest() override { PoolHelper::UseAssetLoader(nullptr); }

    // A looping test effect, told apart from the others by its emission rate.
    EffectUnitConfig Effect(int rate) {
        // The first effect of a test installs the loader and later ones share it; tests without
        // effects leave the pool helper alone.
        if (!PoolHelper::assetLoader())
            PoolHelper::UseAssetLoader(&loader);
        // The rate is part of the key, so two rates in one test are two separate assets.
        const std::string key = Format("effects/test/Rate{0}", rate);
        Content::Put(key + ".xml", Format("<node><Poolable/><ParticleSystem looping='true' rate='{0}'/></node>", rate));
        loader.GetAsset(key);
        Step();
        EffectUnitConfig config;
        config._template = key;
        // A looping effect does not run out by itself, so a test can still count it seconds after
        // it started.
        config._playType = EffectPlayType::Loop;
        return config;
    }

    // Where the effects of that rate play.
    std::vector<Vec3> Playing(int rate) const {
        std::vector<Vec3> at;
        // Effects without a particle system are passed over, and the position reported is that of
        // the effect's top node, not of the particles inside it.
        for (const Node* child : PlayingEffects())
            if (const ParticleSystem* particles = child->GetComponentInChildren<ParticleSystem>();
                particles && particles->rate() == rate)
                at.push_back(child->position());
        return at;
    }

    AssetLoader loader;
};

TEST_F(TroopTest, ASoldierWalksUpTheRampAndStandsWhereItArrives) {
    TestSoldier& soldier = Spawn(defenders, {-15, 0, 0});
    EXPECT_EQ(defenders.born, 1);
    EXPECT_THAT(soldier.node().name(), testing::MatchesRegex("Soldier-[0-9]+"));
    EXPECT_EQ(soldier.moveMethod(), MoveMethod::Agent);

    soldier.brain().TransitionTo(EState::Run, 0, false, Vec3{10, 3, 0});
    EXPECT_EQ(soldier.animGroup(), AnimGroup::Run);
    // The way is 25 m along x. At the move speed of 4 that takes a little over 6 seconds, so 12
    // leave ample room for the ramp and for coming to rest.
    RunFor(12);
    EXPECT_TRUE(soldier.brain().InState(EState::Idle));
    EXPECT_NEAR(glm::distance(soldier.Position(), Vec3(10, 3, 0)), 0, 0.5f);
    EXPECT_FALSE(soldier.agentHandler().isMoving());
}

TEST_F(TroopTest, TheDamageFormulaAgainstDefenceResistanceAndTheLeastHit) {
    struct Case {
        const char* name;
        float active, defense, resistRate, resist, expected;
    };
    // A resistance of 0.25 leaves 40 * 0.75 = 30. One of 1.5 is cut to 1, which would leave
    // nothing, so the least hit of 1 applies. One of -1 is raised to 0 and adds no damage, which
    // leaves the full 40.
    const Case cases[] = {
        {"no defence takes it all", 40, 0, 0, 0, 40},
        {"defence of a fifth halves it", 40, 8, 0, 0, 20},
        {"resistance cuts its share", 40, 0, 1, 0.25f, 30},
        {"resistance is held at 1", 40, 0, 1, 1.5f, 1},
        {"resistance is held at 0", 40, 0, 1, -1, 40},
        {"never below the least hit", 0.5f, 100, 0, 0, 1},
        {"nothing against nothing is the least hit", 0, 0, 0, 0, 1},
    };
    TestSoldier& attacker = Spawn(raiders, {-15, 0, 5});
    for (const Case& c : cases) {
        // A fresh victim for each case keeps the affects and the lost health of one row out of the
        // next.
        TestSoldier& victim = Spawn(defenders, {-15, 0, 0}, 10, 1000, c.defense);
        victim.StatV2()
            .GetStat(StatID::DamageResistanceRate)
            .ApplyAffect({StatID::DamageResistanceRate, AddType::DirectAdd, c.resistRate});
        victim.StatV2()
            .GetStat(StatID::DamageResistance)
            .ApplyAffect({StatID::DamageResistance, AddType::DirectAdd, c.resist});
        // The returned damage must match the health lost: in the second row 20 is returned and 980
        // of 1000 remains.
        const float taken =
            victim.TakeDamageFrom(AttackHelper::CreateBuffedNormalAttack(attacker, c.active, std::nullopt, false));
        EXPECT_FLOAT_EQ(taken, c.expected) << c.name;
        EXPECT_FLOAT_EQ(victim.health().RemainHealth(), 1000 - c.expected) << c.name;
    }
}

TEST_F(TroopTest, HitsRaiseBothEventsAndStackedDebuffsCannotTurnAttackIntoHealing) {
    TestSoldier& attacker = Spawn(raiders, {-15, 0, 5}, 10);
    TestSoldier& victim = Spawn(defenders, {-15, 0, 0});
    float dealt = 0;
    Troop* hitBy = nullptr;
    attacker.Event().onAttackEnemy.Add(&attacker, [&](Troop*, float damage) { dealt = damage; });
    victim.Event().onGotAttacked.Add(&victim, [&](Troop* from, bool) { hitBy = from; });
    // Added together, three cuts of 60% make -180%, which would turn an attack of 10 into -8 and
    // heal the victim. The hit must still cost it 1.
    for (int i = 0; i < 3; ++i)
        attacker.StatV2().ApplyRuntimeBuffPercent(StatID::Attack, -0.6f, Stat::Indefinitely);
    attacker.StatV2().GetStat(StatID::CritRate) = Stat(0);

    // The blow lands within the request, so both events and the victim's reaction can be checked
    // without running a frame.
    attacker.RequestPerformAttack(attacker.SelfKey(), &victim);
    log.TakeErrors(); // This battle has no table of knocks.
    EXPECT_EQ(hitBy, &attacker);
    EXPECT_FLOAT_EQ(dealt, 1);
    EXPECT_FLOAT_EQ(victim.health().RemainHealth(), 99);
    EXPECT_EQ(BrainOf(victim).reactions, 1);

    attacker.RequestPerformAttack(Key::New(), &victim);
    EXPECT_FLOAT_EQ(victim.health().RemainHealth(), 99) << "a foreign key makes no request";
}

TEST_F(TroopTest, AKnockBackThrowsTheSoldierAndItGetsUpWhereItLands) {
    TestSoldier& attacker = Spawn(raiders, {-15, 0, 3});
    TestSoldier& victim = Spawn(defenders, {-15, 0, 0});
    // Force 500, no stun, thrown at 45 degrees. The throw takes the victim off the navigation
    // agent and hands it to the physics body until it has landed.
    const AttackEffectUnit throwBack(AttackEffectType::FlyBack, 500, 0, 45);
    victim.TakeDamageFrom(AttackHelper::CreateSkillAttack(attacker, 10, throwBack, false));
    EXPECT_TRUE(victim.brain().InState(EState::Passive));
    EXPECT_EQ(victim.moveMethod(), MoveMethod::Rigidbody);
    EXPECT_TRUE(victim.rigidbodyHandler().IsSimulating());

    RunFor(0.3);
    EXPECT_GT(victim.Position().y, 0.3f) << "thrown up at 45 degrees";
    // The damage of this second hit counts at once, and only the reaction is held back: 100 - 10 -
    // 10 leaves the 80 checked after the landing.
    victim.TakeDamageFrom(AttackHelper::CreateSkillAttack(attacker, 10, std::nullopt, false));
    EXPECT_EQ(BrainOf(victim).reactions, 0) << "a hit in flight waits for the landing";

    RunFor(5);
    EXPECT_FALSE(victim.rigidbodyHandler().IsSimulating());
    EXPECT_TRUE(victim.brain().InState(EState::Idle));
    EXPECT_EQ(victim.moveMethod(), MoveMethod::Agent);
    // The attacker stands at z = 3 and the victim at z = 0, so away from it means towards negative
    // z.
    EXPECT_LT(victim.Position().z, -1) << "pushed away from the attacker";
    EXPECT_FLOAT_EQ(victim.health().RemainHealth(), 80);
    EXPECT_TRUE(victim.IsAlive());
}

TEST_F(TroopTest, AKnockIntoTheSeaDrownsWithOneSplashOnItsSurface) {
    config.Effects()._waterSplashLarge = Effect(3);
    // Must be set before the push, because the body is meant to be below the surface as soon as it
    // falls.
    defense.seaLevel = 10; // Everything on the island is under water.
    TestSoldier& attacker = Spawn(raiders, {-15, 0, 3});
    TestSoldier& victim = Spawn(defenders, {-15, 0, 0});
    victim.TakeDamageFrom(
        AttackHelper::CreateSkillAttack(attacker, 1, AttackEffectUnit(AttackEffectType::PushBack, 100, 0, 0), false));
    RunFor(5);
    EXPECT_TRUE(victim.rigidbodyHandler().PlayedWaterSplash());
    const std::vector<Vec3> splashes = Playing(3);
    ASSERT_EQ(splashes.size(), 1u);
    // The splash belongs on the water's surface at 10, far above the ground the victim was
    // standing on.
    EXPECT_NEAR(splashes[0].y, 10, 0.05f);
    EXPECT_NEAR(splashes[0].x, -15, 0.5f) << "where it fell, pushed south";
    EXPECT_EQ(defenders.died, 1);
    // Drowning kills by itself: the push took 1 health, so the victim dies with most of it left.
    EXPECT_GT(victim.health().RemainHealth(), 0);
}

// A normal blow flashes on the victim's chest; the blow that empties its health bleeds there and on the ground and
// cries, once a life, even when another hit lands on it in flight.
TEST_F(TroopTest, ANormalBlowFlashesOnTheChestAndTheFellingBlowBleedsOnce) {
    // Applies to the attacker's spawn and is emptied again before the victim's, so that effect 4
    // can come from the attacker's blows alone.
    nextHitVFX = Effect(4);
    EffectsConfig& effects = config.Effects();
    effects._lastHitBleeding = Effect(5);
    effects._lastHitBleedingGround = Effect(6);
    // With a single entry in the list, whichever cry is picked has a known name to count.
    config.Audio().sound.battle._lastHits = {"sounds/test/cry"};
    TestSoldier& attacker = Spawn(raiders, {-15, 0, 3});
    nextHitVFX = {};
    TestSoldier& victim = Spawn(defenders, {-15, 0, 0}, 10, 100);
    // Taken while the victim stands. The later throw moves its chest, but the effects must appear
    // where it was when the blow landed.
    const float chest = victim.Chest()->position().y;

    victim.TakeDamageFrom(AttackHelper::CreateNormalAttack(attacker, victim));
    log.TakeErrors(); // This battle has no table of knocks.
    ASSERT_EQ(Playing(4).size(), 1u);
    EXPECT_NEAR(Playing(4)[0].y, chest, 0.05f);
    victim.TakeDamageFrom(AttackHelper::CreateSkillAttack(attacker, 10, std::nullopt, false));
    EXPECT_EQ(Playing(4).size(), 1u) << "only normal blows flash";
    EXPECT_TRUE(Playing(5).empty()) << "still standing";

    const AttackEffectUnit throwBack(AttackEffectType::FlyBack, 300, 0, 45);
    // This blow both empties the health and throws the body. The next one hits it in flight with
    // no health left to empty, so it must add neither blood nor cry.
    victim.TakeDamageFrom(AttackHelper::CreateSkillAttack(attacker, 500, throwBack, false));
    victim.TakeDamageFrom(AttackHelper::CreateSkillAttack(attacker, 500, std::nullopt, false));
    ASSERT_EQ(Playing(5).size(), 1u);
    EXPECT_NEAR(Playing(5)[0].y, chest, 0.05f);
    ASSERT_EQ(Playing(6).size(), 1u);
    EXPECT_NEAR(Playing(6)[0].y, 0, 0.05f);
    EXPECT_EQ(std::ranges::count(defense.sounds, "sounds/test/cry"), 1);
    RunFor(5);
    EXPECT_TRUE(victim.IsDead());
    // The effect loops, so a count of one after the fall and the death shows that neither of them
    // started another.
    EXPECT_EQ(Playing(5).size(), 1u);
}

TEST_F(TroopTest, ATroopDiesOnceCreditsItsKillerAndIsPooledClean) {
    TestSoldier& killer = Spawn(raiders, {-15, 0, 5}, 500);
    TestSoldier& victim = Spawn(defenders, {-15, 0, 0});
    int deaths = 0;
    int kills = 0;
    victim.Event().onDie.Add(&victim, [&] { ++deaths; });
    killer.Event().onKillEmeny.Add(&killer, [&](Troop*) { ++kills; });
    victim.SetAsTargetNotify(killer);
    // Kept from the first life, to show below that a revived soldier answers to a new key and
    // ignores this one.
    const Key oldKey = victim.SelfKey();
    // A slow without an end would not wear off by itself, so finding the speed back at 4 rather
    // than 2 after the revival means it was cleared.
    victim.StatV2().ApplyRuntimeBuffPercent(StatID::MoveSpeed, -0.5f, Stat::Indefinitely);

    // The first hit of 500 kills a soldier with 100 health. The second hit and the forced death
    // fall on a dead troop and must not raise any of the three counts again.
    victim.TakeDamageFrom(AttackHelper::CreateBuffedNormalAttack(killer, 500, std::nullopt, false));
    victim.TakeDamageFrom(AttackHelper::CreateBuffedNormalAttack(killer, 500, std::nullopt, false));
    victim.TakeDamageFrom(AttackHelper::CreateForceDeadAttack());
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(defenders.died, 1);
    EXPECT_TRUE(victim.IsDead());
    EXPECT_FALSE(victim.IsTargetable());
    RunFor(1.2);
    EXPECT_FALSE(victim.node().activeSelf()) << "back in its pool a second after the death animation";

    // The same object starts a second life. Key, hunters, buffs, health and listeners are checked
    // in turn, since anything carried over would act on a soldier that has nothing to do with it.
    Revive(victim, defenders);
    EXPECT_NE(victim.SelfKey(), oldKey);
    EXPECT_TRUE(victim.IsAlive());
    EXPECT_EQ(victim.HunterCount(), 0);
    EXPECT_FLOAT_EQ(victim.StatV2()[StatID::MoveSpeed], 4) << "no slow of the last life";
    EXPECT_FLOAT_EQ(victim.health().RemainHealth(), 100);
    victim.RequestChangeAnim(AnimGroup::Throw, oldKey);
    EXPECT_NE(victim.animGroup(), AnimGroup::Throw) << "the last life's key is no longer heard";
    victim.TakeDamageFrom(AttackHelper::CreateForceDeadAttack());
    EXPECT_EQ(deaths, 1) << "the last life's listeners are gone";
    // The army counts the second death although the first life's own listener stays silent, so its
    // count does not hang on listeners that are cleared between lives.
    EXPECT_EQ(defenders.died, 2);
}

TEST_F(TroopTest, ForcedDeathPassesImmunityAndAHiddenTroopIsPooledAtOnce) {
    TestSoldier& casting = Spawn(defenders, {-15, 0, 0});
    // The skill state makes the soldier undamageable: an ordinary hit of 50 returns 0, while a
    // forced death goes through.
    casting.brain().TransitionTo(EState::Skill);
    EXPECT_FALSE(casting.IsDamageable());
    EXPECT_FLOAT_EQ(casting.TakeDamageFrom(AttackHelper::CreateSkillAttack(casting, 50, std::nullopt, false)), 0);
    casting.TakeDamageFrom(AttackHelper::CreateForceDeadAttack());
    EXPECT_TRUE(casting.IsDead());

    TestSoldier& hidden = Spawn(defenders, {-15, 0, 4});
    // An inactive figure has no death animation to wait for, so one frame is enough here instead
    // of the second and more a visible troop takes.
    hidden.node().SetActive(false);
    hidden.TakeDamageFrom(AttackHelper::CreateForceDeadAttack());
    EXPECT_TRUE(hidden.IsDead());
    EXPECT_EQ(defenders.died, 2);
    Step();
    EXPECT_FALSE(hidden.node().activeSelf());
}

TEST_F(TroopTest, RaidersOnTheirBoatRefuseTheAgent) {
    TestSoldier& raider = Spawn(raiders, {-15, 0, 0});
    // Leaves the agent before boarding, so that the refused request below has a different method
    // to fall back on.
    raider.RequestChangeMoveMethod(raider.SelfKey(), MoveMethod::Manual);
    raider.SetOnBoat(true);
    raider.RequestChangeMoveMethod(raider.SelfKey(), MoveMethod::Agent);
    // Exactly one error is expected: the refusal is logged and the move method stays as it was.
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(HasSubstr("when attacker is onboat")));
    EXPECT_EQ(raider.moveMethod(), MoveMethod::Manual);
}

} // namespace
} // namespace ostrabay
