/*
 * Advances the tweens in one list, frame by frame, and kills them in bulk or by target. A killed
 * tween stays in the list, marked as over, until `Tick` erases it after its pass, so a kill made
 * from a callback leaves the indices of the running loop valid. Nested tweens are passed over,
 * because the sequence that holds them moves them.
 */
#include "engine/tween/TweenRunner.h"

#include "engine/core/Shared.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace ostrabay {

TweenRunner::TweenRunner() : System(Phase::Tweens) {}

int TweenRunner::KillAll() {
    int killed = 0;
    // A copy, because a kill resumes those who await the tween, and they may start others.
    for (const auto tweens = _tweens; const auto& tween : tweens)
        if (IsRunning(*tween) && !tween->survivesKillAll) {
            tween->Kill();
            ++killed;
        }
    return killed;
}

int TweenRunner::KillOf(ObjectId object) {
    int killed = 0;
    for (const auto tweens = _tweens; const auto& tween : tweens)
        if (IsRunning(*tween) && tween->target == object) {
            tween->Kill();
            ++killed;
        }
    return killed;
}

int TweenRunner::activeCount() const {
    return static_cast<int>(std::ranges::count_if(_tweens, [&](const auto& tween) { return IsRunning(*tween); }));
}

void TweenRunner::Tick() {
    // Tweens made by these calls wait for the next frame.
    const size_t count = _tweens.size();
    for (size_t i = 0; i < count; ++i) {
        // A copy of the pointer, since a callback may add a tween and so reallocate the vector.
        const std::shared_ptr<TweenState> tween = _tweens[i];
        if (!IsRunning(*tween))
            continue;
        if (tween->completion.task().status() == TaskStatus::Cancelled || tween->IsTargetGone()) {
            tween->Kill();
            continue;
        }
        const float step = tween->isUnscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
        tween->AdvanceTo(tween->elapsed + step);
    }
    // Nested tweens leave the list here too; their sequence keeps them alive in its `children`.
    std::erase_if(_tweens, [&](const auto& tween) { return !IsRunning(*tween); });
}

} // namespace ostrabay
