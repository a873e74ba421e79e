// Calls back once a span of scaled time has run out; `RepeatingTimer` starts again each time.
#pragma once

#include <functional>

namespace ostrabay {

class Timer {
public:
    // A span of 0 or less, or not a number, becomes 0.1 s. The callback is required by the time the span runs out.
    Timer(float newTime, std::function<void()> onElapsed);
    virtual ~Timer() = default;

    // Adds time; whether the span has run out. A plain timer calls back on every tick once it has.
    virtual bool Tick(float deltaTime) { return AssessTime(deltaTime); }
    bool AssessTime(float deltaTime);
    void Reset() { m_CurrentTime = 0; }
    void SetTime(float newTime);
    void FireEvent();
    // From 0 to 1.
    float normalizedProgress() const;

protected:
    std::function<void()> m_Callback;
    // In seconds.
    float m_Time = 0.1f;
    float m_CurrentTime = 0;
};

class RepeatingTimer : public Timer {
public:
    using Timer::Timer;

    // Never finishes: each run-out calls back and starts again from 0, dropping the excess.
    bool Tick(float deltaTime) override;
};

} // namespace ostrabay
