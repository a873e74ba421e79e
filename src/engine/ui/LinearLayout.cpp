/*
 * Sizes and places children in a line, with the same code for rows and columns: `_axis` indexes
 * the vectors, and `1 - _axis` is the direction across. `Measure` gives each child a size and a
 * share of spare room; `PreferredSize` adds the sizes up for the layout above, and `Arrange` fits
 * them to the inner rectangle and places them. With `_cells` set, equal cells replace the
 * children's own lengths.
 */
#include "engine/ui/LinearLayout.h"

#include "engine/core/TypeInfo.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"

#include <numeric>
#include <stdexcept>

namespace ostrabay {

REGISTER_COMPONENT(Row);
REGISTER_COMPONENT(Column);

void LinearLayout::SetSpacing(float spacing) {
    _spacing = spacing;
    Layout::MarkDirty(node());
}

bool LinearLayout::SetAttribute(std::string_view name, std::string_view value) {
    if (name != "gap")
        return LayoutGroup::SetAttribute(name, value);
    const std::optional<float> gap = ParseText<float>(value);
    if (!gap)
        throw std::invalid_argument("gap takes a number");
    _spacing = *gap;
    return true;
}

std::vector<LinearLayout::Item> LinearLayout::Measure(std::optional<float> crossRoom) const {
    const int cross = 1 - _axis;
    const bool controls[2] = {_controlWidth, _controlHeight};
    const bool expands[2] = {_expandWidth, _expandHeight};
    std::vector<Item> items;
    for (RectTransform* child : LaidOutChildren()) {
        const Vec2 present = child->size();
        // A column's children wrap their text at the width that they will be given.
        std::optional<float> width;
        // The width is settled before the height, as wrapped text grows taller when narrow. In a
        // room of 300, a text that would like 500 is measured at 300 and one that would like 200
        // at 200; with `_expandWidth` both are measured at 300.
        if (_axis == 1 && controls[0] && crossRoom)
            width = expands[0] ? *crossRoom : std::min(*crossRoom, Layout::PreferredSize(child->node()).x);
        Vec2 size = Layout::PreferredSize(child->node(), width);
        for (int axis = 0; axis < 2; ++axis)
            if (!controls[axis])
                size[axis] = present[axis];
        if (controls[cross] && crossRoom)
            size[cross] = expands[cross] ? *crossRoom : std::min(size[cross], *crossRoom);
        Vec2 flexible = Layout::FlexibleSize(child->node());
        // Expanding gives a child at least one share; a larger one of its own stands.
        if (expands[_axis])
            flexible[_axis] = std::max(flexible[_axis], 1.f);
        items.push_back({child, size, flexible});
    }
    return items;
}

Vec2 LinearLayout::PreferredSize(std::optional<float> width) const {
    const std::optional<float> inner =
        width ? std::optional<float>(std::max(0.f, *width - paddingSize().x)) : std::nullopt;
    // For a column the width is the room across its children. For a row that room is a height,
    // which is not known here.
    const std::vector<Item> items = Measure(_axis == 1 ? inner : std::nullopt);
    Vec2 size{0, 0};
    for (const Item& item : items) {
        size[_axis] = _cells > 0 ? std::max(size[_axis], item.size[_axis]) : size[_axis] + item.size[_axis];
        size[1 - _axis] = std::max(size[1 - _axis], item.size[1 - _axis]);
    }
    // Equal cells are as long as the longest child.
    const size_t count = _cells > 0 ? static_cast<size_t>(_cells) : items.size();
    // Three cells, a longest child of 80 and gaps of 10 want 3 * 80 + 2 * 10 = 260.
    if (_cells > 0)
        size[_axis] *= static_cast<float>(_cells);
    // The count is unsigned, so without this test an empty group would wrap around to a huge gap.
    if (count > 0)
        size[_axis] += _spacing * static_cast<float>(count - 1);
    return size + paddingSize();
}

void LinearLayout::Arrange() {
    const int cross = 1 - _axis;
    const bool controlsMain = _axis == 0 ? _controlWidth : _controlHeight;
    const Rect inner = InnerRect();
    std::vector<Item> items = Measure(inner.size()[cross]);
    if (items.empty())
        return;
    if (_cells > 0) {
        // A length of 320 with three cells and gaps of 10 gives (320 - 20) / 3 = 100 a cell.
        const float cell =
            (inner.size()[_axis] - _spacing * static_cast<float>(_cells - 1)) / static_cast<float>(_cells);
        for (Item& item : items)
            item.size[_axis] = std::max(cell, 0.f);
    }

    const float used = std::accumulate(items.begin(), items.end(), 0.f,
                                       [&](float sum, const Item& item) { return sum + item.size[_axis]; }) +
                       _spacing * static_cast<float>(items.size() - 1);
    float spare = inner.size()[_axis] - used;
    const float shares = std::accumulate(items.begin(), items.end(), 0.f,
                                         [&](float sum, const Item& item) { return sum + item.flexible[_axis]; });
    // A length of 300 with children of 100 and 50 and a gap of 10 leaves 140. Shares of 1 and 3
    // add 35 and 105, making 135 and 155, and nothing remains for the alignment to move.
    if (controlsMain && _cells == 0 && spare > 0 && shares > 0) {
        for (Item& item : items)
            item.size[_axis] += spare * item.flexible[_axis] / shares;
        spare = 0;
    }

    // Offsets run rightward and downward from the inner top left.
    const Vec2 align = FractionOf(alignment());
    const Vec2 leading{align.x, 1 - align.y};
    const Vec2 start{padding().x, padding().y};
    // Children too long for the group make `spare` negative; they then start at the padding and
    // run over the far end.
    float along = start[_axis] + std::max(spare, 0.f) * leading[_axis];
    for (const Item& item : items) {
        Vec2 offset;
        offset[_axis] = along;
        offset[cross] = start[cross] + (inner.size()[cross] - item.size[cross]) * leading[cross];
        Place(*item.rect, offset, item.size);
        along += item.size[_axis] + _spacing;
    }
}

} // namespace ostrabay
