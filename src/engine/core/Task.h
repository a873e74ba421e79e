// Coroutines on the frame loop, and the waits that they await.
//
// A task runs at once up to its first wait. It belongs to the object whose member it is and is cancelled when that
// object goes; a static task has no owner. A cancelled task never resumes: its locals are destroyed, and the task that
// awaits it is cancelled too. An exception passes to the awaiter, or is logged when there is none.
#pragma once

#include "engine/core/Cancel.h"
#include "engine/core/TaskState.h"

#include <concepts>
#include <string_view>
#include <type_traits>
#include <utility>

namespace ostrabay {

namespace detail {

template <class T, bool SurvivesCancel>
struct TaskAwaiter {
    std::shared_ptr<TaskResult<T>> state;

    bool await_ready() const { return !state; }

    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> awaiting) const {
        return awaiting.promise().state->SuspendOn(state, SurvivesCancel);
    }

    auto await_resume() const {
        if (state)
            state->RethrowIfFailed();
        if constexpr (SurvivesCancel)
            return !state || state->status() == TaskStatus::Done;
        else if constexpr (std::is_copy_constructible_v<T>)
            return state ? state->value.value() : throw std::logic_error("awaited an empty task");
        else if constexpr (!std::is_void_v<T>)
            return std::move(state->value.value());
    }
};

} // namespace detail

// A handle: dropping it leaves the work running, and copies share it. An empty `Task<>` counts as done.
template <class T = void>
class Task {
public:
    Task() = default;
    explicit Task(std::shared_ptr<TaskResult<T>> state) : _state(std::move(state)) {}

    TaskStatus status() const { return _state ? _state->status() : TaskStatus::Done; }
    bool isRunning() const { return status() == TaskStatus::Pending && !_state->MustStop(); }
    bool isDone() const { return status() == TaskStatus::Done; }

    // The result of a task that is done; rethrows the exception of one that failed.
    decltype(auto) result() const
        requires(!std::is_void_v<T>)
    {
        _state->RethrowIfFailed();
        return _state->value.value();
    }

    void Stop() const {
        if (const auto state = _state)
            state->Stop();
    }

    auto operator co_await() const { return detail::TaskAwaiter<T, false>{_state}; }

    // `co_await task.Finished()` gives false when the task was cancelled, instead of cancelling the awaiter.
    auto Finished() const { return detail::TaskAwaiter<T, true>{_state}; }

    // A wait for this task that is cancelled with the token. The task itself goes on.
    Task WithCancel(CancelToken token) const {
        if (status() != TaskStatus::Pending)
            return *this;
        auto wait = std::make_shared<TaskResult<T>>();
        wait->SetPoll([inner = _state, token](TaskState& self) {
            if (token.isCancelled())
                return self.Settle(TaskStatus::Cancelled);
            inner->Poll();
            if constexpr (!std::is_void_v<T>)
                static_cast<TaskResult<T>&>(self).value = inner->value;
            if (inner->status() != TaskStatus::Pending)
                self.SettleLike(*inner);
        });
        return Task(std::move(wait));
    }

    const std::shared_ptr<TaskResult<T>>& state() const { return _state; }

private:
    std::shared_ptr<TaskResult<T>> _state;
};

// A member task that also ends when its component's node is deactivated, or on `StopAllRoutines`.
// It does not start at all on an inactive node.
class Routine : public Task<> {
public:
    using Task::Task;
};

// A task that is ended by hand, typically from a callback. Those who await it resume inside the call that ends it.
template <class T = void>
class Completion {
public:
    Task<T> task() const { return Task<T>(_state); }

    template <class... Value>
    void Complete(Value&&... value) const {
        const auto state = _state;
        if constexpr (!std::is_void_v<T>)
            if (state->status() == TaskStatus::Pending)
                state->value.emplace(std::forward<Value>(value)...);
        state->Settle(TaskStatus::Done);
    }

    void Cancel() const { task().Stop(); }

private:
    std::shared_ptr<TaskResult<T>> _state = std::make_shared<TaskResult<T>>();
};

