/*
 * Turns a clip's markup into per-bone curves and reads poses back out of them. Load fetches the
 * markup and passes it to Read, which checks it strictly and has ReadCurve parse each bone's keys;
 * Sample then evaluates the curves through At. The checks made while reading are what the sampling
 * relies on: keys rise strictly in time, and a curve that is present has at least one key.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/core/Markup.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace ostrabay {
namespace {

struct NamedEase {
    std::string_view name;
    Ease ease;
};

// The same words as a puppet's keys. `step` holds the last value until the key.
constexpr NamedEase Eases[] = {
    {"smooth", Ease::InOutSine}, {"linear", Ease::Linear}, {"in", Ease::InQuad},
    {"out", Ease::OutQuad},      {"back", Ease::OutBack},  {"step", Ease::Linear},
};

// The two overloads let At serve turns and shifts with the same code.
Quat Blend(const Quat& from, const Quat& to, float t) {
    return glm::slerp(from, to, t);
}

// Unclamped because an ease such as OutBack goes past 1 before it settles, and clamping would
// flatten the overshoot.
Vec3 Blend(const Vec3& from, const Vec3& to, float t) {
    return Math::LerpUnclamped(from, to, t);
}

} // namespace

AnimationClip AnimationClip::Load(const std::string& key) {
    return Read(Markup::Load(key + ".xml"), key);
}

AnimationClip AnimationClip::Read(const Markup& root, std::string key) {
    if (root.tag != "clip")
        root.Fail("expected <clip>, not <" + root.tag + ">");
    root.AllowOnly({"length", "loop"});
    AnimationClip clip;
    clip.key = std::move(key);
    clip.length = root.Get<float>("length");
    clip.loops = root.Get<bool>("loop", false);
    // Written as a negation so that NaN is refused too. Animator takes remainders by the length
    // and subtracts it in a loop, which would not end with a length of 0.
    if (!(clip.length > 0))
        root.Fail("a clip's length must be above 0");

    std::array<bool, Rig::BoneCount> seen{};
    for (const Markup& child : root.children) {
        if (child.tag == "event") {
            child.AllowOnly({"time", "name"});
            Event event{child.Get<float>("time"), child.Get<std::string>("name")};
            if (event.time < 0 || event.time > clip.length)
                child.Fail("the event's time lies outside the clip");
            // Kept by time, those at the same time in the file's order.
            const auto after = std::ranges::upper_bound(clip.events, event.time, {}, &Event::time);
            // The upper bound is the first event later than this one: with events at 0.2 and 0.5,
            // another at 0.5 goes after both. Animator runs events in this order.
            clip.events.insert(after, std::move(event));
        } else if (child.tag == "bone") {
            child.AllowOnly({"name", "rotate", "move"});
            const auto name = child.Get<std::string>("name");
            const std::optional<int> bone = Rig::IndexOf(name);
            if (!bone)
                child.Fail("the rig has no bone " + name);
            // Marks the bone and tests the old mark in one go, so a second element for it fails
            // instead of replacing the first one's curves.
            if (std::exchange(seen[static_cast<size_t>(*bone)], true))
                child.Fail("the bone " + name + " has keys already");
            clip._rotations[static_cast<size_t>(*bone)] = ReadCurve<Quat>(child, "rotate", clip.length);
            clip._offsets[static_cast<size_t>(*bone)] = ReadCurve<Vec3>(child, "move", clip.length);
        } else {
            child.Fail("unknown element <" + child.tag + "> in a clip");
        }
    }
    return clip;
}

// "TIME: X Y Z [EASE], ...": degrees about x, y and z (turned z first, then x, then y), or metres from the rest place.
template <class T>
AnimationClip::Curve<T> AnimationClip::ReadCurve(const Markup& element, std::string_view attribute, float length) {
    Curve<T> curve;
    const std::string* text = element.Find(attribute);
    // A missing attribute is fine and gives an empty curve, which Sample treats as no motion. An
    // attribute that is there but empty fails further down.
    if (!text)
        return curve;
    std::istringstream keys(*text);
    for (std::string word; std::getline(keys, word, ',');) {
        // Built before the colon is replaced, so the message quotes the key as it was written.
        const std::string problem = "'" + word + "' in " + std::string(attribute) + " is not TIME: X Y Z [EASE]";
        // With the colon gone, "0.5: 0 90 0 linear" reads as four numbers and a word parted by
        // blanks.
        std::ranges::replace(word, ':', ' ');
        std::istringstream fields(word);
        Key<T> key;
        Vec3 value{0};
        if (!(fields >> key.time >> value.x >> value.y >> value.z))
            element.Fail(problem);
        std::string ease = "smooth";
        // When nothing is left to read, the extraction fails and leaves "smooth" in place, which
        // is how the ease stays optional.
        fields >> ease;
        const auto named = std::ranges::find(Eases, ease, &NamedEase::name);
        // Refuses an unknown ease, and also anything left over after it.
        if (named == std::end(Eases) || !(fields >> std::ws).eof())
            element.Fail(problem);
        key.ease = named->ease;
        key.isStep = ease == "step";
        if constexpr (std::is_same_v<T, Quat>)
            key.value = Math::Euler(value);
        else
            key.value = value;
        // Equal times are refused as well, since At divides by the gap between neighbouring keys.
        if (key.time < 0 || key.time > length || (!curve.empty() && key.time <= curve.back().time))
            element.Fail("the keys of " + std::string(attribute) + " must rise in time within the clip");
        curve.push_back(key);
    }
    if (curve.empty())
        element.Fail(std::string(attribute) + " has no keys");
    return curve;
}

template <class T>
T AnimationClip::At(const Curve<T>& curve, float time) {
    // Curves hold a handful of keys, so a walk beats a search.
    size_t next = 0;
    // Stops at the first key later than `time`, so a time exactly on a key counts as having
    // reached it.
    while (next < curve.size() && curve[next].time <= time)
        ++next;
    // Before the first key its value holds, and after the last key that one's does; nothing is
    // extrapolated. The curve must not be empty, which Sample checks.
    if (next == 0)
        return curve.front().value;
    if (next == curve.size())
        return curve.back().value;
    const Key<T>& last = curve[next - 1];
    const Key<T>& key = curve[next];
    if (key.isStep)
        return last.value;
    // The ease belongs to the key being approached, not to the one left behind. Between keys at
    // 0.5 and 1.5, time 1 gives 0.5 to the ease.
    return Blend(last.value, key.value, Eased(key.ease, (time - last.time) / (key.time - last.time)));
}

void AnimationClip::Sample(float time, Pose& pose) const {
    // Writes each entry, so the caller may pass a pose that holds nothing yet.
    for (size_t bone = 0; bone < Rig::BoneCount; ++bone) {
        pose[bone].rotation = _rotations[bone].empty() ? Quat() : At(_rotations[bone], time);
        pose[bone].offset = _offsets[bone].empty() ? Vec3(0) : At(_offsets[bone], time);
    }
}

} // namespace ostrabay
