// Advances every tween once a frame, and finds them to kill them.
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

    // The run's runner, made on first use.
    static TweenRunner& Get();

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
