/*
 * Walks a hierarchy depth first through child, sibling and parent links alone, so its depth costs
 * no stack.
 */
#include "foundation/lists/SceneObjectExtensions.h"

#include "engine/scene/Node.h"

#include <stdexcept>

namespace ostrabay::SceneObjectExtensions {

void SetLayerRecursively(Node& node, int layer) {
    node.SetLayer(layer);
    // The walk throws for a node without children, so a leaf must stop here.
    if (node.childCount() > 0)
        WalkHeirarchyAndSetLayer(node, layer);
}

void WalkHeirarchyAndSetLayer(Node& root, int layer) {
    if (root.childCount() == 0)
        throw std::invalid_argument("Root transform has no children");
    Node* current = &root.child(0);
    while (current != &root) {
        current->SetLayer(layer);
        if (current->childCount() > 0) {
            // The inner loop below tests for the root before looking for a sibling, so the walk
            // never strays into the root's own siblings.
            current = &current->child(0);
            continue;
        }
        // Up until a sibling follows, or the walk is back at the root.
        while (current != &root && !TryGetNextSibling(current))
            current = current->parent();
    }
}

bool TryGetNextSibling(Node*& node) {
    Node* parent = node->parent();
    if (!parent)
        return false;
    const int next = node->siblingIndex() + 1;
    if (next >= parent->childCount())
        return false;
    node = &parent->child(next);
    return true;
}

} // namespace ostrabay::SceneObjectExtensions
