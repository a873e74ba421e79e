// The one skeleton that every figure shares: rigid parts on named bones, which are plain nodes.
//
// A figure faces +z and stands on y = 0. In the rest pose every bone is unturned, the arms hang and the legs stand
// straight; a part drawn in a bone's space hangs down from a limb's origin and rises up from the hips, chest and head.
// docs/animation.md lists the bones with their places.
#pragma once

#include "engine/core/Math.h"

#include <array>
#include <optional>
#include <string_view>

namespace ostrabay {

class Node;

class Rig {
public:
    struct Bone {
        std::string_view name;
        int parent; // an earlier bone, or -1 for the figure's own node
        Vec3 rest;  // metres from the parent, which is unturned in the rest pose
    };

    static constexpr int BoneCount = 15;

    static const std::array<Bone, BoneCount>& bones();
    static std::optional<int> IndexOf(std::string_view name);

    // Finds the bones under `figure` and makes those that it lacks, in their rest pose.
    static std::array<Node*, BoneCount> Build(Node& figure);
};

} // namespace ostrabay
