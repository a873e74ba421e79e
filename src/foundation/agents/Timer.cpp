/*
 * Adds up time and calls back when the span is reached. `AssessTime` leaves the time as it is, so
 * restarting is up to the caller or to `RepeatingTimer`.
 */
#include "foundation/agents/Timer.h"

#include "engine/core/Math.h"

#include <cmath>
#include <stdexcept>

namespace ostrabay {

namespace {

constexpr float FallbackSpan = 0.1f;

} // namespace

Timer::Timer(float newTime, std::function<void()> onElapsed) : m_Callback(std::move(onElapsed)) {
    SetTime(newTime);
}

bool Timer::AssessTime(float deltaTime) {
    m_CurrentTime += deltaTime;
    const bool hasRunOut = m_CurrentTime >= m_Time;
    if (hasRunOut)
        FireEvent();
    return hasRunOut;
}

void Timer::SetTime(float newTime) {
    // A NaN fails the comparison too, so the span stays positive and `normalizedProgress` never
    // divides by zero.
    m_Time = newTime > 0 ? newTime : FallbackSpan;
}

void Timer::FireEvent() {
    if (!m_Callback)
        throw std::logic_error("a timer ran out without a callback");
    m_Callback();
}

float Timer::normalizedProgress() const {
    return Math::Clamp01(m_CurrentTime / m_Time);
}

bool RepeatingTimer::Tick(float deltaTime) {
    if (AssessTime(deltaTime))
        m_CurrentTime = 0;
    return false;
}

} // namespace ostrabay
