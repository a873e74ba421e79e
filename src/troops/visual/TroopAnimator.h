// Plays a troop's animation groups on its model's animator, at speeds from its stats, and relays the clips' events
// that brains and skills wait for.
#pragma once

#include "data/ids/AnimType.h"
#include "data/troops/TroopAnimConfig.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "troops/troop/TroopEnums.h"
#include "troops/visual/AnimEventRelay.h"

#include <string>
#include <string_view>

namespace ostrabay {

class Animator;
class Node;
class Troop;

class TroopAnimator : public Component {
public:
    static constexpr float CROSS_FADE_TIME = 0.15f; // Seconds.

    // A new life: listeners of the last one are dropped, and override clips are given to their states.
    void Setup(Troop& troop, const TroopAnimConfig& animConfig);
    void SetAnimation(AnimGroup group);
    // Outside battle: a random variant of the group over `fadeTime`, at the speed it has.
    void SetAnimationOnHomeStage(AnimGroup group, float fadeTime);
    void SetSpeed(float speed);
    void SetUnscaleTime();
    // Null for a bone the rig lacks.
    Node* GetBone(std::string_view name) const;
    Animator& animator() const;
    AnimType currentVariant() const { return _variant; }

    AnimEventRelay events;

protected:
    void OnCreate() override;

    Ref<Animator> _animator;

    FIELDS(TroopAnimator, _animator)

private:
    void OnEvent(const std::string& name);
    float SpeedOf(AnimType variant) const;

    Owner<Troop> _troop = nullptr;
    TroopAnimConfig _config;
    float _runAnimSpeed = 1;
    std::string _runClip;
    AnimType _variant = AnimType::Idle;
};

} // namespace ostrabay
