// A flat figure of moving parts and its clips, read from one SVG file. docs/puppets.md describes the file.
#pragma once

#include "engine/draw/DrawList.h"
#include "engine/puppet/PuppetClip.h"

namespace ostrabay {

class Puppet {
public:
    struct Part {
        std::string name;
        size_t parent = 0; // always an earlier part; part 0 is the whole figure, and stands still
        Vec2 pivot{0, 0};
        float alpha = 1;
    };
    // Shapes that follow one another in the file and move with the same part.
    struct Layer {
        size_t part = 0;
        Sprite sprite;
        Rect area; // in the SVG's space
    };

    // Reads content/KEY.svg, for Assets::Load<Puppet>. Throws ContentError if it is missing or broken.
    static Puppet Load(const std::string& key);
    static bool Exists(std::string_view key);

    const PuppetClip* FindClip(std::string_view name) const;
    // Fits the viewBox into `rect`, keeping its shape. Without a clip it is the rest pose.
    void Draw(DrawList& list, const DrawState& state, const Rect& rect, const PuppetClip* clip, float time) const;

    std::string key;
    Rect viewBox;
    std::vector<Part> parts;
    std::vector<Layer> layers;
    std::vector<PuppetClip> clips;
};

} // namespace ostrabay
