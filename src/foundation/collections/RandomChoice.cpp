/*
 * Makes weighted choices, points and sorted numbers out of `RandomDraw`'s floats. Each draw moves
 * the engine's stream on, so changing how many draws a function makes, or their order, changes
 * what later draws return for the same seed.
 */
#include "foundation/collections/RandomChoice.h"

#include <numeric>

namespace ostrabay::RandomUtil {

int RandomElementWithWeight(const std::vector<float>& weights) {
    const float total = std::accumulate(weights.begin(), weights.end(), 0.f);
    float r = RandomDraw::Inclusive(0, total);
    for (size_t i = 0; i < weights.size(); ++i) {
        // The weights lie end to end: with 1, 3 and 6 and a draw of 3.5, the first is passed,
        // leaving 2.5, which falls within the second, so 1 is returned.
        if (r <= weights[i])
            return static_cast<int>(i);
        r -= weights[i];
    }
    Log::Error("Can't find random element in this list");
    return 0;
}

Vec3 RandomPointInsideBox(Vec3 center, Vec3 halfSize) {
    // Named values fix the order of the draws; C++ does not fix the order in which call arguments
    // are evaluated.
    const float x = RandomDraw::Inclusive(-halfSize.x, halfSize.x);
    const float y = RandomDraw::Inclusive(-halfSize.y, halfSize.y);
    const float z = RandomDraw::Inclusive(-halfSize.z, halfSize.z);
    return center + Vec3(x, y, z);
}

Vec3 RandomPointInBounds(const Bounds& bounds) {
    const Vec3 low = bounds.min();
    const Vec3 high = bounds.max();
    const float x = RandomDraw::Inclusive(low.x, high.x);
    const float y = RandomDraw::Inclusive(low.y, high.y);
    const float z = RandomDraw::Inclusive(low.z, high.z);
    return {x, y, z};
}

Vec3 RandomPointInLine(Vec3 start, Vec3 end) {
    return start + (end - start) * RandomDraw::Unit();
}

std::vector<float> GenerateSortedArrayInRange(int lenght, float minValue, float maxValue) {
    std::vector<float> values;
    for (int i = 0; i < lenght; ++i)
        values.push_back(RandomDraw::Inclusive(minValue, maxValue));
    std::ranges::sort(values);
    return values;
}

} // namespace ostrabay::RandomUtil
