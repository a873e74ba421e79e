/*
 * Turns the text of a keyed curve into a list of keyframes and works out the value at a given
 * time. The constructor splits the text at white space, ReadKeyframe parses each word, and At
 * blends between the two keys around the time. A key's ease shapes the stretch that leads up to
 * it, so the ease of the first key has no effect.
 */
#include "engine/puppet/PuppetClip.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace ostrabay {
namespace {

constexpr float Overshoot = 1.70158f;

struct NamedEase {
    std::string_view name;
    float (*ease)(float);
};

// Each takes the share of the way between two keys, from 0 to 1. "step" stays at 0, so the earlier
// value holds until the next key's time is reached. The first entry is the default.
constexpr NamedEase Eases[] = {
    {"smooth", [](float t) { return t * t * (3 - 2 * t); }},
    {"linear", [](float t) { return t; }},
    {"in", [](float t) { return t * t; }},
    {"out", [](float t) { return t * (2 - t); }},
    {"back", [](float t) { return 1 + (t - 1) * (t - 1) * ((Overshoot + 1) * (t - 1) + Overshoot); }},
    {"step", [](float) { return 0.0f; }},
};

} // namespace

PuppetCurve::PuppetCurve(std::string_view text) {
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;)
        _keyframes.push_back(ReadKeyframe(word));
    // Two keys may share a time, which makes the value jump there.
    if (_keyframes.empty() || !std::ranges::is_sorted(_keyframes, {}, &Keyframe::time))
        throw std::invalid_argument("expected keys in rising order of time");
}

PuppetCurve::Keyframe PuppetCurve::ReadKeyframe(std::string word) {
    const std::invalid_argument malformed("'" + word + "' is not TIME:VALUE or TIME:VALUE:EASE");
    std::ranges::replace(word, ':', ' ');
    std::istringstream fields(word);
    Keyframe keyframe;
    if (!(fields >> keyframe.time >> keyframe.value))
        throw malformed;

    // Without a third field the read fails before it touches `name`, so the default stays. The eof
    // test then refuses a fourth field, as in 0:1:in:x.
    std::string name(Eases[0].name);
    fields >> name;
    const auto ease = std::ranges::find(Eases, name, &NamedEase::name);
    if (ease == std::end(Eases) || !fields.eof())
        throw malformed;
    keyframe.ease = ease->ease;
    return keyframe;
}

float PuppetCurve::At(float time) const {
    const auto next = std::ranges::upper_bound(_keyframes, time, {}, &Keyframe::time);
    if (next == _keyframes.begin())
        return next->value;
    const Keyframe& last = *(next - 1);
    if (next == _keyframes.end())
        return last.value;
    // upper_bound gives last.time <= time < next->time, so the divisor is above 0 even where keys
    // share a time.
    return std::lerp(last.value, next->value, next->ease((time - last.time) / (next->time - last.time)));
}

} // namespace ostrabay
