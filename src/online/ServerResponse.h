// The outcome of an online operation: code 0 and its data on success, a failure code and no data otherwise. Online
// operations report this way, never by an exception.
#pragma once

#include <optional>
#include <string>

namespace ostrabay {

template <class T>
struct ServerResponse {
    static constexpr int Success = 0;
    static constexpr int Failure = 500;

    int code = Failure;
    std::string message;
    std::optional<T> data;

    static ServerResponse Ok(T value) { return {Success, {}, std::move(value)}; }
    static ServerResponse Failed() { return {}; }
    bool isSuccess() const { return code == Success && data.has_value(); }
};

} // namespace ostrabay
