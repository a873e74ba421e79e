// A puppet's named motion: keyed values for its parts, and events. docs/puppets.md describes the file.
#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace ostrabay {

// A part's departure from its rest pose, in the SVG's terms: y down, degrees clockwise.
struct PartPose {
    float x = 0;
    float y = 0;
    float rotate = 0;
    float scale = 1;
    float scaleX = 1;
    float scaleY = 1;
    float alpha = 1;
};

class PuppetCurve {
public:
    // Reads "TIME:VALUE[:EASE] ...". Throws std::invalid_argument.
    explicit PuppetCurve(std::string_view text);

    float At(float time) const;

private:
    struct Keyframe {
        float time = 0;
        float value = 0;
        float (*ease)(float) = nullptr;
    };

    static Keyframe ReadKeyframe(std::string word);

    std::vector<Keyframe> _keyframes;
};

struct PuppetEvent {
    std::string name;
    float time = 0;
};

struct PuppetClip {
    struct Track {
        size_t part = 0;
        float PartPose::* channel = nullptr;
        PuppetCurve curve;
    };

    std::string name;
    float duration = 0;
    std::vector<Track> tracks;
    std::vector<PuppetEvent> events; // by time
};

} // namespace ostrabay
