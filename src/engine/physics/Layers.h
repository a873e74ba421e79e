// The names of the 32 node layers and which pairs of layers meet in the physics world.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace ostrabay {

// A set of layers, bit n standing for layer n.
using LayerMask = uint32_t;

class Layers {
public:
    static constexpr int Count = 32;
    static constexpr LayerMask All = ~LayerMask{0};

    // Layer 0 is "Default" from the start; the game names the others once at start-up.
    static void SetName(int layer, std::string name);
    // -1 for a name that no layer has.
    static int NameToLayer(std::string_view name);
    static const std::string& LayerToName(int layer);

    static LayerMask ToMask(int layer) { return LayerMask{1} << (layer & (Count - 1)); }
    // Throws for a name that no layer has.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);

    // Every pair meets until this says otherwise; it applies to bodies and triggers, not to casts.
    static void IgnoreCollision(int a, int b, bool ignore = true);
    static bool Collide(int a, int b);
    // The layers that meet `layer`.
    static LayerMask CollisionMask(int layer);
    // Changes whenever a pair is switched.
    static uint32_t collisionVersion();
};

} // namespace ostrabay
