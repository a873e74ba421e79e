// Listeners that belong to an owner and are skipped once it is gone.
#pragma once

#include "engine/core/Object.h"

#include <algorithm>
#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace ostrabay {

// One listener: `{this, &Shop::OnBuy}` or `{this, [this] { ... }}`. Calling an empty one does nothing.
// The method or function may take all the arguments or none; its result is dropped, so it may be a task.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <std::derived_from<Object> Owner, class Function>
    Callback(Owner* owner, Function function) : _owner(owner->objectId()) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            static_assert(sizeof function <= sizeof _method);
            std::memcpy(_method.data(), &function, sizeof function);
            Store([owner, function](Args... args) {
                if constexpr (std::is_invocable_v<Function, Owner*, Args...>)
                    (void)(owner->*function)(args...);
                else
                    (void)(owner->*function)();
            });
        } else {
            Store(std::move(function));
        }
    }

    // For a function that uses no object, or only ones that it holds by `Ref`.
    template <class Function>
    static Callback Unowned(Function function) {
        Callback callback;
        callback.Store(std::move(function));
        return callback;
    }

    // Whether a call would do anything.
    explicit operator bool() const { return _function && (!_owner || Object::Find(_owner)); }

    void operator()(Args... args) const {
        // The copy keeps the function alive if it replaces this callback while it runs.
        if (const auto function = _function; *this)
            (*function)(args...);
    }

    ObjectId owner() const { return _owner; }

    // Equal for the same (owner, method), and for copies of one callback.
    bool operator==(const Callback& other) const {
        return _function == other._function ||
               (_method != Method{} && _method == other._method && _owner == other._owner);
    }

private:
    using Method = std::array<std::byte, 16>;
    using Stored = std::function<void(Args...)>;

    template <class Function>
    void Store(Function function) {
        if constexpr (std::is_invocable_v<Function&, Args...>)
            _function = std::make_shared<const Stored>(std::move(function));
        else
            Store([function = std::move(function)](Args...) mutable { (void)function(); });
    }

    ObjectId _owner;
    Method _method{};
    std::shared_ptr<const Stored> _function;
};

// A list of listeners, called in the order they were added and as the list stood when the call began.
// An exception from a listener ends that call and reaches the caller.
template <class... Args>
class Signal {
public:
    using Listener = Callback<Args...>;

    void Add(Listener listener) { Edit().push_back(std::move(listener)); }

    template <class Owner, class Function>
    void Add(Owner* owner, Function function) {
        Add(Listener(owner, std::move(function)));
    }

    // A listener that was added twice loses its later entry.
    void Remove(const Listener& listener) {
        List& list = Edit();
        if (const auto found = std::find(list.rbegin(), list.rend(), listener); found != list.rend())
            list.erase(std::next(found).base());
    }

    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Remove(Owner* owner, Method method) {
        Remove(Listener(owner, method));
    }

    void RemoveAll(const Object* owner) {
        std::erase_if(Edit(), [&](const Listener& listener) { return listener.owner() == owner->objectId(); });
    }

    void Clear() { _listeners.reset(); }

    // Counts the listeners whose owners are still there.
    size_t size() const {
        return _listeners ? std::count_if(_listeners->begin(), _listeners->end(), [](auto& l) { return bool(l); }) : 0;
    }
    bool empty() const { return size() == 0; }

    void operator()(Args... args) const {
        if (const auto snapshot = _listeners)
            for (const Listener& listener : *snapshot)
                listener(args...);
    }

private:
    using List = std::vector<Listener>;

    // The list, unshared from any call in progress and rid of listeners whose owners are gone.
    List& Edit() {
        if (_listeners.use_count() != 1)
            _listeners = _listeners ? std::make_shared<List>(*_listeners) : std::make_shared<List>();
        std::erase_if(*_listeners, [](const Listener& listener) { return !listener; });
        return *_listeners;
    }

    std::shared_ptr<List> _listeners;
};

} // namespace ostrabay
