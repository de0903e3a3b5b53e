/*
 * Builds one world-space box around the rendered parts of a sliceable.
 */
#include "game/slice/damage/SliceableObjectExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

namespace Orvo::Game {

engine::Bounds SliceableObjectExtensions::Bounds(const ISliceableObject& sliceable) {
    engine::GameObject& object = sliceable.SceneObject();
    // The box starts empty at the object's position, so the result contains that point even if it
    // lies away from the renderers.
    engine::Bounds box(object.transform().position(), {});
    for (engine::Renderer* renderer : object.GetComponentsInChildren<engine::Renderer>(true))
        if (!renderer->GetComponent<engine::ParticleSystem>()) box.Encapsulate(renderer->bounds());
    return box;
}

}  // namespace Orvo::Game
