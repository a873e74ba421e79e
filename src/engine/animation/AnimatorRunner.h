// Advances every playing animator once a frame. The run's runner is `Shared<AnimatorRunner>()`.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/System.h"

#include <vector>

namespace ostrabay {

class Animator;

class AnimatorRunner : public System {
public:
    AnimatorRunner();

    void Add(Animator& animator);
    void Remove(Animator& animator);

    void Tick() override;

private:
    std::vector<Ref<Animator>> _animators;
};

} // namespace ostrabay
