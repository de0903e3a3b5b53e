/*
 * Moves one step through the build order by turning a type into its index, adding the step and
 * clamping the result.
 */
#include "game/saber/PartTypeExtensions.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/saber/CurrentPartsConstants.h"

namespace Orvo::Game::Saber {

PartType PartTypeExtensions::NextType(PartType partType) {
    return Step(partType, 1);
}

PartType PartTypeExtensions::PreviousType(PartType partType) {
    return Step(partType, -1);
}

PartType PartTypeExtensions::Step(PartType partType, int step) {
    const auto& order = CurrentPartsConstants().BuildOrder();
    if (order.empty()) {
        engine::Debug::LogError("PartTypeExtensions: the parts library's buildOrder is empty");
        return partType;
    }
    auto found = std::find(order.begin(), order.end(), partType);
    // A missing type counts as index -1: a step forward gives 0, and a step back gives -2, which
    // the clamp raises to 0.
    int index = found == order.end() ? -1 : static_cast<int>(found - order.begin());
    return ReturnClampedIndex(order, index + step);
}

PartType PartTypeExtensions::ReturnClampedIndex(const std::vector<PartType>& buildOrder,
                                                int partIndex) {
    // With three entries, index 3 becomes 2 and -1 becomes 0. The list must not be empty, or the
    // upper bound would be -1.
    return buildOrder[std::clamp(partIndex, 0, static_cast<int>(buildOrder.size()) - 1)];
}

}  // namespace Orvo::Game::Saber
