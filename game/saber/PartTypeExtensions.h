#pragma once

#include <vector>

#include "game/content/PartType.h"

namespace Orvo::Game::Saber {

// Walks of the parts library's build order (read at each call).
struct PartTypeExtensions {
    // The entry after (before) the first occurrence of `partType`, clamped to the list: the
    // last entry's next and the first entry's previous are themselves, and a type missing
    // from the list gives the first entry. An empty build order is a content fault: an error,
    // and the type itself.
    static PartType NextType(PartType partType);
    static PartType PreviousType(PartType partType);

private:
    static PartType Step(PartType partType, int step);
    static PartType ReturnClampedIndex(const std::vector<PartType>& buildOrder, int partIndex);
};

}  // namespace Orvo::Game::Saber
