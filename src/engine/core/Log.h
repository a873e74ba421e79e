// The log. A message alone is written as it stands; with arguments it is a `Format` ("{0}", "{1}"...).
#pragma once

#include "engine/core/Format.h"

#include <functional>
#include <string>
#include <string_view>

namespace ostrabay {

enum class LogLevel { Info, Warning, Error };

namespace Log {

using Sink = std::function<void(LogLevel, const std::string&)>;

void Write(LogLevel level, std::string_view message, std::initializer_list<FormatArg> args = {});

template <class... Args>
void Info(std::string_view message, const Args&... args) {
    Write(LogLevel::Info, message, {FormatArg(args)...});
}

template <class... Args>
void Warning(std::string_view message, const Args&... args) {
    Write(LogLevel::Warning, message, {FormatArg(args)...});
}

template <class... Args>
void Error(std::string_view message, const Args&... args) {
    Write(LogLevel::Error, message, {FormatArg(args)...});
}

// Sends lines to `sink` instead of standard error (an empty one restores that), and returns the sink it replaces.
Sink SetSink(Sink sink);

// Lines below this level are not written to standard error.
void SetMinimumLevel(LogLevel level);

// How many errors this process has logged.
int errorCount();

} // namespace Log

} // namespace ostrabay
