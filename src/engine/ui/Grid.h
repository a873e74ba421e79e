// Children in cells of one size, row by row from the top left.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace ostrabay {

class Grid : public LayoutGroup {
public:
    Vec2 cellSize() const { return _cellSize; }
    void SetCellSize(Vec2 size);
    // 0 fits as many as the width holds.
    void SetColumns(int columns);
    Vec2 spacing() const { return _spacing; }
    void SetSpacing(Vec2 spacing);

    void Arrange() override;
    Vec2 PreferredSize(std::optional<float> width) const override;

    // `gap` is the spacing: one number for both axes, or two.
    bool SetAttribute(std::string_view name, std::string_view value) override;

private:
    int ColumnsFor(float width, size_t count) const;

    Vec2 _cellSize{100, 100};
    Vec2 _spacing{0, 0};
    int _columns = 0;

    FIELDS(Grid, _cellSize, _spacing, _columns)
};

} // namespace ostrabay
