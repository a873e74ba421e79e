/*
 * Turns a point in time into a value and ends the tween. `AdvanceTo` hands an absolute time, delay
 * included, to `Show`, which calls `begin` once and then `apply` with the eased progress;
 * `AdvanceTo` then calls back and completes the tween at its end. `isOver` is set before
 * `onComplete` and before the task ends, so a `Kill` or `Complete` made from there returns at
 * once.
 */
#include "engine/tween/TweenState.h"

#include <cmath>
#include <limits>

namespace ostrabay {
namespace {

// Frames add up float steps, so a tween of 0.2 s may be a hair short after 12 of them.
constexpr double Tolerance = 1e-5;

} // namespace

double TweenState::length() const {
    if (loops < 0)
        return std::numeric_limits<double>::infinity();
    return delay + static_cast<double>(duration) * loops;
}

void TweenState::Show(double time) {
    elapsed = time;
    if (time < delay || isOver)
        return;
    if (!isStarted) {
        isStarted = true;
        if (begin)
            begin();
        if (isOver || IsTargetGone())
            return;
    }
    const double run = time - delay;
    int loop = 0;
    double local = 1;
    // The end shows the last run at 1, not a further run at 0: with 3 loops of 2 s, 6 s gives loop
    // 2 and local 1.
    if (duration <= 0 || run >= length() - delay - Tolerance) {
        loop = loops < 0 ? 0 : std::max(loops - 1, 0);
    } else {
        const double runs = run / duration;
        loop = static_cast<int>(std::floor(runs));
        local = runs - loop;
    }
    // With Yoyo, loop 1 at 0.25 shows 0.75.
    const bool isBackwards = loopType == LoopType::Yoyo && !isTimeline && loop % 2 == 1;
    const float progress = static_cast<float>(isBackwards ? 1 - local : local);
    apply(*this, Eased(ease, progress), loop);
}

void TweenState::AdvanceTo(double time) {
    Show(time);
    if (isOver || time < delay)
        return;
    if (IsTargetGone()) {
        Kill();
        return;
    }
    onUpdate();
    if (!isOver && elapsed >= length() - Tolerance) {
        isOver = true;
        onComplete();
        completion.Complete();
    }
}

void TweenState::Complete() {
    if (isOver)
        return;
    if (loops >= 0) {
        AdvanceTo(length());
        return;
    }
    // One that loops for ever ends where its current run does.
    const double runs = std::max(elapsed - delay, 0.0) / std::max(duration, 1e-6f);
    // With delay 1, duration 2 and 6 s elapsed, `runs` is 2.5, so `loops` becomes 3 and the tween
    // ends at 7 s.
    const int loop = static_cast<int>(std::floor(runs));
    loops = loop + 1;
    AdvanceTo(length());
}

void TweenState::Kill() {
    if (isOver)
        return;
    isOver = true;
    for (const auto& child : children)
        child->Kill();
    completion.Cancel();
}

} // namespace ostrabay
