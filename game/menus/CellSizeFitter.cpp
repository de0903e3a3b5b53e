/*
 * Works out a grid layout's cell size once, at start, from its rectangle.
 */
#include "game/menus/CellSizeFitter.h"

#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace Orvo::UI {

namespace {

// A row of n cells has n - 1 gaps. Extent 340, padding 20, spacing 10 and 3 cells give (340 - 20 -
// 20) / 3 = 100. Cells must be at least 1, which the caller's std::max ensures.
float CellExtent(float extent, float paddingSum, float spacing, int cells) {
    return (extent - paddingSum - spacing * static_cast<float>(cells - 1)) /
           static_cast<float>(cells);
}

}  // namespace

void CellSizeFitter::Start() {
    if (!layoutGroup) layoutGroup = GetComponent<engine::GridLayoutGroup>();
    engine::GridLayoutGroup* grid = layoutGroup.Get();
    auto* rect = dynamic_cast<engine::RectTransform*>(&transform());
    if (!grid || !rect) return;
    engine::Rect area = rect->rect();
    engine::Vector2 padding = grid->padding.size();
    grid->cellSize = {CellExtent(area.width, padding.x, grid->spacing.x, std::max(minX, 1)),
                      CellExtent(area.height, padding.y, grid->spacing.y, std::max(minY, 1))};
}

}  // namespace Orvo::UI
