/*
 * Sends each message to the sink if one is set, else to stderr, and counts errors; the sink, level
 * and count are shared by the whole program.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <utility>

namespace ostrabay::Log {

namespace {

Sink s_sink;
LogLevel s_minimumLevel = LogLevel::Info;
int s_errorCount = 0;

std::string Compose(std::string_view message, std::initializer_list<FormatArg> args) {
    // Without arguments the message is not read as a format, so braces in it are harmless.
    if (args.size() == 0)
        return std::string(message);
    if (std::optional<std::string> text = TryFormat(message, args))
        return *std::move(text);
    // A mistake in a log call must not hide what it was trying to say.
    std::string text(message);
    // "bad {5}" with the argument 7 becomes "bad {5} [7]".
    for (const FormatArg& arg : args)
        text += FormatAll(" [{0}]", {&arg, 1});
    return text;
}

} // namespace

void Write(LogLevel level, std::string_view message, std::initializer_list<FormatArg> args) {
    constexpr const char* LevelNames[] = {"info", "warning", "error"};
    // Counted first, so errors count even when the minimum level hides them. That level does not
    // apply to a sink.
    s_errorCount += level == LogLevel::Error;
    if (s_sink)
        s_sink(level, Compose(message, args));
    else if (level >= s_minimumLevel)
        std::fprintf(stderr, "[%s] %s\n", LevelNames[static_cast<int>(level)], Compose(message, args).c_str());
}

Sink SetSink(Sink sink) {
    // Hands back the former sink, so that a caller can restore it.
    return std::exchange(s_sink, std::move(sink));
}

void SetMinimumLevel(LogLevel level) {
    s_minimumLevel = level;
}

int errorCount() {
    return s_errorCount;
}

} // namespace ostrabay::Log
