/*
 * Picks positions by weight: one random draw is set against the running sum of the weights, and a
 * choice of several repeats this on a shrinking list.
 */
#include "data/gacha/RandomRate.h"

#include <numeric>

namespace ostrabay {

int GameUtils::RandomRate(std::span<const float> weights) {
    if (weights.empty()) {
        return -1;
    }
    const float total = std::accumulate(weights.begin(), weights.end(), 0.0f);
    const float draw = Random::Range(0.0f, total);
    float sum = 0;
    for (int position = 0; position < std::ssize(weights); ++position) {
        sum += weights[position];
        // With weights 1 and 3, a draw up to 1 takes position 0 and one above 1 takes position 1.
        if (sum >= draw) {
            return position;
        }
    }
    return 0; // Rounding left the sum below the draw.
}

std::vector<int> GameUtils::RandomRate(std::span<const float> weights, int count) {
    std::vector<float> left(weights.begin(), weights.end());
    std::vector<int> positions(left.size());
    std::iota(positions.begin(), positions.end(), 0);
    std::vector<int> taken;
    while (std::ssize(taken) < count && !left.empty()) {
        const int chosen = RandomRate(left);
        taken.push_back(positions[chosen]);
        // Both lists lose the same place, so `positions` still gives each remaining weight's
        // original index.
        left.erase(left.begin() + chosen);
        positions.erase(positions.begin() + chosen);
    }
    return taken;
}

} // namespace ostrabay
