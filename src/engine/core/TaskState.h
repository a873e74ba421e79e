// What a task and all its handles share, and the scheduling of tasks on the frame loop. Game code uses `Task.h`.
#pragma once

#include "engine/core/Object.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <source_location>
#include <vector>

namespace ostrabay {

enum class TaskStatus { Pending, Done, Failed, Cancelled };

// Either a coroutine, or a wait that is settled from outside or by its own `poll`.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    TaskStatus status() const { return _status; }

    // Ends a pending task and wakes those that await it.
    void Settle(TaskStatus status);
    void Fail(std::exception_ptr error);
    // Cancels it now or, if it is the code that is running, at its next wait.
    void Stop();
    // Takes over another's outcome, which must not be pending.
    void SettleLike(TaskState& other);
    void RethrowIfFailed();

    // A wait is polled once a frame, and only while a live task awaits it: its test may use that task's owner.
    void SetPoll(std::function<void(TaskState&)> poll) { _poll = std::move(poll); }
    void Poll();

    void BeginCoroutine(std::coroutine_handle<> frame, const Object* owner, bool isRoutine);
    void SetPlace(std::source_location place) { _place = place; }
    bool MustStop() const;
    // Returns false when the coroutine can go straight on.
    bool SuspendOn(std::shared_ptr<TaskState> awaited, bool survivesCancel);
    void SetError(std::exception_ptr error) { _error = std::move(error); }
    void EndCoroutine();

    // The frame loop's side.
    static void ResumeAll();
    static void ReportUnobservedFailures();
    static void CancelAll();
    static int suspendedCount();

private:
    void Advance();

    TaskStatus _status = TaskStatus::Pending;
    std::exception_ptr _error;
    bool _isErrorObserved = false;
    std::function<void(TaskState&)> _poll;
    std::vector<std::weak_ptr<TaskState>> _waiters;

    std::coroutine_handle<> _frame;
    std::source_location _place;
    ObjectId _owner;
    std::optional<uint32_t> _routineEpoch;
    std::shared_ptr<TaskState> _awaited;
    bool _survivesCancel = false;
    bool _isScheduled = false;
    bool _isStopRequested = false;
};

template <class T>
struct TaskResult : TaskState {
    std::optional<T> value;
};

template <>
struct TaskResult<void> : TaskState {};

} // namespace ostrabay
