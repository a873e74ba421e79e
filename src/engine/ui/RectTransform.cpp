/*
 * Works out a node's local position and rectangle from its anchors, pivot, anchored position and
 * size delta. The setters store their fields and end in Changed, which places the node and, unless
 * it only moved, its descendants too, and then marks the layout dirty. No final size is stored:
 * size() asks for the parent's rectangle, which asks for its own parent's, up to a node whose
 * parent has no RectTransform. SetAttribute only fills in values and leaves the placing to the
 * Apply in OnBuilt.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Strings.h"
#include "engine/core/TypeInfo.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Layout.h"

#include <stdexcept>

#include <fmt/format.h>

namespace ostrabay {
namespace {

struct AnchorPreset {
    std::string_view name;
    Vec2 min;
    Vec2 max;
    Vec2 pivot;
};

// Points keep their pivot at the anchor; stretches span the parent along one axis or both.
constexpr AnchorPreset AnchorPresets[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}},
    {"top", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}},
    {"left", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}},
    {"topLeft", {0, 1}, {0, 1}, {0, 1}},
    {"topRight", {1, 1}, {1, 1}, {1, 1}},
    {"bottomLeft", {0, 0}, {0, 0}, {0, 0}},
    {"bottomRight", {1, 0}, {1, 0}, {1, 0}},
    {"fill", {0, 0}, {1, 1}, {0.5f, 0.5f}},
    {"topStretch", {0, 1}, {1, 1}, {0.5f, 1}},
    {"bottomStretch", {0, 0}, {1, 0}, {0.5f, 0}},
    {"middleStretch", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}},
    {"leftStretch", {0, 0}, {0, 1}, {0, 0.5f}},
    {"rightStretch", {1, 0}, {1, 1}, {1, 0.5f}},
    {"centerStretch", {0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}},
};

Vec2 ParseVec2(std::string_view name, std::string_view value) {
    // A single number fills both axes: "40" gives (40, 40).
    if (const std::optional<float> both = ParseText<float>(value))
        return Vec2(*both);
    if (const std::optional<Vec2> vector = ParseText<Vec2>(value))
        return *vector;
    throw std::invalid_argument(fmt::format("{}=\"{}\" is not two numbers", name, value));
}

} // namespace

REGISTER_COMPONENT(RectTransform);

std::optional<Vec2> RectTransform::AnchorPivot(std::string_view anchor) {
    const auto* preset = std::ranges::find(AnchorPresets, anchor, &AnchorPreset::name);
    return preset == std::end(AnchorPresets) ? std::nullopt : std::optional<Vec2>(preset->pivot);
}

void RectTransform::SetAnchorMin(Vec2 anchor) {
    _anchorMin = anchor;
    Changed(true);
}

void RectTransform::SetAnchorMax(Vec2 anchor) {
    _anchorMax = anchor;
    Changed(true);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    Changed(true);
}

void RectTransform::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    Changed(true);
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    _anchoredPosition = position;
    Changed(false);
}

void RectTransform::SetSizeDelta(Vec2 delta) {
    // The same delta again neither walks the descendants nor marks the layout dirty anew.
    if (delta == _sizeDelta)
        return;
    _sizeDelta = delta;
    Changed(true);
}

void RectTransform::SetSize(Vec2 size) {
    // The inverse of size(): under a parent 400 wide with anchors at 0 and 1, a width of 300 needs
    // a delta of -100. Where the anchors meet, the delta is the size itself.
    SetSizeDelta(size - ParentRectOf(node()).size() * (_anchorMax - _anchorMin));
}

Vec2 RectTransform::size() const {
    return ParentRectOf(node()).size() * (_anchorMax - _anchorMin) + _sizeDelta;
}

Rect RectTransform::rect() const {
    const Vec2 extent = size();
    // A size of 200 by 100 with the pivot (0.5, 1) runs from -100 to 100 in x and from -100 to 0
    // in y.
    return {-_pivot.x * extent.x, -_pivot.y * extent.y, extent.x, extent.y};
}

std::array<Vec3, 4> RectTransform::worldCorners() const {
    const Rect local = rect();
    const Node& self = node();
    return {self.TransformPoint(Vec3(local.min(), 0)), self.TransformPoint(Vec3(local.x, local.max().y, 0)),
            self.TransformPoint(Vec3(local.max(), 0)), self.TransformPoint(Vec3(local.max().x, local.y, 0))};
}

Vec3 RectTransform::worldBottomCentre() const {
    const std::array<Vec3, 4> corners = worldCorners();
    // Averaged after the transform, so a turned node gives the middle of its own lower edge, not
    // of an upright box.
    return (corners[0] + corners[3]) * 0.5f;
}

Affine2 RectTransform::worldAffine() const {
    const Mat4& matrix = node().worldMatrix();
    return {Vec2(matrix[0]), Vec2(matrix[1]), Vec2(matrix[3])};
}

Rect RectTransform::ParentRectOf(const Node& node) {
    const RectTransform* parent = node.parent() ? node.parent()->GetComponent<RectTransform>() : nullptr;
    return parent ? parent->rect() : Rect{};
}

bool RectTransform::SetAttribute(std::string_view name, std::string_view value) {
    if (name == "position") {
        // A third number lifts the node off the canvas's plane.
        if (const std::optional<Vec3> position = ParseText<Vec3>(value);
            position && Strings::Words(value, " ,").size() == 3) {
            // The node is written to here only for its z: Apply later replaces x and y and keeps
            // z.
            _anchoredPosition = Vec2(*position);
            node().SetLocalPosition(*position);
        } else {
            _anchoredPosition = ParseVec2(name, value);
        }
    } else if (name == "size") {
        _sizeDelta = ParseVec2(name, value);
    } else if (name == "anchor") {
        // The order of attributes matters: a stretched axis has its size delta zeroed here, so a
        // size given before the anchor is lost on that axis, while one given after it stays.
        const auto* preset = std::ranges::find(AnchorPresets, value, &AnchorPreset::name);
        if (preset == std::end(AnchorPresets))
            throw std::invalid_argument(fmt::format("unknown anchor {}", value));
        _anchorMin = preset->min;
        _anchorMax = preset->max;
        _pivot = preset->pivot;
        // A stretched axis starts out as large as its parent.
        for (int axis = 0; axis < 2; ++axis)
            if (preset->min[axis] != preset->max[axis])
                _sizeDelta[axis] = 0;
    } else {
        return false;
    }
    return true;
}

void RectTransform::Changed(bool resized) {
    // Children hang from this rectangle's edges, which a move alone leaves where they are against it.
    Apply(resized);
    if (resized)
        Layout::MarkDirty(node());
}

void RectTransform::Apply(bool withChildren) {
    Node& self = node();
    const Rect parent = ParentRectOf(self);
    // Anchors apart are reduced to one point by the pivot: 0 and 1 with a pivot of 0.5 give 0.5,
    // the middle of the parent.
    const Vec2 anchor = _anchorMin + (_anchorMax - _anchorMin) * _pivot;
    const Vec2 position = parent.At(anchor) + _anchoredPosition;
    const Vec3 current = self.localPosition();
    if (Vec2(current) != position)
        self.SetLocalPosition(Vec3(position, current.z));
    if (!withChildren)
        return;
    // The children's anchors are measured against this rectangle, so each is placed again, with
    // its own children in turn. The walk ends at a child without a RectTransform, since the nodes
    // under it are laid in an empty rectangle that no change here affects.
    for (const auto& child : self.children())
        if (RectTransform* rect = child->GetComponent<RectTransform>())
            rect->Apply();
}

} // namespace ostrabay
