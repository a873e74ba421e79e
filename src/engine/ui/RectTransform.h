// Places a node of the canvas in the rectangle of its parent: anchors, pivot and size, in canvas units with y up.
#pragma once

#include "engine/draw/Geometry2D.h"
#include "engine/scene/Component.h"

#include <array>
#include <optional>
#include <string_view>

namespace ostrabay {

// The node's local position follows from these; its rotation and scale stay the node's own, negative scale included.
class RectTransform : public Component {
public:
    // Fractions of the parent's rectangle; apart, the rectangle stretches with the parent.
    Vec2 anchorMin() const { return _anchorMin; }
    Vec2 anchorMax() const { return _anchorMax; }
    // The point of this rectangle, as a fraction of it, that sits at the anchors and that it turns about.
    Vec2 pivot() const { return _pivot; }
    // From the anchors to the pivot.
    Vec2 anchoredPosition() const { return _anchoredPosition; }
    // How much larger the rectangle is than the space between its anchors.
    Vec2 sizeDelta() const { return _sizeDelta; }

    void SetAnchorMin(Vec2 anchor);
    void SetAnchorMax(Vec2 anchor);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 delta);
    // The pivot that `anchor="name"` gives, or none for a name that is no anchor.
    static std::optional<Vec2> AnchorPivot(std::string_view anchor);
    // Sets the size delta so that the rectangle has this size under its current anchors.
    void SetSize(Vec2 size);

    // In the node's own space: the pivot is at the origin.
    Rect rect() const;
    Vec2 size() const;
    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vec3, 4> worldCorners() const;
    // The middle of the lower edge: where a tip hangs from.
    Vec3 worldBottomCentre() const;
    // From the node's own units to the world's plane (x and y), for drawing and hit tests.
    Affine2 worldAffine() const;

    // The rectangle that children are laid in: the parent's, or an empty one at the origin for a root.
    static Rect ParentRectOf(const Node& node);

    // `position` is the anchored position (a third number is the node's z), `size` the size delta, and `anchor` one of
    // the names of `AnchorPreset` (it sets the anchors and the pivot together).
    bool SetAttribute(std::string_view name, std::string_view value) override;
    void OnBuilt() override { Apply(); }

protected:
    void OnParentChanged() override { Apply(); }

private:
    // Moves the node to where its fields put it, and its descendants after it.
    void Apply(bool withChildren = true);
    void Changed(bool resized);

    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _anchoredPosition{0, 0};
    Vec2 _sizeDelta{100, 100};

    FIELDS(RectTransform, _anchorMin, _anchorMax, _pivot, _anchoredPosition, _sizeDelta)
};

} // namespace ostrabay
