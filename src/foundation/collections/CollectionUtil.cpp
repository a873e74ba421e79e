/*
 * Computes each evenly spaced value from its position, so rounding errors do not add up along the
 * array.
 */
#include "foundation/collections/CollectionUtil.h"

namespace ostrabay::CollectionUtil {

std::vector<float> GenerateEquallyDividedArrayInRange(int lenght, float minValue, float maxValue) {
    if (lenght == 1)
        return {minValue};
    std::vector<float> values;
    // Five values from 0 to 1 have four gaps: step 0.25.
    const float step = lenght > 1 ? (maxValue - minValue) / static_cast<float>(lenght - 1) : 0.f;
    for (int i = 0; i < lenght; ++i)
        values.push_back(step * static_cast<float>(i) + minValue);
    return values;
}

} // namespace ostrabay::CollectionUtil
