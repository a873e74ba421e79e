// A component that ticks its timers with the frame's scaled time while it is enabled.
#pragma once

#include "engine/scene/Component.h"
#include "foundation/agents/Timer.h"

#include <memory>
#include <vector>

namespace ostrabay {

class TimedBehaviour : public Component {
public:
    // A timer that is active already is logged and left alone.
    void StartTimer(std::shared_ptr<Timer> newTimer);
    // Keeps its accumulated time.
    void PauseTimer(const std::shared_ptr<Timer>& timer);
    void StopTimer(const std::shared_ptr<Timer>& timer);

protected:
    void OnUpdate() override;

private:
    std::vector<std::shared_ptr<Timer>> m_ActiveTimers;
};

} // namespace ostrabay
