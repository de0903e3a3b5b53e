#pragma once

#include "engine/core/Component.h"

namespace Orvo::Utils {

// Makes its rect fill its anchors exactly (both offsets zero) when it starts.
class ProgressBarRectFixer : public engine::Behaviour {
public:
    void Start() override;
};

}  // namespace Orvo::Utils
