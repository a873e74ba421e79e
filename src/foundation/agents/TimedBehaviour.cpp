/*
 * Ticks a list of shared timers each frame and drops those that report they are finished.
 * Callbacks run in the middle of the walk and may start, pause or stop timers, so the loop must
 * tolerate a list that changes under it.
 */
#include "foundation/agents/TimedBehaviour.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace ostrabay {

void TimedBehaviour::StartTimer(std::shared_ptr<Timer> newTimer) {
    if (std::ranges::find(m_ActiveTimers, newTimer) != m_ActiveTimers.end()) {
        Log::Warning("Timer already exists!");
        return;
    }
    m_ActiveTimers.push_back(std::move(newTimer));
}

void TimedBehaviour::PauseTimer(const std::shared_ptr<Timer>& timer) {
    std::erase(m_ActiveTimers, timer);
}

void TimedBehaviour::StopTimer(const std::shared_ptr<Timer>& timer) {
    timer->Reset();
    PauseTimer(timer);
}

void TimedBehaviour::OnUpdate() {
    // From the last, so that a finished timer can go as the walk passes it.
    for (size_t i = m_ActiveTimers.size(); i-- > 0;) {
        // A copy, not a reference: it keeps the timer alive if its own callback removes it from
        // the list.
        const std::shared_ptr<Timer> timer = m_ActiveTimers[i];
        if (timer->Tick(Time::deltaTime())) {
            timer->Reset();
            // Erased by value, because the callback may have shifted its position or removed it
            // already.
            std::erase(m_ActiveTimers, timer);
        }
        // If callbacks cut five timers to two while `i` was 4, `i` becomes 2 and the walk goes on
        // at 1.
        i = std::min(i, m_ActiveTimers.size());
    }
}

} // namespace ostrabay
