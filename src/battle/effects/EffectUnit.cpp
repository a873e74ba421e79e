/*
 * Runs one use of a pooled effect from Setup until its return to the pool. Setup may be called
 * many times on the same object: it clears what the last use left and restarts the particles.
 */
#include "battle/effects/EffectUnit.h"

#include "foundation/pools/PoolHelper.h"

namespace ostrabay {

void EffectUnit::Setup(EffectPlayType effectType, Node* parent, Vec3 position) {
    _effectType = effectType;
    node().SetParent(parent);
    node().SetPosition(position);
    _hasCallbackCalledOnce = false;
    _isFollowTarget = false;
    // The first use subscribes to the stop event and records the scale; repeating that would add a
    // second handler, and could record a scale changed in play.
    if (!_hasSetupOnce) {
        _hasSetupOnce = true;
        _particleSystem = node().GetComponentInChildren<ParticleSystem>(true);
        if (_particleSystem)
            _particleSystem->onStopped.Add(this, &EffectUnit::OnParticlesStopped);
        _baseScale = node().localScale();
    } else {
        node().SetLocalScale(_baseScale);
    }
    if (_particleSystem)
        _particleSystem->Play();
}

void EffectUnit::OnParticlesStopped() {
    // Looping effects ignore the event, and the flag lets a once-only effect return to the pool a
    // single time per Setup.
    if (_effectType != EffectPlayType::Once || _hasCallbackCalledOnce)
        return;
    _hasCallbackCalledOnce = true;
    PoolHelper::TryPool(node());
}

void EffectUnit::StopLoopEffect() {
    if (_effectType == EffectPlayType::Loop)
        PoolHelper::TryPool(node());
}

void EffectUnit::SetFollowTarget(Node& target, Vec3 targetOffset) {
    _isFollowTarget = true;
    _target = &target;
    _targetOffset = targetOffset;
}

void EffectUnit::ChangeStartColor(const Color& color) {
    if (_particleSystem)
        _particleSystem->SetStartColor(color);
}

void EffectUnit::OnLateUpdate() {
    if (_isFollowTarget && _target)
        node().SetPosition(_target->position() + _targetOffset);
}

} // namespace ostrabay
