// Plays the real game from commands, on a virtual clock and without a window, as fast as the machine goes.
#pragma once

#include "engine/Engine.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/core/TemporaryDirectory.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string_view>

namespace ostrabay {

class Driver {
public:
    struct Options {
        std::filesystem::path dataDirectory; // empty: a fresh temporary folder, never the player's
        uint64_t seed = 1;
        Vec2i size{540, 960};
        double utc = 1799064000; // 2027-01-04T12:00:00Z
        bool tutorial = false;
        bool debug = false; // the developers' tools, as `ostrabay --debug`
    };

    explicit Driver(Options options);
    ~Driver();

    // Runs one line of a script and gives its answer; a blank line or a comment gives none.
    std::optional<Json> Run(std::string_view line);
    // Runs a script line by line, writing each answer on a line of its own, until its end, a quit, or the first
    // failed command; the exit status: 1 after a failure, else 0.
    int Play(std::istream& script, std::ostream& answers);

    const Options& options() const { return _options; }

    // Asks for an orderly quit at the next frame; safe to call from a signal handler.
    static void RequestQuit() { s_isQuitRequested = true; }
    // Whether the run is ending, by a quit or a stop: no frame runs any more, so a command that waits on game time
    // must not wait for it.
    static bool isEnding();

    // Lets the game run for whole frames of 1/60 s.
    void StepFrames(int frames);
    // Called after each frame with its real duration in milliseconds; the benchmark times frames with it.
    void WatchFrames(std::function<void(double)> watcher) { _frameWatcher = std::move(watcher); }
    void StepSeconds(double seconds);
    // Runs frames until `done` holds, for at most `seconds`; whether it came to hold.
    bool StepUntil(double seconds, const std::function<bool()>& done);

    // From a shot's pixels, counted from the top left, to the screen's, counted from the bottom left.
    Vec2 ScreenPoint(double x, double y) const;
    Vec2 ShotPixel(Vec2 screenPoint) const;

private:
    static inline std::atomic<bool> s_isQuitRequested = false;

    Options _options;
    std::unique_ptr<TemporaryDirectory> _temporary;
    std::optional<Engine> _engine;
    std::function<void(double)> _frameWatcher;
};

} // namespace ostrabay
