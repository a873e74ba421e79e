// Setting the layer of a whole hierarchy, and walking it without recursion.
#pragma once

namespace ostrabay {
class Node;
}

namespace ostrabay::SceneObjectExtensions {

// The node and every descendant, inactive ones included.
void SetLayerRecursively(Node& node, int layer);
// Every descendant of `root`, parents before children; throws for a root without children.
void WalkHeirarchyAndSetLayer(Node& root, int layer);
// Moves `node` to its next sibling when there is one.
bool TryGetNextSibling(Node*& node);

} // namespace ostrabay::SceneObjectExtensions