// Every wait lasts at least until waits are next resumed. One whose token is cancelled cancels its awaiter.
Task<> NextFrame(CancelToken token = {});
Task<> DelayFrames(int frames, CancelToken token = {});
// In game time.
Task<> Delay(double seconds, CancelToken token = {});
// In unscaled time.
Task<> DelayRealtime(double seconds, CancelToken token = {});
Task<> WaitUntil(std::function<bool()> condition, CancelToken token = {});
Task<> WaitWhile(std::function<bool()> condition, CancelToken token = {});

namespace detail {
Task<> WhenAllOf(std::vector<std::shared_ptr<TaskState>> states);
}

// Done when all are done; fails or is cancelled as soon as one of them does.
template <class... T>
Task<> WhenAll(const Task<T>&... tasks) {
    return detail::WhenAllOf({tasks.state()...});
}

template <class T>
Task<> WhenAll(const std::vector<Task<T>>& tasks) {
    std::vector<std::shared_ptr<TaskState>> states;
    for (const Task<T>& task : tasks)
        states.push_back(task.state());
    return detail::WhenAllOf(std::move(states));
}

namespace detail {

template <class T>
struct PromiseBase {
    struct Start {
        TaskState& state;
        bool await_ready() const { return !state.MustStop(); }
        void await_suspend(std::coroutine_handle<>) const { state.Settle(TaskStatus::Cancelled); }
        void await_resume() const {}
    };

    struct End : std::suspend_always {
        TaskState& state;
        void await_suspend(std::coroutine_handle<>) const noexcept { state.EndCoroutine(); }
    };

    Start initial_suspend(std::source_location place = std::source_location::current()) {
        state->SetPlace(place);
        return {*state};
    }
    End final_suspend() noexcept { return {{}, *state}; }
    void unhandled_exception() { state->SetError(std::current_exception()); }

    std::shared_ptr<TaskResult<T>> state = std::make_shared<TaskResult<T>>();
};

template <class T>
struct PromiseReturn : PromiseBase<T> {
    void return_value(T value) { this->state->value.emplace(std::move(value)); }
};

template <>
struct PromiseReturn<void> : PromiseBase<void> {
    void return_void() {}
};

template <class Handle, class T, bool HasOwner>
struct TaskPromise : PromiseReturn<T> {
    TaskPromise() = default;

    template <class First, class... Rest>
    TaskPromise(First& first, Rest&...) {
        if constexpr (HasOwner)
            owner = &first;
    }

    Handle get_return_object() {
        this->state->BeginCoroutine(std::coroutine_handle<TaskPromise>::from_promise(*this), owner,
                                    std::same_as<Handle, Routine>);
        return Handle(this->state);
    }

    const Object* owner = nullptr;
};

template <class Parameter>
constexpr bool OutlivesTheCall =
    !std::is_reference_v<Parameter> && !std::is_pointer_v<Parameter> && !std::is_same_v<Parameter, std::string_view>;

template <class... Parameters>
struct TaskSignature {
    static_assert((OutlivesTheCall<Parameters> && ...),
                  "A task must be static or a member of an Object (no lambda), and must take values and Refs: "
                  "references, pointers and views would dangle after its first wait");
    static constexpr bool HasOwner = false;
};

template <std::derived_from<Object> Owner, class... Parameters>
struct TaskSignature<Owner&, Parameters...> : TaskSignature<int, Parameters...> {
    static constexpr bool HasOwner = true;
};

} // namespace detail

} // namespace ostrabay

template <class T, class... Parameters>
struct std::coroutine_traits<ostrabay::Task<T>, Parameters...> {
    using promise_type =
        ostrabay::detail::TaskPromise<ostrabay::Task<T>, T, ostrabay::detail::TaskSignature<Parameters...>::HasOwner>;
};

template <class... Parameters>
struct std::coroutine_traits<ostrabay::Routine, Parameters...> {
    static_assert(ostrabay::detail::TaskSignature<Parameters...>::HasOwner, "A routine must be a member of an Object");
    using promise_type = ostrabay::detail::TaskPromise<ostrabay::Routine, void, true>;
};
