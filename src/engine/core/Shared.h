// State that exists once for each run of the engine, in place of globals.
#pragma once

namespace ostrabay {

namespace detail {

void KeepShared(void (*destroy)());
void DestroyAllShared();

template <class T>
inline T* sharedInstance = nullptr;

} // namespace detail

// The run's one T, made on first use. All are destroyed, newest first, when the `Engine` goes.
template <class T>
T& Shared() {
    if (!detail::sharedInstance<T>) {
        detail::sharedInstance<T> = new T();
        detail::KeepShared([] {
            delete detail::sharedInstance<T>;
            detail::sharedInstance<T> = nullptr;
        });
    }
    return *detail::sharedInstance<T>;
}

// The run's one T if anything has used it yet.
template <class T>
T* FindShared() {
    return detail::sharedInstance<T>;
}

} // namespace ostrabay
