// Rows and columns: children one after another along one axis, with gaps between them.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace ostrabay {

class LinearLayout : public LayoutGroup {
public:
    float spacing() const { return _spacing; }
    void SetSpacing(float spacing);

    void Arrange() override;
    Vec2 PreferredSize(std::optional<float> width) const override;

    // `gap` is the spacing.
    bool SetAttribute(std::string_view name, std::string_view value) override;

protected:
    // 0 for a row, 1 for a column.
    explicit LinearLayout(int axis) : _axis(axis) {}

private:
    struct Item {
        RectTransform* rect;
        Vec2 size;
        Vec2 flexible;
    };

    std::vector<Item> Measure(std::optional<float> crossRoom) const;

    int _axis;
    float _spacing = 0;
    // Whether the group sizes its children (to their preferred size) or only places them.
    bool _controlWidth = true;
    bool _controlHeight = true;
    // Whether children share out the spare room along the axis, and fill the group across it.
    bool _expandWidth = false;
    bool _expandHeight = false;
    // When above 0, the axis is cut into that many equal cells, one to a child, whatever the children's own sizes:
    // a row of three buttons of one width, or one button as wide as each of two in the row above it.
    int _cells = 0;

    FIELDS(LinearLayout, _spacing, _controlWidth, _controlHeight, _expandWidth, _expandHeight, _cells)
};

// Children from left to right.
class Row : public LinearLayout {
public:
    Row() : LinearLayout(0) {}
};

// Children from top to bottom.
class Column : public LinearLayout {
public:
    Column() : LinearLayout(1) {}
};

} // namespace ostrabay
