// What the host tells the game about the process it runs in.
#pragma once

#include "engine/core/Error.h"
#include "engine/core/Signal.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

namespace ostrabay {

// What the host supplies for one run. A clock that is left empty is virtual: it moves only with the frames.
struct HostSettings {
    uint64_t seed = 1;
    std::filesystem::path dataDirectory;
    bool isDebug = false;
    // Seconds since the run began.
    std::function<double()> realClock;
    // Seconds since 1970 UTC.
    std::function<double()> wallClock;
    // Where a virtual wall clock starts: 2027-01-04T12:00:00Z.
    double virtualStartUtc = 1799064000;
};

namespace Application {

void Configure(HostSettings settings);

std::string_view version();
const std::filesystem::path& dataDirectory();
bool isDebug();

// A run on the virtual clock (the driver, tests): work that waits for the outside world must land on the same frame
// in every such run, so that a seed plays the same game.
bool isClockVirtual();
// The device's clock, in seconds since 1970 UTC.
double utcNow();
// Lets time pass without frames, as when the device sleeps: both the real clock and the wall clock move on.
void SkipTime(double seconds);

// Asks the host to end the run after this frame.
void Quit();
bool isQuitRequested();

// Ends the play because the game's content is broken: the frame stops at the end of the step that is running, the game
// ends in order (as on quit, then every scene goes) and `onStopped` is told, so that the host can show what broke.
// Only the first stop counts; a later one is logged.
void Stop(const ContentError& error);
// What stopped the play, or null.
const ContentError* stoppedBy();
// Between the stop and the end of the game that it brings: nothing more of the game may run.
bool isStopping();
// For the engine, once the game has ended after a stop.
void MarkStopCarriedOut();
// Told once, after the game has ended, with what stopped it.
Signal<const ContentError&>& onStopped();

// For plain objects. `onQuit` comes after the components have had their turn, so a listener sees their last changes.
Signal<bool>& onFocus();
Signal<bool>& onPause();
Signal<>& onQuit();

} // namespace Application

} // namespace ostrabay
