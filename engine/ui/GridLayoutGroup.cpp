/*
 * Derives column and row counts from the constraint, the inner size and the number of active
 * children, then gives each child a cell by its index. CellCounts is the shared base:
 * PreferredSize turns its counts into a size, and Arrange uses both, so the aligned block and the
 * cell positions agree. With the Flexible constraint the counts follow the current rect, so
 * resizing the rect can change the preferred size.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ScratchVector.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Division rounded up for counts of 0 or more: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
int CeilDiv(int a, int b) {
    return b > 0 ? (a + b - 1) / b : 0;
}

// Cells of `cell` that fit in `length` with `gap` between them; at least one.
int Fit(float length, float cell, float gap) {
    // Keeps a zero or negative pitch out of the division below.
    if (cell + gap <= 0) return 1;
    // n cells need only n - 1 gaps, so one gap is added to the length: 320 with cells of 100 and a
    // gap of 10 gives 330.001 / 110, so 3. The 0.001 keeps float error from turning an exact fit
    // into one cell fewer.
    return std::max(1, static_cast<int>(std::floor((length + gap + 0.001f) / (cell + gap))));
}

}  // namespace

void GridLayoutGroup::CellCounts(int& columns, int& rows) const {
    ScratchVector<RectTransform*> children;
    Children(*children);
    int count = static_cast<int>(children->size());
    int fixed = std::max(constraintCount, 1);
    Vector2 inner = InnerSize();
    if (constraint == Constraint::FixedColumnCount) {
        columns = fixed;
        rows = CeilDiv(count, columns);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = fixed;
        columns = CeilDiv(count, rows);
    } else if (startAxis == Axis::Horizontal) {
        columns = Fit(inner.x, cellSize.x, spacing.x);
        rows = CeilDiv(count, columns);
    } else {
        rows = Fit(inner.y, cellSize.y, spacing.y);
        columns = CeilDiv(count, rows);
    }
    // Trims the block to the cells in use: 2 children where 5 columns fit take 2 columns, so
    // alignment works on what is filled. With children present both counts stay at least 1, which
    // the divisions in Arrange rely on.
    if (count > 0) {
        columns = std::min(columns, count);
        rows = std::min(rows, count);
    }
}

Vector2 GridLayoutGroup::PreferredSize() const {
    int columns = 0, rows = 0;
    CellCounts(columns, rows);
    auto span = [](int n, float cell, float gap) {
        return n > 0 ? static_cast<float>(n) * cell + static_cast<float>(n - 1) * gap : 0.0f;
    };
    return Vector2{span(columns, cellSize.x, spacing.x), span(rows, cellSize.y, spacing.y)} +
           padding.size();
}

void GridLayoutGroup::Arrange() {
    ScratchVector<RectTransform*> childList;
    std::vector<RectTransform*>& children = *childList;
    Children(children);
    if (children.empty()) return;
    int columns = 0, rows = 0;
    CellCounts(columns, rows);
    Vector2 inner = InnerSize();
    Vector2 block = PreferredSize() - padding.size();
    Vector2 share = AlignmentShare();
    Vector2 start = padding.topLeft();
    float startX = start.x + share.x * (inner.x - block.x);
    float startY = start.y + share.y * (inner.y - block.y);
    bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < static_cast<int>(children.size()); ++i) {
        int column = startAxis == Axis::Horizontal ? i % columns : i / rows;
        int row = startAxis == Axis::Horizontal ? i / columns : i % rows;
        // Mirrors the index inside the block: of 3 columns, column 0 becomes 2.
        if (fromRight) column = columns - 1 - column;
        if (fromBottom) row = rows - 1 - row;
        children[i]->SetInsetAndSizeFromParentEdge(
            RectTransform::Edge::Left,
            startX + static_cast<float>(column) * (cellSize.x + spacing.x), cellSize.x);
        children[i]->SetInsetAndSizeFromParentEdge(
            RectTransform::Edge::Top, startY + static_cast<float>(row) * (cellSize.y + spacing.y),
            cellSize.y);
    }
}

}  // namespace engine
