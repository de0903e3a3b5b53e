#pragma once

#include "engine/core/Component.h"

namespace engine {

// A component whose state the halves of a cut take over. When an object is cut, each half's
// copy of the component (made from the object's template) receives the original, of the same
// type, before the copy wakes.
class SliceCopyable {
public:
    virtual void CopyStateFrom(const Component& original) = 0;

protected:
    ~SliceCopyable() = default;
};

}  // namespace engine
