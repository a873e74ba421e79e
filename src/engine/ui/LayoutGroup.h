// The base of rows, columns and grids: a node that places its children inside its padding.
#pragma once

#include "engine/draw/Geometry2D.h"
#include "engine/scene/Component.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Layout.h"

#include <vector>

namespace ostrabay {

class RectTransform;

class LayoutGroup : public Component, public LayoutProvider {
public:
    // Left, top, right, bottom.
    Vec4 padding() const { return _padding; }
    Alignment alignment() const { return _alignment; }
    void SetPadding(Vec4 padding);
    void SetAlignment(Alignment alignment);

    // Sizes and places the children; `Layout` calls it, parents first.
    virtual void Arrange() = 0;

    // `padding` takes one number for all sides, two for the sides and the ends, or four.
    bool SetAttribute(std::string_view name, std::string_view value) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnChildrenChanged() override;

    // The children that take part, in order.
    std::vector<RectTransform*> LaidOutChildren() const;
    // The node's rectangle less the padding, in its own space.
    Rect InnerRect() const;
    Vec2 paddingSize() const { return {_padding.x + _padding.z, _padding.y + _padding.w}; }
    // Puts a child's top-left corner at `offset` from the node's top-left corner (y downward), at `size`.
    void Place(RectTransform& child, Vec2 offset, Vec2 size) const;

private:
    Vec4 _padding{0, 0, 0, 0};
    Alignment _alignment = Alignment::Center;

    FIELDS(LayoutGroup, _padding, _alignment)
};

} // namespace ostrabay
