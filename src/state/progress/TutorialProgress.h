// Which tutorial runners the player has completed.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/OrderedMap.h"

#include <string>

namespace ostrabay {

// The flag only moves from false to true here; completing a runner again changes nothing but still
// reports to Progress.
class TutorialRunnerProgress {
public:
    bool IsComplete() const { return _isComplete; }
    // Saves.
    void OnCompleted();

private:
    bool _isComplete = false;

    FIELDS(TutorialRunnerProgress, _isComplete)
};

class TutorialProgress {
public:
    void RuntimeSetup() {}
    TutorialRunnerProgress& GetRunner(const std::string& runnerID) { return _runners[runnerID]; }
    // Not const, because GetRunner adds an entry for an unknown ID: even a query can leave a false
    // flag in the saved map.
    bool IsRunnerCompleted(const std::string& runnerID) { return GetRunner(runnerID).IsComplete(); }
    // Saves.
    void OnCompletedRunner(const std::string& runnerID) { GetRunner(runnerID).OnCompleted(); }

private:
    OrderedMap<std::string, TutorialRunnerProgress> _runners;

    FIELDS(TutorialProgress, _runners)
};

} // namespace ostrabay
