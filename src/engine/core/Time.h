// The frame loop's clocks, in seconds.
#pragma once

#include <algorithm>

namespace ostrabay {

class Time {
public:
    static constexpr int StepsPerSecond = 60;
    static constexpr float Step = 1.f / StepsPerSecond;

    static int frameCount() { return s_state.frameCount; }

    // Game time: it slows and stops with the time scale.
    static float time() { return static_cast<float>(s_state.time); }
    static double preciseTime() { return s_state.time; }
    static float deltaTime() { return s_state.deltaTime; }

    static float unscaledTime() { return static_cast<float>(preciseUnscaledTime()); }
    static double preciseUnscaledTime() { return static_cast<double>(s_state.frameCount) / StepsPerSecond; }
    static float unscaledDeltaTime() { return Step; }

    // The host's running clock, which moves within a frame and while no frames run. For time budgets and uptime.
    static double realtime();

    static float timeScale() { return s_state.timeScale; }
    // Takes effect from the next frame.
    static void SetTimeScale(float scale) { s_state.timeScale = std::max(scale, 0.f); }

private:
    friend class Engine;

    struct Clocks {
        int frameCount;
        double time;
        float deltaTime;
        float timeScale;
    };

    static void Reset() { s_state = {0, 0, Step, 1}; }

    static void Advance() {
        ++s_state.frameCount;
        s_state.deltaTime = Step * s_state.timeScale;
        s_state.time += static_cast<double>(s_state.timeScale) / StepsPerSecond;
    }

    static inline Clocks s_state{0, 0, Step, 1};
};

} // namespace ostrabay
