/*
 * Keeps the state of the run in one Process, reached through Shared, which the free functions read
 * and change. The host's settings come in through Configure, and the clocks are worked out from
 * them on each call. Quit and Stop only record a request, to be asked for later, and the signals
 * are handed out by reference without being raised here.
 */
#include "engine/core/Application.h"

#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "engine/core/Time.h"

#include <optional>

namespace ostrabay {

namespace {

struct Process {
    HostSettings host;
    double skippedTime = 0;
    bool isQuitRequested = false;
    std::optional<ContentError> stoppedBy;
    bool isStopCarriedOut = false;
    Signal<bool> onFocus, onPause;
    Signal<> onQuit;
    Signal<const ContentError&> onStopped;
};

Process& process() {
    return Shared<Process>();
}

} // namespace

double Time::realtime() {
    const auto& clock = process().host.realClock;
    // Skipped time is added to either clock: 10 s on the clock and 3600 s skipped give 3610.
    return (clock ? clock() : preciseUnscaledTime()) + process().skippedTime;
}

namespace Application {

bool isClockVirtual() {
    // Only realClock decides this; wallClock may be given or left empty on its own.
    return !process().host.realClock;
}

void Configure(HostSettings settings) {
    // Replaces all the settings at once but leaves skipped time, requests and signals as they are.
    process().host = std::move(settings);
}

std::string_view version() {
    return OSTRABAY_VERSION;
}

const std::filesystem::path& dataDirectory() {
    return process().host.dataDirectory;
}

bool isDebug() {
    return process().host.isDebug;
}

double utcNow() {
    const HostSettings& host = process().host;
    // Time::realtime() already holds the skipped time, so the virtual branch must not add it
    // again. With 5 s run and 60 s skipped, a start of 1799064000 gives 1799064065.
    return host.wallClock ? host.wallClock() + process().skippedTime : host.virtualStartUtc + Time::realtime();
}

void SkipTime(double seconds) {
    process().skippedTime += seconds;
}

void Quit() {
    process().isQuitRequested = true;
}

bool isQuitRequested() {
    return process().isQuitRequested;
}

void Stop(const ContentError& error) {
    if (process().stoppedBy) {
        Log::Error("Application | the game has already stopped; this too is broken: {0}", error.what());
        return;
    }
    Log::Error("Application | the game stops: {0}", error.what());
    // Kept as a copy, so stoppedBy() can point to it after the caller's error is gone.
    process().stoppedBy = error;
}

const ContentError* stoppedBy() {
    return process().stoppedBy ? &*process().stoppedBy : nullptr;
}

bool isStopping() {
    // MarkStopCarriedOut turns this false, while stoppedBy() goes on giving the error.
    return process().stoppedBy && !process().isStopCarriedOut;
}

void MarkStopCarriedOut() {
    process().isStopCarriedOut = true;
}

Signal<const ContentError&>& onStopped() {
    return process().onStopped;
}

Signal<bool>& onFocus() {
    return process().onFocus;
}

Signal<bool>& onPause() {
    return process().onPause;
}

Signal<>& onQuit() {
    return process().onQuit;
}

} // namespace Application

} // namespace ostrabay
