/*
 * Drives the model's animator for one troop and handles the events its clips raise. OnCreate
 * subscribes to the animator once, while Setup prepares each life: override clips, the footstep
 * sound and the run speed. SetAnimation then draws a variant, fades to the state of that name and
 * sets the speed SpeedOf gives. Clip events come back through OnEvent, which plays the run sound
 * itself and hands the rest to the relay.
 */
#include "troops/visual/TroopAnimator.h"

#include "data/audio/AudioConfig.h"
#include "data/config/GameConfig.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/Template.h"
#include "troops/troop/Troop.h"
#include "troops/troop/TroopTeam.h"
#include "troops/visual/AnimHashHolder.h"

namespace ostrabay {

REGISTER_COMPONENT(TroopAnimator);

void TroopAnimator::OnCreate() {
    _animator->onEvent.Add(this, &TroopAnimator::OnEvent);
}

void TroopAnimator::Setup(Troop& troop, const TroopAnimConfig& animConfig) {
    _troop = &troop;
    _config = animConfig;
    events.Clear();
    for (const auto& [variant, unit] : _config.anims)
        if (!unit.OverrideClip().empty())
            _animator->SetState(EnumName(variant), unit.OverrideClip());
    _runClip = troop.Config().Audio().Sound().Troops().GetTroop(troop.classify()).Run();
    // The run clip speeds up or slows down with the agent's real speed. A configured speed of 1.2
    // with the agent at 3 and a MoveSpeed of 4 gives 0.9. It is worked out here once and kept
    // until the next Setup; a MoveSpeed of 0 skips the division.
    const float moveSpeed = troop.StatV2().Used(StatID::MoveSpeed);
    const float runSpeed = _config.Find(AnimType::Run) ? _config.Find(AnimType::Run)->Speed() : 1;
    _runAnimSpeed = moveSpeed > 0 ? runSpeed * (troop.agentHandler().speed() / moveSpeed) : runSpeed;
}

void TroopAnimator::SetAnimation(AnimGroup group) {
    if (group == AnimGroup::None)
        return;
    _variant = AnimHashHolder::GetRandomAnim(group);
    const std::string state(EnumName(_variant));
    if (!_animator->HasState(state))
        Log::Error("SetAnimation {0} on {1} fail! This anim not configed yet", _variant,
                   _troop ? _troop->node().name() : node().name());
    _animator->CrossFade(state, CROSS_FADE_TIME);
    if (const float speed = SpeedOf(_variant); speed != _animator->speed())
        _animator->SetSpeed(speed);
}

float TroopAnimator::SpeedOf(AnimType variant) const {
    if (variant == AnimType::Run)
        return _runAnimSpeed;
    if ((variant == AnimType::Attack_1 || variant == AnimType::Attack_2) && _troop) {
        // One attack lasts 1 / AttackSpeed seconds, however long its clip is.
        const float length = _animator->length(EnumName(variant));
        // A clip of 1.2 seconds at an AttackSpeed of 2 plays at 2.4 and so lasts half a second. A
        // length of 0 gives normal speed.
        return length > 0 ? length * _troop->StatV2().Used(StatID::AttackSpeed) : 1;
    }
    const AnimUnitConfig* unit = _config.Find(variant);
    return unit ? unit->Speed() : 1;
}

void TroopAnimator::SetAnimationOnHomeStage(AnimGroup group, float fadeTime) {
    _variant = AnimHashHolder::GetRandomAnim(group);
    _animator->CrossFade(EnumName(_variant), fadeTime);
}

Animator& TroopAnimator::animator() const {
    return *_animator;
}

void TroopAnimator::SetSpeed(float speed) {
    _animator->SetSpeed(speed);
}

void TroopAnimator::SetUnscaleTime() {
    _animator->SetUnscaled(true);
}

Node* TroopAnimator::GetBone(std::string_view name) const {
    return _animator->bone(name);
}

void TroopAnimator::OnEvent(const std::string& name) {
    // The run sound is handled here and does not reach the relay's listeners.
    if (name == "RunMid") {
        if (_troop && !_runClip.empty())
            _troop->Side().PlaySound(_runClip, _troop->Position());
        return;
    }
    events.Relay(name);
}

} // namespace ostrabay
