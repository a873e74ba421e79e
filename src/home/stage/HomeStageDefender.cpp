/*
 * Drives one commander model through its clips and effects. Setup poses the model, starts the
 * show-up clip and subscribes to the animator's relay, whose events come back to the handlers
 * here: one fires the landing effects, the other two fall back to the idle clip. Clips started
 * here outside the revive setup go through Play, and effects started from a config go through
 * PlayEffect, which also moves them to the stage's layer.
 */
#include "home/stage/HomeStageDefender.h"

#include "battle/effects/EffectHelper.h"
#include "battle/effects/EffectUnit.h"
#include "battle/physics/LayerHelper.h"
#include "data/battle/EffectsConfig.h"
#include "data/config/GameConfig.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "home/stage/HomeStageLayer.h"
#include "state/progress/Progress.h"
#include "troops/visual/TroopAnimator.h"

namespace ostrabay {

REGISTER_COMPONENT(HomeStageDefender);

namespace {

// Null until a config exists; callers then skip the effect but still play the clip.
const EffectsConfig* Effects() {
    const GameConfig* config = Progress::config();
    return config ? &config->Effects() : nullptr;
}

} // namespace

void HomeStageDefender::Setup(bool smallOrBigModel, CommanderID commanderID) {
    _commanderID = commanderID;
    // Figures face +z; the stage camera looks along +z, so the model turns to face it.
    node().SetLocalEulerAngles({0, 180, 0});
    // True picks the small scale, 1.3, and false the big one, 1.95.
    node().SetLocalScale(Vec3(smallOrBigModel ? SmallScale : BigScale));
    Play(AnimGroup::HomeShowUp);
    if (ParticleSystem* custom = _showUpCustomVFX.get()) {
        // Stays hidden until the clip raises showVFX, so it can't appear before that moment of the
        // landing.
        custom->node().SetActive(false);
        HomeStageLayer::Apply(custom->node());
    }
    if (TroopAnimator* animator = _troopAnimator.get()) {
        AnimEventRelay& events = animator->events;
        // Removing before adding keeps one subscription per handler when Setup runs again on the
        // same model; a doubled one would start the feet effect twice per landing.
        events.upgradeEnd.Remove(this, &HomeStageDefender::OnUpgradeEndEvent);
        events.showVFX.Remove(this, &HomeStageDefender::OnShowVFXEvent);
        events.showEnd.Remove(this, &HomeStageDefender::OnShowEndEvent);
        events.upgradeEnd.Add(this, &HomeStageDefender::OnUpgradeEndEvent);
        events.showVFX.Add(this, &HomeStageDefender::OnShowVFXEvent);
        events.showEnd.Add(this, &HomeStageDefender::OnShowEndEvent);
    }
}

TroopAnimator* HomeStageDefender::troopAnimator() const {
    return _troopAnimator.get();
}

void HomeStageDefender::Play(AnimGroup group, float fadeTime) {
    if (TroopAnimator* animator = _troopAnimator.get())
        animator->SetAnimationOnHomeStage(group, fadeTime);
}

// Starts the effect at the model's current position. Null passes through, so callers must check
// the result before using it.
EffectUnit* HomeStageDefender::PlayEffect(const EffectUnitConfig& config) const {
    EffectUnit* unit = EffectHelper::PlayVFX(config, node().position());
    if (unit)
        HomeStageLayer::Apply(unit->node());
    return unit;
}

void HomeStageDefender::OnUpgradeEndEvent() {
    Play(AnimGroup::HomeIdle);
}

void HomeStageDefender::OnShowEndEvent() {
    Play(AnimGroup::HomeIdle);
}

void HomeStageDefender::OnShowVFXEvent() {
    PlayEffect(_showUpOnFeetVFX);
    if (ParticleSystem* custom = _showUpCustomVFX.get()) {
        custom->node().SetActive(true);
        // Stop and Clear drop what an earlier run left, so a repeated show-up starts from an empty
        // system.
        custom->Stop();
        custom->Clear();
        custom->Play();
    }
}

void HomeStageDefender::OnGearEquiped() {
    // Without an animator neither clip nor effect plays, whereas a level-up or unlock still shows
    // its effect.
    if (!_troopAnimator)
        return;
    Play(AnimGroup::HomeGearEquip);
    if (const EffectsConfig* effects = Effects())
        PlayEffect(effects->CommmanderGearEquip());
}

void HomeStageDefender::OnCommanderLevelUp() {
    Play(AnimGroup::HomeLevelUp);
    if (const EffectsConfig* effects = Effects())
        PlayEffect(effects->CommmanderLevelUp());
}

EffectUnit* HomeStageDefender::OnCommanderUnlock() {
    Play(AnimGroup::HomeShowUp);
    const EffectsConfig* effects = Effects();
    EffectUnit* unit = effects ? PlayEffect(effects->CommmanderUnlock()) : nullptr;
    // A unit exists only if the effects config did, so effects can be dereferenced here. Only the
    // first child moves: MageSA takes the fly position, all others the normal one.
    if (unit && unit->node().childCount() > 0)
        unit->node().child(0).SetLocalPosition(_commanderID == CommanderID::MageSA
                                                   ? effects->PositionUnlockCommmanderFly()
                                                   : effects->PositionUnlockCommmanderNormal());
    return unit;
}

void HomeStageDefender::SetupAsBattleReviveModel() {
    if (TroopAnimator* animator = _troopAnimator.get()) {
        animator->SetUnscaleTime();
        // A fade of 0 cuts straight to idle instead of blending over CrossFade.
        animator->SetAnimationOnHomeStage(AnimGroup::HomeIdle, 0);
    }
}

} // namespace ostrabay
