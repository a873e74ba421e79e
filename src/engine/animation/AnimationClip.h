// A figure's keyed motion: turns and shifts of its bones over time, and named events. docs/animation.md describes the
// file.
#pragma once

#include "engine/animation/Rig.h"
#include "engine/tween/Ease.h"

#include <array>
#include <string>
#include <vector>

namespace ostrabay {

struct Markup;

// Where each bone stands, relative to its rest pose.
struct BonePose {
    Quat rotation;
    Vec3 offset{0};
};
using Pose = std::array<BonePose, Rig::BoneCount>;

class AnimationClip {
public:
    struct Event {
        float time = 0;
        std::string name;
    };

    // Reads content/KEY.xml, for Assets::Load<AnimationClip>. Throws ContentError if it is missing or broken.
    static AnimationClip Load(const std::string& key);
    static AnimationClip Read(const Markup& root, std::string key);

    // The pose at `time` seconds, which should lie within the clip.
    void Sample(float time, Pose& pose) const;

    std::string key;
    float length = 0;
    bool loops = false;
    std::vector<Event> events; // by time

private:
    template <class T>
    struct Key {
        float time = 0;
        T value;
        Ease ease = Ease::InOutSine;
        bool isStep = false;
    };
    template <class T>
    using Curve = std::vector<Key<T>>;

    template <class T>
    static T At(const Curve<T>& curve, float time);
    template <class T>
    static Curve<T> ReadCurve(const Markup& element, std::string_view attribute, float length);

    std::array<Curve<Quat>, Rig::BoneCount> _rotations;
    std::array<Curve<Vec3>, Rig::BoneCount> _offsets;
};

} // namespace ostrabay
