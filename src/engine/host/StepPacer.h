// Turns the real time that passes into a whole number of fixed steps.
#pragma once

#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace ostrabay {

class StepPacer {
public:
    static constexpr double StepSeconds = 1.0 / Time::StepsPerSecond;
    static constexpr double LongestCatchUp = 0.25;

    // How many steps are due now that `seconds` more have passed.
    int Advance(double seconds) {
        _owed = std::min(_owed + seconds, LongestCatchUp);
        const auto steps = static_cast<int>(std::floor(_owed / StepSeconds + Lead));
        _owed -= steps * StepSeconds;
        return steps;
    }

    double secondsToNextStep() const { return std::max(0.0, StepSeconds * (1 - Lead) - _owed); }

private:
    // A step may run this share of itself early. On a 60 Hz display jitter then does not give frames of none and of
    // two.
    static constexpr double Lead = 0.25;

    double _owed = 0;
};

} // namespace ostrabay
