// Finds what the driver names by window: "WINDOW/ID" or "WINDOW/ID[N]", the Nth visible node of that id (from 0) in
// that open window, and the screen point at its centre.
#pragma once

#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace ostrabay {

class Node;

namespace WindowPaths {

// Throws DriveError when there is no such window or node, or when the node is hidden or covered.
Vec2 PressPoint(const std::string& path);
// The open windows' nodes, bottom first.
std::vector<Node*> OpenWindows();
// The path that names the node, as `PressPoint` reads it.
std::string PathOf(Node& window, Node& node);
// Whether a press at the node's centre reaches the node.
bool IsPressable(Node& node);
Vec2 CentreOf(Node& node);

} // namespace WindowPaths
} // namespace ostrabay
