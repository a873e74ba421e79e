// Points of Bézier curves, and the counting of arrangements and choices in 64-bit integers.
#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <span>

namespace ostrabay::PermutationsAndCombinations {

// n (n-1) ... (n-r+1); 1 when r <= 0.
int64_t nPr(int n, int r);
int64_t nCr(int n, int r);
// 1 below 2.
int64_t Factorial(int i);
// top! / divisor!; 1 when top <= divisor.
int64_t FactorialDivision(int topFactorial, int divisorFactorial);

} // namespace ostrabay::PermutationsAndCombinations

namespace ostrabay::BezierHelper {

// The zero vector for no control points.
Vec3 CalCurveAt(std::span<const Vec3> points, float t);

} // namespace ostrabay::BezierHelper
