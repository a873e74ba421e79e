/*
 * Holds references to animators and on each Tick advances those that are active and enabled, by
 * scaled or unscaled frame time as each asks.
 */
#include "engine/animation/AnimatorRunner.h"

#include "engine/animation/Animator.h"
#include "engine/core/Shared.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace ostrabay {

AnimatorRunner::AnimatorRunner() : System(Phase::Animation) {}

void AnimatorRunner::Add(Animator& animator) {
    _animators.push_back(&animator);
}

void AnimatorRunner::Remove(Animator& animator) {
    std::erase(_animators, Ref<Animator>(&animator));
}

void AnimatorRunner::Tick() {
    // A copy: listeners of events may switch figures on and off.
    const std::vector<Ref<Animator>> animators = _animators;
    // An animator added during the loop first advances on the next Tick. Each reference is tested
    // on its turn, since an earlier Advance may have ended a later animator.
    for (const Ref<Animator>& ref : animators)
        if (Animator* animator = ref; animator && animator->isActiveAndEnabled())
            animator->Advance(animator->isUnscaled() ? Time::unscaledDeltaTime() : Time::deltaTime());
    std::erase_if(_animators, [](const Ref<Animator>& animator) { return !animator; });
}

} // namespace ostrabay
