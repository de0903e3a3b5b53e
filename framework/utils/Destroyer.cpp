/*
 * Destroys the listed components before the listed objects, and itself last because the lists
 * being walked belong to it.
 */
#include "framework/utils/Destroyer.h"

#include "engine/core/Engine.h"

namespace Brightforge::Utils {

void Destroyer::DestroyReferences() {
    for (auto it = components.rbegin(); it != components.rend(); ++it)
        engine::Destroy(*it);
    for (auto it = gameObjects.rbegin(); it != gameObjects.rend(); ++it)
        engine::Destroy(*it);
    if (destroySelf) engine::Destroy(this);
}

}  // namespace Brightforge::Utils
