// One run of the frame loop. A host makes one and steps it; when it goes, all scenes, tasks and shared state go too.
#pragma once

#include "engine/core/Application.h"

namespace ostrabay {

// Only one exists at a time.
class Engine {
public:
    explicit Engine(HostSettings settings = {});
    Engine(const Engine&) = delete;
    ~Engine();

    // Runs one frame of 1/60 s. Once the game stops (Application::Stop), the frame goes no further, the game ends and
    // later frames run only what `onStopped` has built.
    void Step();

    void NotifyFocus(bool hasFocus);
    void NotifyPause(bool isPaused);
    // The orderly end of the run. It happens once, at the latest when the engine goes.
    void NotifyQuit();

private:
    void EndPlay();

    bool _hasQuit = false;
};

} // namespace ostrabay
