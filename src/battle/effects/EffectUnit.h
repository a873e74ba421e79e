// A pooled particle effect in play: once-only effects go back to their pool when their particles are gone, looping
// ones when they are stopped.
#pragma once

#include "data/battle/EffectUnitConfig.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Component.h"

namespace ostrabay {

class EffectUnit : public Component {
public:
    void Setup(EffectPlayType effectType, Node* parent, Vec3 position);
    void SetFollowTarget(Node& target, Vec3 targetOffset);
    // Returns a looping effect to its pool; a once-only effect plays on.
    void StopLoopEffect();
    void ChangeStartColor(const Color& color);
    EffectPlayType effectType() const { return _effectType; }
    // Called when the particles have stopped.
    void OnParticlesStopped();

private:
    void OnLateUpdate() override;

    Ref<ParticleSystem> _particleSystem;
    EffectPlayType _effectType = EffectPlayType::Once;
    bool _hasSetupOnce = false;
    Vec3 _baseScale{1};
    bool _hasCallbackCalledOnce = false;
    bool _isFollowTarget = false;
    Ref<Node> _target;
    Vec3 _targetOffset{0};
};

} // namespace ostrabay
