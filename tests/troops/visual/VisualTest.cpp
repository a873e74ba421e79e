/*
 * Checks what a soldier shows: the pace and events of its clips, its material, its scale, and the
 * bone a shot sticks in. Requests go through the troop or its visual, then simulated time runs so
 * that clips, flashes and scale changes can play out before the result is read. Clip events reach
 * listeners through the troop's animator, or through a relay on an effect object that has no
 * troop. Temporary looks have to end in the state that held before them.
 */
#include "troops/visual/TroopVisual.h"

#include "engine/animation/Animator.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/Node.h"
#include "troops/TroopFixture.h"
#include "troops/damage/AttackHelper.h"
#include "troops/visual/TroopAnimator.h"
#include "troops/visual/TroopSkillVFXAnimator.h"

#include <gmock/gmock.h>

namespace ostrabay {
namespace {

class VisualTest : public TroopFixture {
protected:
    VisualTest() { soldier = &Spawn(defenders, {-15, 0, 0}); }

    TestSoldier* soldier = nullptr;
};

TEST_F(VisualTest, AttacksLastOneOverAttackSpeedAndTheClipsEventsReachTheirListeners) {
    soldier->StatV2().ApplyRuntimeBuffFlat(StatID::AttackSpeed, 1, Stat::Indefinitely); // 2 attacks a second
    TroopAnimator& animator = *soldier->Animator();
    int mids = 0;
    animator.events.attackMid.Add(soldier, [&] { ++mids; });
    soldier->RequestChangeAnim(AnimGroup::Attack, soldier->SelfKey());
    const std::string clip(EnumName(animator.currentVariant()));
    // At two attacks a second a clip must last half a second, whatever its own length: one of 1.2
    // seconds plays at speed 2.4, and 1.2 / 2.4 = 0.5.
    EXPECT_FLOAT_EQ(animator.animator().speed(), animator.animator().length(clip) * 2);
    RunFor(0.5);
    EXPECT_EQ(mids, 1);

    soldier->RequestChangeAnim(AnimGroup::Run, soldier->SelfKey());
    RunFor(1);
    EXPECT_FALSE(defense.sounds.empty()) << "footsteps";

    // The listener added above was never removed by the test, so the count can stay at 1 only if
    // the new life dropped it.
    Revive(*soldier, defenders);
    soldier->RequestChangeAnim(AnimGroup::Attack, soldier->SelfKey());
    RunFor(0.5);
    EXPECT_EQ(mids, 1) << "a new life hears none of the last one's listeners";
}

TEST_F(VisualTest, AHitFlashesAndASelectedTroopGoesBackToItsSelection) {
    TroopVisual& visual = soldier->Visual();
    // A copy, so the changes made by the flash do not reach it and it can be compared afterwards.
    const Material base = visual.CurrentMaterial();
    soldier->TakeDirectlyDamage(1);
    EXPECT_TRUE(visual.HasLayer(TroopVisual::MaterialLayer::Damaged));
    EXPECT_GT(visual.CurrentMaterial().overlayFade, 0);
    RunFor(1);
    EXPECT_EQ(visual.CurrentMaterial(), base);

    visual.OnSelectedByTap(true);
    const Material selected = visual.CurrentMaterial();
    // Selection brightens the troop in its own colour: a white lift and a glow, never another team's hue.
    EXPECT_GT(selected.glow, base.glow);
    EXPECT_EQ(selected.color, base.color);
    EXPECT_TRUE(selected.overlayFade == 0 || selected.overlay == Color::White);
    // The second hit comes 0.1 seconds after the first, while the flash may still show. The troop
    // must return to the selected look, not to a half-faded one taken as its normal state.
    soldier->TakeDirectlyDamage(1);
    RunFor(0.1);
    soldier->TakeDirectlyDamage(1);
    RunFor(1);
    EXPECT_EQ(visual.CurrentMaterial(), selected);
    // The renderer must carry the same material, otherwise the visual's record would be right and
    // the picture wrong.
    EXPECT_EQ(soldier->node().GetComponent<ModelRenderer>()->material(), selected);
}

TEST_F(VisualTest, GiantScalesMultiplyAcrossReasonsAndARepeatedReasonKeepsItsFirst) {
    // A figure without colliders: the physics world does not yet take a collider whose scale changes every frame.
    Node& figure = Build(R"(<node id="Figure" active="false" component="TestSoldier" TestSoldier.animator=".">
        <Poolable/>
        <Animator/>
        <TroopAnimator animator="."/>
        <ModelRenderer model="models/troops/swordsman"/>
      </node>)");
    TestSoldier& giant = Spawn(defenders, {-15, 0, 3}, 10, 100, 0, &figure);
    TroopVisual& visual = giant.Visual();
    visual.TransformToGiant(TroopVisual::GiantReason::SkillGiant, 1.5f);
    // A reason already in force is ignored, so 3 has no effect and the scale becomes 1.5 * 1.2 =
    // 1.8. Taking SkillGiant away then leaves the 1.2 of the other reason.
    visual.TransformToGiant(TroopVisual::GiantReason::SkillGiant, 3);
    visual.TransformToGiant(TroopVisual::GiantReason::RoguelikeMaxRank, 1.2f);
    // The scale moves to its new value over several frames, so it is read after half a second.
    RunFor(0.5);
    EXPECT_NEAR(giant.node().localScale().x, 1.8f, 1e-4f);
    visual.TransformToNormal(TroopVisual::GiantReason::SkillGiant);
    RunFor(0.5);
    EXPECT_NEAR(giant.node().localScale().x, 1.2f, 1e-4f);
}

TEST_F(VisualTest, AShotSticksInTheNearestBone) {
    // Three metres behind the soldier and 1.5 m up, level with the head and away from the front.
    const Vec3 behind = soldier->Position() - soldier->Forward() * 3.f + Vec3(0, 1.5f, 0);
    const ProjectileStick stick = soldier->GetProjectileStickInfo(behind);
    ASSERT_NE(stick.parent, nullptr);
    EXPECT_FALSE(stick.caughtByShield);
    EXPECT_EQ(stick.parent->name(), "Head"); // 1.42 m up, the nearest to a shot at 1.5 m
}

TEST_F(VisualTest, ASkillsEffectObjectRelaysItsClipsEvents) {
    Node& shadow = Build(R"(<node><Animator/><TroopSkillVFXAnimator animator="."/></node>)");
    auto& relay = *shadow.GetComponent<TroopSkillVFXAnimator>();
    int strikes = 0;
    relay.events.attackMid.Add(soldier, [&] { ++strikes; });
    // The clip is started on the engine's animator directly; the relay has to pick up its events
    // without having been asked to play anything.
    shadow.GetComponent<Animator>()->Play("Attack_1");
    RunFor(1.5);
    EXPECT_EQ(strikes, 1);
}

} // namespace
} // namespace ostrabay
