/*
 * Takes an effect from the pool of its template, starts it slightly above the given point and
 * plays its sound there. The other two entry points work out a direction or a troop's position and
 * go through the same basic PlayVFX.
 */
#include "battle/effects/EffectHelper.h"

#include "battle/BattleUnit.h"
#include "battle/effects/EffectUnit.h"
#include "battle/field/Battlefield.h"
#include "battle/island/Island.h"
#include "engine/scene/Node.h"
#include "foundation/audio/AudioService.h"
#include "foundation/pools/PoolHelper.h"
#include "state/shortcut/Shortcut.h"

namespace ostrabay {

namespace {

// An effect sits this far above the point it is played at, clear of the ground.
constexpr float LiftAboveGround = 0.01f;
constexpr float TroopCentreHeight = 1;

} // namespace

EffectUnit* EffectHelper::PlayVFX(const EffectUnitConfig& unitConfig, Vec3 source) {
    if (!unitConfig)
        return nullptr;
    AssetLoader* loader = PoolHelper::assetLoader();
    Node* effectTemplate = loader ? loader->GetInstantAsset(unitConfig._template) : nullptr;
    if (!effectTemplate)
        return nullptr;
    EffectUnit& unit = PoolHelper::GetFXFromPool<EffectUnit>(*effectTemplate);
    const Battlefield* battlefield = Shortcut::Battlefield();
    unit.Setup(unitConfig._playType, battlefield ? battlefield->effectsHolder() : nullptr,
               source + Math::Up * LiftAboveGround);
    // Reached only once an effect is in play, so a template that is not loaded also means no
    // sound. The sound uses the point without the lift.
    if (AudioService* audio = unitConfig._sound.empty() ? nullptr : Shortcut::Audio())
        audio->PlaySoundAt(unitConfig._sound, source);
    return &unit;
}

EffectUnit* EffectHelper::PlayVFX(const EffectUnitConfig& unitConfig, Vec3 source, Vec3 forward) {
    EffectUnit* unit = PlayVFX(unitConfig, source);
    if (unit) {
        const Quat own = unit->node().localRotation();
        // The effect's own rotation is applied first and then turned towards the direction, so a
        // tilt it already has is kept.
        unit->node().SetRotation(Math::LookRotation(forward) * own);
    }
    return unit;
}

EffectUnit* EffectHelper::PlayVFXAtTroop(const EffectUnitConfig& unitConfig, const BattleUnit* troop) {
    if (!troop)
        return nullptr;
    // The position is read once, so the effect stays there if the troop moves on. A centred effect
    // on ground height 0 plays at 1.01, lift included.
    const Vec3 at = troop->unitNode().position() + Math::Up * (unitConfig._centerOnTroop ? TroopCentreHeight : 0.f);
    return PlayVFX(unitConfig, at);
}

} // namespace ostrabay
