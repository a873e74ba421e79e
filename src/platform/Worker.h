// Runs blocking work (a socket, a web request, a file) on a thread of its own and hands the result back on the frame
// loop, so that no frame ever waits for it.
#pragma once

#include "engine/core/Task.h"

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

namespace ostrabay {

namespace detail {
template <class T>
struct WorkerResult {
    std::atomic<bool> done = false;
    std::optional<T> value;
    std::exception_ptr failure;
};
} // namespace detail

// The job must not touch game state: it runs off the main thread. An exception it throws passes to the awaiter.
template <class T>
Task<T> RunOnWorker(std::function<T()> job) {
    auto result = std::make_shared<detail::WorkerResult<T>>();
    std::thread([result, job = std::move(job)] {
        try {
            result->value.emplace(job());
        } catch (...) {
            result->failure = std::current_exception();
        }
        result->done.store(true, std::memory_order_release);
    }).detach();
    co_await WaitUntil([result] { return result->done.load(std::memory_order_acquire); });
    if (result->failure)
        std::rethrow_exception(result->failure);
    co_return std::move(*result->value);
}

} // namespace ostrabay
