/*
 * Evaluates a Bézier curve as a sum of its control points, each weighted by a binomial from the
 * counting functions above it.
 */
#include "foundation/geometry/BezierHelper.h"

#include <cmath>

namespace ostrabay::PermutationsAndCombinations {

int64_t nPr(int n, int r) {
    int64_t product = 1;
    for (int k = 0; k < r; ++k)
        product *= n - k;
    return product;
}

int64_t nCr(int n, int r) {
    // The division is exact: nCr(4, 2) is 12 / 2 = 6. Factorial fits 64 bits up to 20, which
    // limits a curve to 21 points.
    return nPr(n, r) / Factorial(r);
}

int64_t Factorial(int i) {
    int64_t product = 1;
    for (int k = 2; k <= i; ++k)
        product *= k;
    return product;
}

int64_t FactorialDivision(int topFactorial, int divisorFactorial) {
    int64_t product = 1;
    for (int k = divisorFactorial + 1; k <= topFactorial; ++k)
        product *= k;
    return product;
}

} // namespace ostrabay::PermutationsAndCombinations

namespace ostrabay::BezierHelper {

namespace {

// 0^0 is 1, as the curve's ends need.
float Power(float base, int exponent) {
    return exponent == 0 ? 1.f : std::pow(base, static_cast<float>(exponent));
}

} // namespace

Vec3 CalCurveAt(std::span<const Vec3> points, float t) {
    Vec3 sum(0);
    const int n = static_cast<int>(points.size()) - 1;
    for (int i = 0; i <= n; ++i) {
        const auto binomial = static_cast<float>(PermutationsAndCombinations::nCr(n, i));
        // With three points at t = 0.5 the weights are 0.25, 0.5 and 0.25.
        sum += points[static_cast<size_t>(i)] * (binomial * Power(1 - t, n - i) * Power(t, i));
    }
    return sum;
}

} // namespace ostrabay::BezierHelper
