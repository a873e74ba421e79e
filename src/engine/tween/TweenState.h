// What a tween's handles share with the runner that advances it. Game code uses `Tween.h`.
#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>
#include <vector>

namespace ostrabay {

struct TweenState {
    // Null for a tween that nothing owns; otherwise it ends, silently, when this object goes.
    ObjectId target;
    float duration = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1; // below 0 for ever
    LoopType loopType = LoopType::Restart;
    bool isUnscaled = false;
    bool survivesKillAll = false;

    // Reads the start values, once the delay has passed.
    std::function<void()> begin;
    // Shows the eased progress `t` of run number `loop`.
    std::function<void(TweenState&, float t, int loop)> apply;
    Callback<> onUpdate;
    Callback<> onComplete;
    Callback<int> onWaypoint;
    Completion<> completion;
    // The tweens that a sequence drives, which end with it.
    std::vector<std::shared_ptr<TweenState>> children;

    // A sequence, whose runs always restart.
    bool isTimeline = false;
    bool isNested = false;
    bool isStarted = false;
    // Completed or killed.
    bool isOver = false;
    // Seconds since the tween was made, its delay included.
    double elapsed = 0;

    bool IsTargetGone() const { return target && !Object::Find(target); }
    // Its whole length, delay included; infinite when it loops for ever.
    double length() const;
    // Goes to `time` and calls back as it does; completes the tween at its end.
    void AdvanceTo(double time);
    void Complete();
    // Ends it without completing: the task is cancelled, and so are those of the children.
    void Kill();

private:
    void Show(double time);
};

} // namespace ostrabay
