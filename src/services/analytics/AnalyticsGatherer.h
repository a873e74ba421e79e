// Measures how long the game is in the foreground and adds it to the player's online time.
#pragma once

#include "engine/core/Object.h"

#include <cstdint>
#include <functional>

namespace ostrabay {

class FirebaseService;

class AnalyticsGatherer : public Object {
public:
    // `onlineTime` gives the saved total in seconds, or null while no progress is loaded. `firebase` may give null.
    AnalyticsGatherer(std::function<int64_t*()> onlineTime, std::function<FirebaseService*()> firebase);
    ~AnalyticsGatherer() override;

    // Closes the current foreground period. A second notice without a return to the foreground between adds nothing.
    void UpdateTime();

private:
    void Resume();
    static int64_t Now();

    std::function<int64_t*()> _onlineTime;
    std::function<FirebaseService*()> _firebase;
    int64_t _sessionStartTime = 0;
    int64_t _sessionEndTime = 0;
    bool _inForeground = true;
};

} // namespace ostrabay
