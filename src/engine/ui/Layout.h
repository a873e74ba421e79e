// Sizes and places the children of rows, columns and grids, and fits nodes to their content.
//
// Changes mark the nearest layout root dirty, and dirty roots are laid out once, late in the frame. `Rebuild` lays a
// subtree out at once, for code that needs sizes before then.
#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace ostrabay {

class Node;

// A component that knows how large its node would like to be: a text, or a group from its children.
class LayoutProvider {
public:
    virtual ~LayoutProvider() = default;
    // With `width`, the height is for that width; without it, for the node's present width.
    virtual Vec2 PreferredSize(std::optional<float> width) const = 0;
};

namespace Layout {

void MarkDirty(Node& node);
void Rebuild(Node& root);
// Lays out every dirty root now.
void RebuildDirty();

// What a group uses for a child: a `LayoutElement`'s values first, then a provider's, then the present size.
Vec2 PreferredSize(const Node& node, std::optional<float> width = std::nullopt);
Vec2 FlexibleSize(const Node& node);
bool Ignores(const Node& node);

} // namespace Layout
} // namespace ostrabay
