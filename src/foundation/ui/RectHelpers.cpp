/*
 * Offers small helpers that measure, resize, place and switch UI rects and nodes. The overlap and
 * containment tests work on world corners reduced to x and y, while the visibility tests turn
 * those corners into pixels and compare them with the shared screen's size. Most setters change
 * one component of a value and write the others back as they were read.
 */
#include "foundation/ui/RectHelpers.h"

#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "engine/host/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

#include <fmt/format.h>

namespace ostrabay {

namespace {

Rect WorldRect(const RectTransform& rect) {
    const std::array<Vec3, 4> corners = rect.worldCorners();
    // Corners 0 and 2 are taken as opposite ones, and z is dropped. The other two corners play no
    // part, so the result describes a rect that is not rotated.
    return Rect::FromCorners(Vec2(corners[0]), Vec2(corners[2]));
}

float Area(const Rect& rect) {
    return rect.width * rect.height;
}

} // namespace

namespace PelsoExtensions {

bool IsPositionInsideArea(const Node& target, const Node& topRight, const Node& bottomLeft) {
    const Vec3 point = target.position(), high = topRight.position(), low = bottomLeft.position();
    // The comparisons are strict, so a point exactly on an edge is outside. The two corner nodes
    // must really be the upper right and lower left ones, or nothing is ever inside.
    return low.x < point.x && point.x < high.x && low.y < point.y && point.y < high.y;
}

bool IsRectTransformInside(const RectTransform& child, const RectTransform& parent) {
    const Rect area = WorldRect(parent);
    for (const Vec3& corner : child.worldCorners())
        if (!area.Contains(Vec2(corner)))
            return false;
    return true;
}

float GetOverlapPercent(const RectTransform& child, const RectTransform& parent) {
    const Rect a = WorldRect(child), b = WorldRect(parent);
    const bool overlaps =
        b.min().y < a.max().y && b.min().x < a.max().x && a.min().x < b.max().x && a.min().y < b.max().y;
    // Rects that merely touch do not overlap. The area test also keeps an empty child from causing
    // a division by zero below.
    if (!overlaps || Area(a) <= 0)
        return 0;
    // The share is of the child, not of the parent. A child from (0, 0) to (4, 2) and a parent
    // from (3, 0) to (10, 10) share 1 by 2, which is 2 of 8, so the result is 25.
    return Area(RectIntersection(a, b)) / Area(a) * 100;
}

Rect RectIntersection(const Rect& a, const Rect& b) {
    const float x1 = std::max(a.min().x, b.min().x), x2 = std::min(a.max().x, b.max().x);
    const float y1 = std::max(a.min().y, b.min().y), y2 = std::min(a.max().y, b.max().y);
    // Rects that only touch pass this test and give a rect of zero width or height at the shared
    // edge.
    if (x2 < x1 || y2 < y1)
        return {};
    return {x1, y1, x2 - x1, y2 - y1};
}

void SetSize(RectTransform& rect, float width, float height) {
    const Vec2 size = rect.size();
    // A negative value keeps the current size on that axis: -1 and 50 on a 200 by 30 rect give 200
    // by 50.
    rect.SetSize({width < 0 ? size.x : width, height < 0 ? size.y : height});
}

void SetWidth(RectTransform& rect, float width) {
    // Has no keep rule like SetSize: a negative width is passed on as it is.
    rect.SetSize({width, rect.size().y});
}

void SetWidth(Node& node, float width) {
    SetWidth(node.RequireComponent<RectTransform>(), width);
}

void SetPosition(Node& node, float posX) {
    const Vec3 position = node.localPosition();
    node.SetLocalPosition({posX, position.y, position.z});
}

void SetLocalScaleX(Node& node, float scaleX) {
    const Vec3 scale = node.localScale();
    node.SetLocalScale({scaleX, scale.y, scale.z});
}

void SetLocalScaleX(Image& image, float scaleX) {
    SetLocalScaleX(image.node(), scaleX);
}

void SetLocalScaleY(Node& node, float scaleY) {
    const Vec3 scale = node.localScale();
    node.SetLocalScale({scale.x, scaleY, scale.z});
}

namespace {

void PlaceHalf(RectTransform& half, const RectTransform& parent, float side) {
    const Vec2 size = parent.size();
    half.SetSize({size.x / 2, size.y});
    // The side is -1 for left and 1 for right. In a parent 400 wide each half is 200 wide and sits
    // at -100 or 100, so with centred pivots the two meet in the middle.
    half.node().SetLocalPosition({side * size.x / 4, 0, 0});
    half.node().SetLocalScale(Vec3(1));
}

} // namespace

void GetUpdatePositionLeft(RectTransform& left, const RectTransform& parent) {
    PlaceHalf(left, parent, -1);
}

void GetUpdatePositionRight(RectTransform& right, const RectTransform& parent) {
    PlaceHalf(right, parent, 1);
}

void SetPositionAndActiveFx(Node& node, Vec3 position) {
    node.SetPosition(position);
    // Switching off and on again makes an effect that starts on enabling play anew, even if the
    // node was already active. The move comes first, so it starts at the new position.
    node.SetActive(false);
    node.SetActive(true);
}

void SetActive(Component* component, bool active) {
    // The Ref lets a null component be passed over without an error.
    if (const Ref<Component> live(component); live)
        live->node().SetActive(active);
}

void SetActive(const std::vector<Node*>& nodes, bool isActive) {
    for (Node* node : nodes)
        node->SetActive(isActive);
}

Node& CreateRect(const std::string& name, Node& parent, int layer) {
    Node& node = Node::Create(name, nullptr);
    node.SetLayer(layer);
    RectTransform& rect = node.AddComponent<RectTransform>();
    rect.SetAnchoredPosition(Vec2(parent.position()));
    rect.SetAnchors(Vec2(0), Vec2(1));
    rect.SetPivot(Vec2(0.5f));
    node.SetParent(&parent);
    // The anchors span the whole parent, so a size delta of zero makes the rect as large as the
    // parent, for example 300 by 200 in a parent of that size.
    rect.SetSizeDelta(Vec2(0));
    return node;
}

} // namespace PelsoExtensions

namespace NovikExtensions {

void NVSetAlpha(Graphic& graphic, float newAlpha) {
    graphic.SetColor(graphic.color().WithAlpha(newAlpha));
}

void NVSetLayerRecursive(Node& node, int layer) {
    node.ForEachInTree([layer](Node& each) { each.SetLayer(layer); });
}

void NVSetup(Node& node, Vec3 position, Quat rotation, Node* parent) {
    node.SetPosition(position);
    node.SetRotation(rotation);
    // Position and rotation are set in world space first, and this call preserves them, so the
    // parent's own transform does not shift the node.
    node.SetParentKeepingWorld(parent);
}

void NVForceBuildLayout(RectTransform& rect) {
    Layout::Rebuild(rect.node());
}

} // namespace NovikExtensions

namespace RectTransformExtension {

int CountCornersVisibleFrom(const RectTransform& rect, const Canvas* camera) {
    const Vec2 screen = Shared<Screen>().size();
    int visible = 0;
    for (const Vec3& corner : rect.worldCorners()) {
        if (!camera)
            Log::Info("{0} :: ({1}, {2}, {3})", rect.node().name(), fmt::format("{:.2f}", corner.x),
                      fmt::format("{:.2f}", corner.y), fmt::format("{:.2f}", corner.z));
        // Without a camera the world corner is taken as a pixel position already.
        const Vec2 pixel = camera ? camera->WorldToScreen(corner) : Vec2(corner);
        // The far edges are excluded: on a screen 1920 wide, x = 0 counts as visible and x = 1920
        // does not.
        if (pixel.x >= 0 && pixel.x < screen.x && pixel.y >= 0 && pixel.y < screen.y)
            ++visible;
    }
    return visible;
}

bool IsFullyVisibleFrom(const RectTransform& rect, const Canvas* camera) {
    // The active check comes first, so a hidden rect is neither measured nor logged.
    return rect.node().activeInHierarchy() && CountCornersVisibleFrom(rect, camera) == 4;
}

bool IsVisibleFrom(const RectTransform& rect, const Canvas* camera) {
    // One corner on the screen is enough; the area between the corners is not looked at.
    return rect.node().activeInHierarchy() && CountCornersVisibleFrom(rect, camera) > 0;
}

Vec2 GetViewport(const RectTransform& rect, const Canvas* camera) {
    const std::array<Vec3, 4> corners = rect.worldCorners();
    const Vec3 centre = (corners[0] + corners[2]) / 2.f;
    const Vec2 pixel = camera ? camera->WorldToScreen(centre) : Vec2(centre);
    // Gives the centre as a fraction of the screen, so pixel 960 of 1920 is 0.5. It is not
    // clamped: a centre off the screen gives values below 0 or above 1.
    return pixel / Shared<Screen>().size();
}

bool IsTooCloseToTheRight(const RectTransform& rect, const Canvas* camera) {
    // Judges the centre, not the right edge: on a screen 1000 pixels wide, it holds from pixel 900
    // on.
    return GetViewport(rect, camera).x >= 0.9f;
}

} // namespace RectTransformExtension

} // namespace ostrabay
