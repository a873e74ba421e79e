// Relays the clip events of a skill's own effect object (a shadow that strikes, a falling sword) to the skill.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "troops/visual/AnimEventRelay.h"

#include <string>

namespace ostrabay {

class Animator;

class TroopSkillVFXAnimator : public Component {
public:
    AnimEventRelay events;

protected:
    void OnCreate() override;

    Ref<Animator> _animator;

    FIELDS(TroopSkillVFXAnimator, _animator)

private:
    void OnEvent(const std::string& name) { events.Relay(name); }
};

} // namespace ostrabay
