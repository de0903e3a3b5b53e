#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in cells of `cellSize`, `spacing` apart, filled from `startCorner` along
// `startAxis`. The number of columns (rows for a vertical start axis) comes from the
// constraint: a fixed column or row count, or as many cells as fit the inner width (height),
// at least one. The block of used cells is aligned by childAlignment. Cell sizes are applied.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;  // at least 1

    // Columns and rows the children take with the current rect.
    void CellCounts(int& columns, int& rows) const;
    Vector2 PreferredSize() const override;

protected:
    void Arrange() override;
};

}  // namespace engine
