#include "engine/core/Application.h"

#include "engine/core/Shared.h"
#include "engine/core/Time.h"

namespace ostrabay {

namespace {

struct Process {
    HostSettings host;
    double skippedTime = 0;
    bool isQuitRequested = false;
    Signal<bool> onFocus, onPause;
    Signal<> onQuit;
};

Process& process() {
    return Shared<Process>();
}

} // namespace

double Time::realtime() {
    const auto& clock = process().host.realClock;
    return (clock ? clock() : preciseUnscaledTime()) + process().skippedTime;
}

namespace Application {

void Configure(HostSettings settings) {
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
