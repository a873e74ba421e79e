/*
 * Maps a tween's progress to a point on the chosen curve, without keeping any state. Most families
 * are written as their "in" curve alone: the "out" form mirrors it as 1 - in(1 - t), and InOut
 * joins two half-size copies in the middle. Bounce is written the other way round, from its "out"
 * curve.
 */
#include "engine/tween/Ease.h"

#include "engine/core/Math.h"

#include <cmath>

namespace ostrabay {
namespace {

constexpr float Overshoot = 1.70158f;
constexpr float HalfPi = Math::Pi / 2;

// Four parabolas of the same steepness, each reaching 1 where it meets the next. As n is d
// squared, the first gets from 0 to 1 at t = 1 / d; the later ones dip to 0.75, 0.9375 and
// 0.984375.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d)
        return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InElastic(float t) {
    // The ends are answered directly because the formula gives about -0.0005 at 0.
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    return -std::pow(2.f, 10 * t - 10) * std::sin((10 * t - 10.75f) * (2 * Math::Pi / 3));
}

// Builds the second half of an in-out curve from its "in" half.
template <class In>
float InOut(float t, In in) {
    // For a square curve, t = 0.25 gives 0.25 / 2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875;
    // the halves meet at 0.5.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float InPower(float t, int power) {
    float result = 1;
    for (int i = 0; i < power; ++i)
        result *= t;
    return result;
}

float OutPower(float t, int power) {
    return 1 - InPower(1 - t, power);
}

} // namespace

float Eased(Ease ease, float t) {
    const auto in = [](int power) { return [power](float x) { return InPower(x, power); }; };
    // Negative until x passes about 0.63, which is the pull back before the start.
    const auto inBack = [](float x) { return x * x * ((Overshoot + 1) * x - Overshoot); };
    const auto inSine = [](float x) { return 1 - std::cos(x * HalfPi); };
    // The power alone would give about 0.001 at 0, so the start is pinned.
    const auto inExpo = [](float x) { return x <= 0 ? 0.f : std::pow(2.f, 10 * x - 10); };
    // The maximum keeps the root real if x lies slightly beyond 1.
    const auto inCirc = [](float x) { return 1 - std::sqrt(std::max(0.f, 1 - x * x)); };
    const auto inBounce = [](float x) { return 1 - OutBounce(1 - x); };
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return inSine(t);
    case Ease::OutSine: return std::sin(t * HalfPi);
    case Ease::InOutSine: return InOut(t, inSine);
    case Ease::InQuad: return InPower(t, 2);
    case Ease::OutQuad: return OutPower(t, 2);
    case Ease::InOutQuad: return InOut(t, in(2));
    case Ease::InCubic: return InPower(t, 3);
    case Ease::OutCubic: return OutPower(t, 3);
    case Ease::InOutCubic: return InOut(t, in(3));
    case Ease::InQuart: return InPower(t, 4);
    case Ease::OutQuart: return OutPower(t, 4);
    case Ease::InOutQuart: return InOut(t, in(4));
    case Ease::InQuint: return InPower(t, 5);
    case Ease::OutQuint: return OutPower(t, 5);
    case Ease::InOutQuint: return InOut(t, in(5));
    case Ease::InExpo: return inExpo(t);
    case Ease::OutExpo: return 1 - inExpo(1 - t);
    case Ease::InOutExpo: return InOut(t, inExpo);
    case Ease::InCirc: return inCirc(t);
    case Ease::OutCirc: return 1 - inCirc(1 - t);
    case Ease::InOutCirc: return InOut(t, inCirc);
    case Ease::InBack: return inBack(t);
    case Ease::OutBack: return 1 - inBack(1 - t);
    case Ease::InOutBack: return InOut(t, inBack);
    case Ease::InElastic: return InElastic(t);
    case Ease::OutElastic: return 1 - InElastic(1 - t);
    case Ease::InOutElastic: return InOut(t, InElastic);
    case Ease::InBounce: return inBounce(t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return InOut(t, inBounce);
    }
    // Reached only by a value outside the enum, which then runs linearly.
    return t;
}

} // namespace ostrabay
