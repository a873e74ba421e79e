/*
 * Keeps the list of agents and, once a frame, raises the flag of those whose position matches the
 * current slot while lowering the rest. Agents join and leave through the scene's instance, and
 * the list's references don't keep count of agents that are gone: these are dropped before the
 * list is used.
 */
#include "foundation/agents/FrequencyUpdate.h"

#include "engine/scene/Template.h"

#include <algorithm>

namespace ostrabay {

REGISTER_COMPONENT(FrequencyUpdate);

void FrequencyAgent::StartListen() {
    if (FrequencyUpdate* update = FrequencyUpdate::Ins())
        update->AgentStartListen(*this);
}

void FrequencyAgent::StopListen() {
    if (FrequencyUpdate* update = FrequencyUpdate::Ins())
        update->AgentStopListen(*this);
}

void FrequencyUpdate::AgentStartListen(FrequencyAgent& agent) {
    if (std::ranges::find(agents, Ref<FrequencyAgent>(&agent)) == agents.end())
        agents.emplace_back(&agent);
}

void FrequencyUpdate::AgentStopListen(FrequencyAgent& agent) {
    // The order of the others is kept, so each later agent moves down one position and thereby
    // changes its slot.
    std::erase(agents, Ref<FrequencyAgent>(&agent));
}

int FrequencyUpdate::ClearAll() {
    // Agents that are gone are dropped first, so the returned count covers only living ones.
    std::erase_if(agents, [](const Ref<FrequencyAgent>& agent) { return !agent; });
    for (const Ref<FrequencyAgent>& agent : agents)
        if (agent)
            agent->_allow = false;
    const int count = agentCount();
    agents.clear();
    // The next agents to join start again from slot 0.
    frameIndex = 0;
    return count;
}

void FrequencyUpdate::OnUpdate() {
    // An agent whose owner forgot to leave is gone.
    std::erase_if(agents, [](const Ref<FrequencyAgent>& agent) { return !agent; });
    if (agents.empty()) {
        frameIndex = 0;
        return;
    }
    enableIndex = frameIndex++ % FREQUENCY;
    // With 20 agents, slot 3 allows positions 3 and 19 and lowers the flag of all others.
    for (size_t i = 0; i < agents.size(); ++i)
        agents[i]->_allow = static_cast<int>(i) % FREQUENCY == enableIndex;
}

} // namespace ostrabay
