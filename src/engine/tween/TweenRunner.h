// Advances every tween once a frame, and finds them to kill them. The run's runner is `Shared<TweenRunner>()`.
#pragma once

#include "engine/core/Random.h"
#include "engine/core/System.h"
#include "engine/tween/TweenState.h"

#include <memory>
#include <vector>

namespace ostrabay {

class TweenRunner : public System {
public:
    TweenRunner();

    void Add(std::shared_ptr<TweenState> tween) { _tweens.push_back(std::move(tween)); }
    int KillAll();
    int KillOf(ObjectId object);
    int activeCount() const;

    void Tick() override;

    // For shakes, which must not disturb the game's own stream.
    RandomSource random{0x5eed};

private:
    bool IsRunning(const TweenState& tween) const { return !tween.isOver && !tween.isNested; }

    std::vector<std::shared_ptr<TweenState>> _tweens;
};

} // namespace ostrabay
