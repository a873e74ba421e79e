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

    // Game time since the stage clock last restarted, which a battle does as it is prepared. It advances by the same
    // steps as `time` but from zero, so that what a battle measures with it comes out alike to the last bit however
    // long the game ran before; `time`, far from zero, rounds otherwise.
    static float stageTime() { return static_cast<float>(s_state.stageTime); }
    static double preciseStageTime() { return s_state.stageTime; }
    static void RestartStageClock() { s_state.stageTime = 0; }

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
        double stageTime;
        float deltaTime;
        float timeScale;
    };

    static void Reset() { s_state = {0, 0, 0, Step, 1}; }

    static void Advance() {
        ++s_state.frameCount;
        s_state.deltaTime = Step * s_state.timeScale;
        const double step = static_cast<double>(s_state.timeScale) / StepsPerSecond;
        s_state.time += step;
        s_state.stageTime += step;
    }

    static inline Clocks s_state{0, 0, 0, Step, 1};
};

} // namespace ostrabay
