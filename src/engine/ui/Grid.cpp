/*
 * Lays children out in equal cells, filling a row before starting the next. PreferredSize and
 * Arrange count columns and rows by the same formulas, so a change to one must be made in the
 * other, or the size asked for no longer matches the block placed.
 */
#include "engine/ui/Grid.h"

#include "engine/core/TypeInfo.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <stdexcept>

namespace ostrabay {

REGISTER_COMPONENT(Grid);

void Grid::SetCellSize(Vec2 size) {
    _cellSize = size;
    Layout::MarkDirty(node());
}

void Grid::SetSpacing(Vec2 spacing) {
    _spacing = spacing;
    Layout::MarkDirty(node());
}

void Grid::SetColumns(int columns) {
    _columns = columns;
    Layout::MarkDirty(node());
}

bool Grid::SetAttribute(std::string_view name, std::string_view value) {
    if (name != "gap")
        return LayoutGroup::SetAttribute(name, value);
    const std::optional<Vec2> gap = ParseText<Vec2>(value);
    if (!gap)
        throw std::invalid_argument("gap takes one number, or one for each axis");
    _spacing = *gap;
    return true;
}

int Grid::ColumnsFor(float width, size_t count) const {
    if (_columns > 0)
        return _columns;
    // n cells need only n - 1 gaps, so one gap is added to the width before dividing: cells of 100
    // with gaps of 10 in a width of 320 give 330 / 110 = 3. The clamp keeps at least one column,
    // as the callers divide by the result.
    const int fitting = static_cast<int>(std::floor((width + _spacing.x) / (_cellSize.x + _spacing.x)));
    return std::clamp(fitting, 1, std::max(1, static_cast<int>(count)));
}

Vec2 Grid::PreferredSize(std::optional<float> width) const {
    const size_t count = LaidOutChildren().size();
    if (count == 0)
        return paddingSize();
    const float room = (width ? *width : node().RequireComponent<RectTransform>().size().x) - paddingSize().x;
    // Capped at the number of children, so three children in a grid of five columns measure three
    // cells wide.
    const int columns = std::min(ColumnsFor(room, count), static_cast<int>(count));
    // Rounds up, so a partly filled row counts: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
    const int rows = static_cast<int>((count + columns - 1) / columns);
    return paddingSize() +
           Vec2(columns * _cellSize.x + (columns - 1) * _spacing.x, rows * _cellSize.y + (rows - 1) * _spacing.y);
}

void Grid::Arrange() {
    const std::vector<RectTransform*> children = LaidOutChildren();
    if (children.empty())
        return;
    const Rect inner = InnerRect();
    const int columns = std::min(ColumnsFor(inner.width, children.size()), static_cast<int>(children.size()));
    const int rows = static_cast<int>((children.size() + columns - 1) / columns);
    const Vec2 block(columns * _cellSize.x + (columns - 1) * _spacing.x, rows * _cellSize.y + (rows - 1) * _spacing.y);
    const Vec2 align = FractionOf(alignment());
    // The room left over is shared out by the alignment. Rows count downwards, so y is flipped: a
    // fraction of 1 adds nothing and keeps the block at the top.
    const Vec2 start = Vec2(padding().x, padding().y) + (inner.size() - block) * Vec2(align.x, 1 - align.y);
    for (size_t i = 0; i < children.size(); ++i) {
        const Vec2 cell(static_cast<float>(i % columns), static_cast<float>(i / columns));
        Place(*children[i], start + cell * (_cellSize + _spacing), _cellSize);
    }
}

} // namespace ostrabay
