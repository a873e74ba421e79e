// Spreads the heavy work of many agents over the frames: the agent at list position i is allowed in the frames whose
// count modulo 16 is i modulo 16, so a sixteenth of them work in any frame. The frames are counted from the first one
// with an agent after the list was empty, not by the engine's clock, so that a battle's heavy frames fall alike however
// many frames the menus took before it.
#pragma once

#include "foundation/agents/FrequencyAgent.h"
#include "foundation/pools/Singleton.h"

#include <vector>

namespace ostrabay {

class FrequencyUpdate : public Singleton<FrequencyUpdate> {
public:
    static constexpr int FREQUENCY = 16;

    // Once each; leaving moves every later agent to a new slot from the next frame.
    void AgentStartListen(FrequencyAgent& agent);
    void AgentStopListen(FrequencyAgent& agent);
    // Lowers every flag and empties the list; returns how many agents there were.
    int ClearAll();

    int agentCount() const { return static_cast<int>(agents.size()); }
    // The list positions, modulo 16, allowed in this frame.
    int enabledSlot() const { return enableIndex; }

private:
    void OnUpdate() override;

    std::vector<Ref<FrequencyAgent>> agents;
    int frameIndex = 0;
    int enableIndex = 0;
};

} // namespace ostrabay
