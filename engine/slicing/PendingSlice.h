#pragma once

#include "engine/core/Component.h"

namespace engine {

// Present on an object from the moment a cut of it is requested until that cut has finished
// (or been dropped). Several cuts under way share one marker.
class PendingSlice : public Component {
public:
    int count() const { return count_; }

private:
    friend class SliceScheduler;
    int count_ = 0;
};

}  // namespace engine
