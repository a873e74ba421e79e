/*
 * Draws a figure of nested parts: a clip's curves give each part's pose at one moment, each pose
 * is combined with its parent's transform and tint, and the sprites are then drawn with the
 * results.
 */
#include "engine/puppet/Puppet.h"

#include "engine/core/Content.h"

namespace ostrabay {
namespace {

// Read from right to left: the pivot goes to the origin, the part is scaled and turned there, then
// moved back with its offset.
Affine2 TransformOf(const PartPose& pose, Vec2 pivot) {
    return Affine2::Translation(pivot + Vec2(pose.x, pose.y)) * Affine2::Rotation(pose.rotate) *
           Affine2::Scale(Vec2(pose.scaleX, pose.scaleY) * pose.scale) * Affine2::Translation(-pivot);
}

} // namespace

bool Puppet::Exists(std::string_view key) {
    return Content::Exists(std::string(key) + ".svg");
}

const PuppetClip* Puppet::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &PuppetClip::name);
    return found == clips.end() ? nullptr : &*found;
}

void Puppet::Draw(DrawList& list, const DrawState& state, const Rect& rect, const PuppetClip* clip, float time) const {
    std::vector<PartPose> poses;
    for (const Part& part : parts)
        poses.push_back({.alpha = part.alpha});
    if (clip) {
        // A track replaces the starting value of its channel; channels without a track keep
        // theirs.
        for (const PuppetClip::Track& track : clip->tracks)
            poses[track.part].*track.channel = track.curve.At(time);
    }

    // Parts are posed in the SVG's own space, so the outermost transform turns it the right way up.
    const float fit = std::min(rect.width / viewBox.width, rect.height / viewBox.height);
    std::vector<DrawState> states{state};
    states[0].transform = state.transform * Affine2::Translation(rect.center()) * Affine2::Scale({fit, -fit}) *
                          Affine2::Translation(-viewBox.center());
    // A parent must come before its children in the list, since its state is read here. Alpha
    // multiplies down the tree: 0.5 under 0.5 shows at 0.25.
    for (size_t index = 1; index < parts.size(); ++index) {
        DrawState posed = states[parts[index].parent];
        posed.transform = posed.transform * TransformOf(poses[index], parts[index].pivot);
        posed.tint.a *= std::clamp(poses[index].alpha, 0.0f, 1.0f);
        states.push_back(posed);
    }

    constexpr Rect TopRowFirst{0, 1, 1, -1};
    for (const Layer& layer : layers)
        list.AddSprite(states[layer.part], layer.sprite, layer.area, TopRowFirst);
}

} // namespace ostrabay
