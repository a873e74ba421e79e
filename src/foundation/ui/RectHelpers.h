// Tests and setters for the rectangles of the canvas: inside, overlapping, visible from a canvas's camera; and one-line
// setters for size, position, scale, alpha, layer and activity. Corners go bottom-left, top-left, top-right,
// bottom-right, and a rect transform's rectangle is the one spanned by corners 0 and 2.
#pragma once

#include "engine/draw/Geometry2D.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace ostrabay {
class Canvas;
class Graphic;
class Image;
class RectTransform;
} // namespace ostrabay

namespace ostrabay::PelsoExtensions {

// Strictly between the two corners on x and y, in the world.
bool IsPositionInsideArea(const Node& target, const Node& topRight, const Node& bottomLeft);
// Every corner of the child within the parent, the maximum edges excluded.
bool IsRectTransformInside(const RectTransform& child, const RectTransform& parent);
// The share of the child's area inside the parent, from 0 to 100.
float GetOverlapPercent(const RectTransform& child, const RectTransform& parent);
// The zero rectangle when they are apart; one of zero width or height where they only touch.
Rect RectIntersection(const Rect& a, const Rect& b);

// A negative width or height leaves that axis as it is.
void SetSize(RectTransform& rect, float width, float height);
void SetWidth(RectTransform& rect, float width);
void SetWidth(Node& node, float width);
void SetPosition(Node& node, float posX);
void SetLocalScaleX(Node& node, float scaleX);
void SetLocalScaleX(Image& image, float scaleX);
void SetLocalScaleY(Node& node, float scaleY);
// Lays `left` out as the left half of `parent`, and `right` as its right half.
void GetUpdatePositionLeft(RectTransform& left, const RectTransform& parent);
void GetUpdatePositionRight(RectTransform& right, const RectTransform& parent);
// Moves the node there and switches it off and on, so that its effects start again.
void SetPositionAndActiveFx(Node& node, Vec3 position);
// Nothing for a missing or destroyed component.
void SetActive(Component* component, bool active);
void SetActive(const std::vector<Node*>& nodes, bool isActive);
// A stretched rect under `parent`, on `layer`, at the parent's world x and y.
Node& CreateRect(const std::string& name, Node& parent, int layer);

template <class T>
T& GetOrAddComponent(Node& node) {
    return node.GetOrAddComponent<T>();
}

} // namespace ostrabay::PelsoExtensions

namespace ostrabay::NovikExtensions {

// Keeps red, green and blue.
void NVSetAlpha(Graphic& graphic, float newAlpha);
// The node and every descendant, switched off ones included.
void NVSetLayerRecursive(Node& node, int layer);
// Places the node in the world and then puts it under `parent`, keeping that place.
void NVSetup(Node& node, Vec3 position, Quat rotation, Node* parent);
// Lays the rect's subtree out now.
void NVForceBuildLayout(RectTransform& rect);

} // namespace ostrabay::NovikExtensions

namespace ostrabay::RectTransformExtension {

// How many corners lie on the screen, through the canvas's camera. Without a canvas the world's x and y are taken
// as pixels, and each corner is logged.
int CountCornersVisibleFrom(const RectTransform& rect, const Canvas* camera);
bool IsFullyVisibleFrom(const RectTransform& rect, const Canvas* camera);
bool IsVisibleFrom(const RectTransform& rect, const Canvas* camera);
// Where the rectangle's centre lies on the screen, from 0 to 1 on each axis.
Vec2 GetViewport(const RectTransform& rect, const Canvas* camera);
bool IsTooCloseToTheRight(const RectTransform& rect, const Canvas* camera);

} // namespace ostrabay::RectTransformExtension
