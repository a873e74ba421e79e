/*
 * Draws numbers, chances and elements for game rules; the chances, the coin toss and the element
 * draws all go through the two range functions at the top.
 */
#include "state/helpers/GameRandom.h"

#include "engine/core/Random.h"
#include "foundation/collections/RandomDraw.h"

#include <algorithm>
#include <numeric>

namespace ostrabay::GameUtils {

namespace {

constexpr float certain = 100; // Percent.
constexpr int wholePercents = 100;

} // namespace

// The full name is needed because the functions called `Random` here hide the outer one.
int Random(int minInclusive, int maxExclusive) {
    return ::ostrabay::Random::Range(minInclusive, maxExclusive);
}

float Random(float minInclusive, float maxInclusive) {
    return RandomDraw::Inclusive(minInclusive, maxInclusive);
}

bool RandomBool() {
    return Random(0, 2) == 0;
}

bool Random(float rate100) {
    if (rate100 <= 0)
        return false;
    // The roll can be exactly 100, which the strict comparison below would fail even at a rate of
    // 100.
    if (rate100 >= certain)
        return true;
    return rate100 > Random(0.f, certain);
}

bool RandomRate(float rate100) {
    if (rate100 >= certain)
        return true;
    if (rate100 <= 0)
        return false;
    // A rate of 12.5 passes for the rolls 0 to 12, which makes 13 %.
    return rate100 > static_cast<float>(Random(0, wholePercents));
}

int RandomInt(std::span<const int> items) {
    return items.empty() ? -1 : items[static_cast<size_t>(Random(0, static_cast<int>(items.size())))];
}

std::vector<int> RandomInt(int total, int numberOutput, int offset) {
    std::vector<int> left(static_cast<size_t>(std::max(total, 0)));
    // A total of 3 with offset 5 gives 5, 6, 7.
    std::iota(left.begin(), left.end(), offset);
    return RandomInt(left, numberOutput);
}

std::vector<int> RandomInt(std::vector<int>& input, int numberOutput) {
    std::vector<int> drawn;
    // Asking for more than there is empties `input` and returns a shorter list.
    while (static_cast<int>(drawn.size()) < numberOutput && !input.empty()) {
        const auto position = static_cast<size_t>(Random(0, static_cast<int>(input.size())));
        drawn.push_back(input[position]);
        input.erase(input.begin() + static_cast<std::ptrdiff_t>(position));
    }
    return drawn;
}

} // namespace ostrabay::GameUtils
