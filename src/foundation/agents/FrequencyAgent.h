// A troop's or team's token for heavy per-frame work: its flag is up in one frame out of every 16.
#pragma once

#include "engine/core/Object.h"

namespace ostrabay {

class FrequencyAgent : public Object {
public:
    // Joins or leaves the list of the scene's `FrequencyUpdate`; nothing when there is none.
    void StartListen();
    void StopListen();

    // Whether the owner may do its heavy work in this frame. False until the first frame that includes the agent.
    bool Allow() const { return _allow; }

private:
    friend class FrequencyUpdate;
    bool _allow = false;
};

} // namespace ostrabay
