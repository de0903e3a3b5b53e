#pragma once

#include "engine/core/Component.h"
#include "engine/render/Visibility.h"

namespace Brightforge::Utils {

// On an object with a renderer: enables `target` while some camera sees the renderer.
class EnabledWhileVisible : public engine::Behaviour, public engine::IVisibilityHandler {
public:
    engine::Ref<engine::Behaviour> target;

    void Awake() override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override;
};

}  // namespace Brightforge::Utils
