/*
 * Builds waits as task states with no coroutine behind them: each holds a poll function that
 * settles it once its condition is met. The frame and clock waits all come down to WaitUntil,
 * which looks at the token before the condition. WhenAllOf instead polls the tasks it is given and
 * takes on the outcome of one that fails or is cancelled.
 */
#include "engine/core/Task.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace ostrabay {

namespace {

// Sums of steps fall a hair short of round numbers; without this a delay of 1 s would take 61 frames.
constexpr double Tolerance = 1e-6;

// The frame check makes even a zero or negative delay last past the current frame.
Task<> WaitOnClock(double (*clock)(), double seconds, CancelToken token) {
    const double end = clock() + seconds - Tolerance;
    const int frame = Time::frameCount();
    return WaitUntil([=] { return Time::frameCount() > frame && clock() >= end; }, std::move(token));
}

} // namespace

Task<> NextFrame(CancelToken token) {
    return DelayFrames(1, std::move(token));
}

Task<> DelayFrames(int frames, CancelToken token) {
    // The end is fixed at the call: 3 frames asked for at frame 10 end at frame 13.
    return WaitUntil([end = Time::frameCount() + frames] { return Time::frameCount() >= end; }, std::move(token));
}

Task<> Delay(double seconds, CancelToken token) {
    return WaitOnClock(Time::preciseTime, seconds, std::move(token));
}

Task<> DelayRealtime(double seconds, CancelToken token) {
    return WaitOnClock(Time::preciseUnscaledTime, seconds, std::move(token));
}

Task<> WaitUntil(std::function<bool()> condition, CancelToken token) {
    auto wait = std::make_shared<TaskResult<void>>();
    // A token that is already cancelled settles the wait before it is returned, not at its first
    // poll.
    if (token.isCancelled())
        wait->Settle(TaskStatus::Cancelled);
    wait->SetPoll([condition = std::move(condition), token = std::move(token)](TaskState& self) {
        if (token.isCancelled())
            self.Settle(TaskStatus::Cancelled);
        else if (condition())
            self.Settle(TaskStatus::Done);
    });
    return Task<>(std::move(wait));
}

Task<> WaitWhile(std::function<bool()> condition, CancelToken token) {
    return WaitUntil(std::not_fn(std::move(condition)), std::move(token));
}

Task<> detail::WhenAllOf(std::vector<std::shared_ptr<TaskState>> states) {
    // A null state comes from an empty task, which counts as done. With nothing left to wait for,
    // the result is an empty task too, and awaiting that does not suspend.
    std::erase_if(states, [](const auto& state) { return !state || state->status() == TaskStatus::Done; });
    if (states.empty())
        return {};

    auto wait = std::make_shared<TaskResult<void>>();
    // An exception that is already there passes on now, before the end of the frame would log it as unobserved.
    for (const auto& state : states)
        if (state->status() != TaskStatus::Pending && wait->status() == TaskStatus::Pending)
            wait->SettleLike(*state);

    wait->SetPoll([states = std::move(states)](TaskState& self) {
        for (const auto& state : states) {
            state->Poll();
            // The earliest in the list decides when several have ended badly. The others are not
            // stopped here.
            if (state->status() == TaskStatus::Failed || state->status() == TaskStatus::Cancelled)
                return self.SettleLike(*state);
        }
        if (std::ranges::all_of(states, [](const auto& state) { return state->status() == TaskStatus::Done; }))
            self.Settle(TaskStatus::Done);
    });
    return Task<>(std::move(wait));
}

} // namespace ostrabay
