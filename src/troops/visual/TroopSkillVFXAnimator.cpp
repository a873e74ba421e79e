/*
 * Subscribes to the effect's animator on creation, so its clip events reach the relay's listeners.
 */
#include "troops/visual/TroopSkillVFXAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Template.h"

namespace ostrabay {

REGISTER_COMPONENT(TroopSkillVFXAnimator);

void TroopSkillVFXAnimator::OnCreate() {
    _animator->onEvent.Add(this, &TroopSkillVFXAnimator::OnEvent);
}

} // namespace ostrabay
