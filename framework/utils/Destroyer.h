#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Brightforge::Utils {

// Destroys what it lists on request.
class Destroyer : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Component>> components;
    std::vector<engine::Ref<engine::GameObject>> gameObjects;
    bool destroySelf = true;

    // The listed components, then the listed objects, each from the last to the first; then
    // this component when destroySelf is set. Entries already gone are skipped.
    void DestroyReferences();
};

}  // namespace Brightforge::Utils
