#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/GridLayoutGroup.h"

namespace Orvo::UI {

// At start sizes the grid's cells so that `minX` columns and `minY` rows fill its rectangle
// exactly, padding and the gaps between cells taken off (values below 1 count as 1).
class CellSizeFitter : public engine::Behaviour {
public:
    void Start() override;

    engine::Ref<engine::GridLayoutGroup> layoutGroup;
    int minX = 1;
    int minY = 1;
};

}  // namespace Orvo::UI
