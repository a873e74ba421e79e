/*
 * Holds the fixed table of bones and turns it into nodes under a figure. Build walks the table
 * once from top to bottom, reusing the nodes it finds by name and creating the others. A bone's
 * place in the table is also its index in Build's result and the number IndexOf gives, so
 * reordering the table changes all three together.
 */
#include "engine/animation/Rig.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <string>

namespace ostrabay {
namespace {

// A toy figure about 1.9 m tall, most of it head: hips at 0.8 m, the neck at 1.42 m, the head some 0.46 m high.
constexpr std::array<Rig::Bone, Rig::BoneCount> Bones{{
    {"Hips", -1, {0, 0.80f, 0}},
    {"Chest", 0, {0, 0.28f, 0}},
    {"Head", 1, {0, 0.34f, 0}},
    {"LeftUpperArm", 1, {-0.25f, 0.26f, 0}},
    {"LeftLowerArm", 3, {0, -0.26f, 0}},
    {"LeftHand", 4, {0, -0.24f, 0}},
    {"RightUpperArm", 1, {0.25f, 0.26f, 0}},
    {"RightLowerArm", 6, {0, -0.26f, 0}},
    {"RightHand", 7, {0, -0.24f, 0}},
    {"LeftUpperLeg", 0, {-0.12f, -0.04f, 0}},
    {"LeftLowerLeg", 9, {0, -0.37f, 0}},
    {"LeftFoot", 10, {0, -0.36f, 0}},
    {"RightUpperLeg", 0, {0.12f, -0.04f, 0}},
    {"RightLowerLeg", 12, {0, -0.37f, 0}},
    {"RightFoot", 13, {0, -0.36f, 0}},
}};

} // namespace

const std::array<Rig::Bone, Rig::BoneCount>& Rig::bones() {
    return Bones;
}

std::optional<int> Rig::IndexOf(std::string_view name) {
    const auto found = std::ranges::find(Bones, name, &Bone::name);
    return found == Bones.end() ? std::nullopt : std::optional(static_cast<int>(found - Bones.begin()));
}

std::array<Node*, Rig::BoneCount> Rig::Build(Node& figure) {
    std::array<Node*, BoneCount> made{};
    for (size_t i = 0; i < Bones.size(); ++i) {
        // Parents stand earlier in the table, so theirs is already made: LeftHand, entry 5, hangs
        // from entry 4, LeftLowerArm.
        Node& parent = Bones[i].parent < 0 ? figure : *made[static_cast<size_t>(Bones[i].parent)];
        made[i] = figure.FindDescendant(Bones[i].name);
        // A bone found anywhere below the figure keeps its present parent and position; only a new
        // one is put at its rest offset.
        if (!made[i]) {
            made[i] = &Node::Create(std::string(Bones[i].name), &parent);
            made[i]->SetLocalPosition(Bones[i].rest);
        }
    }
    return made;
}

} // namespace ostrabay
