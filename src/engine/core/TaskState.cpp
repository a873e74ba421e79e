/*
 * Runs coroutines cooperatively: one that awaits a pending task joins the scheduler's list through
 * `SuspendOn`, and `ResumeAll` calls `Advance` on those listed. Outcomes go through `Settle`,
 * which destroys the task's frame and advances its waiters at once rather than on the next pass. A
 * waiter holds what it awaits strongly, while the awaited task knows its waiters only weakly.
 * Failed tasks collect in a second list until `ReportUnobservedFailures` logs those whose error
 * nobody took.
 */
#include "engine/core/TaskState.h"

#include "engine/core/Error.h"
#include "engine/core/Shared.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

namespace ostrabay {

namespace {

struct Scheduler {
    std::vector<std::shared_ptr<TaskState>> suspended;
    std::vector<std::shared_ptr<TaskState>> failed;
};

bool IsPending(const std::shared_ptr<TaskState>& task) {
    return task->status() == TaskStatus::Pending;
}

} // namespace

void TaskState::Settle(TaskStatus status) {
    // Only the first outcome counts. The status changes before the frame is destroyed and the
    // waiters run, so a call that comes back here from them returns at once.
    if (_status != TaskStatus::Pending)
        return;
    // Dropping `_awaited` or the frame may release the last other reference to this task.
    const auto self = shared_from_this();
    _status = status;
    _awaited.reset();
    if (_frame)
        std::exchange(_frame, {}).destroy();
    if (status == TaskStatus::Failed)
        Shared<Scheduler>().failed.push_back(self);
    // A waiter may have moved on to another task since it registered; its `_awaited` tells.
    for (const auto& weak : std::exchange(_waiters, {}))
        if (const auto waiter = weak.lock(); waiter && waiter->_awaited == self)
            waiter->Advance();
}

void TaskState::Fail(std::exception_ptr error) {
    if (_status == TaskStatus::Pending)
        _error = std::move(error);
    Settle(TaskStatus::Failed);
}

void TaskState::Stop() {
    _isStopRequested = true;
    // A frame that awaits nothing may be the very code that is running, so it is only marked and
    // `SuspendOn` ends it.
    if (_frame && !_awaited)
        return;
    const auto awaited = _awaited;
    Settle(TaskStatus::Cancelled);
    // A routine that another runs as one of its steps ends with it.
    if (_routineEpoch && awaited && awaited->_routineEpoch)
        awaited->Stop();
}

void TaskState::SettleLike(TaskState& other) {
    // This task now carries the error, so the other is not logged as well.
    other._isErrorObserved = true;
    _error = other._error;
    _place = other._place;
    Settle(other._status);
}

void TaskState::RethrowIfFailed() {
    _isErrorObserved = true;
    if (_status == TaskStatus::Failed)
        std::rethrow_exception(_error);
}

void TaskState::Poll() {
    if (!_poll || _status != TaskStatus::Pending)
        return;
    try {
        _poll(*this);
    } catch (...) {
        Fail(std::current_exception());
    }
}

void TaskState::BeginCoroutine(std::coroutine_handle<> frame, const Object* owner, bool isRoutine) {
    _frame = frame;
    if (!owner)
        return;
    _owner = owner->objectId();
    if (isRoutine) {
        _routineEpoch = owner->routineEpoch();
        _isStopRequested = !owner->CanRunRoutines();
    }
}

bool TaskState::MustStop() const {
    if (_isStopRequested || !_owner)
        return _isStopRequested;
    const Object* owner = Object::Find(_owner);
    // A routine begun at epoch 3 must stop once its owner is gone or has reached epoch 4.
    return !owner || (_routineEpoch && *_routineEpoch != owner->routineEpoch());
}

bool TaskState::SuspendOn(std::shared_ptr<TaskState> awaited, bool survivesCancel) {
    // True here means that the frame is already destroyed, so the caller must not go on with it.
    if (MustStop() || (awaited->_status == TaskStatus::Cancelled && !survivesCancel)) {
        Settle(TaskStatus::Cancelled);
        return true;
    }
    if (!IsPending(awaited))
        return false;

    awaited->_waiters.push_back(weak_from_this());
    _awaited = std::move(awaited);
    _survivesCancel = survivesCancel;
    // The list keeps a task until it settles, so its later waits must not add it again.
    if (!std::exchange(_isScheduled, true))
        Shared<Scheduler>().suspended.push_back(shared_from_this());
    return true;
}

void TaskState::EndCoroutine() {
    Settle(_error ? TaskStatus::Failed : TaskStatus::Done);
}

// Moves a suspended coroutine on if it can: resumes it, cancels it, or polls what it waits for.
void TaskState::Advance() {
    const auto awaited = _awaited;
    if (!awaited)
        return;
    if (MustStop() || (awaited->_status == TaskStatus::Cancelled && !_survivesCancel)) {
        Settle(TaskStatus::Cancelled);
    } else if (IsPending(awaited)) {
        awaited->Poll();
    } else {
        // Cleared before resuming, so that `Stop` sees running code and the next `SuspendOn` can
        // set a new one.
        _awaited.reset();
        _frame.resume();
    }
}

void TaskState::ResumeAll() {
    auto& suspended = Shared<Scheduler>().suspended;
    // The count is fixed first: tasks that join during the pass wait for the next one. The list
    // may reallocate as they join, hence the index and the copied pointer.
    for (size_t i = 0, count = suspended.size(); i < count; ++i)
        std::shared_ptr(suspended[i])->Advance();
    std::erase_if(suspended, std::not_fn(IsPending));
}

void TaskState::ReportUnobservedFailures() {
    for (const auto& task : std::exchange(Shared<Scheduler>().failed, {}))
        if (!task->_isErrorObserved)
            LogException(task->_error, fmt::format("{} (line {})", task->_place.function_name(), task->_place.line()));
}

void TaskState::CancelAll() {
    const auto suspended = std::exchange(Shared<Scheduler>().suspended, {});
    // All are marked first, so that none is resumed by the cancellation of another.
    for (const auto& task : suspended)
        task->_isStopRequested = true;
    for (const auto& task : suspended)
        task->Stop();
}

int TaskState::suspendedCount() {
    return static_cast<int>(std::ranges::count_if(Shared<Scheduler>().suspended, IsPending));
}

} // namespace ostrabay
