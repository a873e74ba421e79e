/*
 * Keeps one shared table of layer names and, for each layer, a mask of the layers it meets.
 * Switching a pair writes both layers' masks, so a lookup from either side gives the same answer.
 * A version number goes up with each switch, so a reader can compare it with the one it last saw.
 */
#include "engine/physics/Layers.h"

#include "engine/core/Shared.h"

#include <array>
#include <stdexcept>

namespace ostrabay {

namespace {

struct LayerTable {
    LayerTable() {
        names[0] = "Default";
        masks.fill(Layers::All);
    }

    std::array<std::string, Layers::Count> names;
    std::array<LayerMask, Layers::Count> masks;
    uint32_t version = 0;
};

int Checked(int layer) {
    if (layer < 0 || layer >= Layers::Count)
        throw std::out_of_range("layer " + std::to_string(layer) + " is not within 0 to 31");
    return layer;
}

} // namespace

void Layers::SetName(int layer, std::string name) {
    Shared<LayerTable>().names[Checked(layer)] = std::move(name);
}

int Layers::NameToLayer(std::string_view name) {
    const auto& names = Shared<LayerTable>().names;
    // Unnamed layers hold empty strings, so an empty name must not match one of them. If two
    // layers share a name, the lower number wins.
    for (int layer = 0; layer < Count; ++layer)
        if (!name.empty() && names[layer] == name)
            return layer;
    return -1;
}

const std::string& Layers::LayerToName(int layer) {
    return Shared<LayerTable>().names[Checked(layer)];
}

LayerMask Layers::GetMask(std::initializer_list<std::string_view> names) {
    LayerMask mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        if (layer < 0)
            throw std::invalid_argument("no layer is named \"" + std::string(name) + "\"");
        mask |= ToMask(layer);
    }
    return mask;
}

void Layers::IgnoreCollision(int a, int b, bool ignore) {
    auto& masks = Shared<LayerTable>().masks;
    ++Shared<LayerTable>().version;
    Checked(a);
    Checked(b);
    if (ignore) {
        // Ignoring layers 3 and 5 clears bit 5 in the mask of 3 and bit 3 in the mask of 5.
        masks[a] &= ~ToMask(b);
        masks[b] &= ~ToMask(a);
    } else {
        masks[a] |= ToMask(b);
        masks[b] |= ToMask(a);
    }
}

bool Layers::Collide(int a, int b) {
    // One side is enough to read, because the two masks change together.
    return (CollisionMask(a) & ToMask(b)) != 0;
}

uint32_t Layers::collisionVersion() {
    return Shared<LayerTable>().version;
}

LayerMask Layers::CollisionMask(int layer) {
    return Shared<LayerTable>().masks[Checked(layer)];
}

} // namespace ostrabay
