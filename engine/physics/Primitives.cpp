/*
 * Creates a game object under the given parent and gives its mesh collider the shared plane mesh
 * from MeshShapes.
 */
#include "engine/physics/Primitives.h"

#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshShapes.h"

namespace engine {

GameObject& Primitives::CreatePlane(std::string name, Transform* parent) {
    GameObject& go = GameObject::Create(std::move(name), parent);
    go.AddComponent<MeshCollider>().SetSharedMesh(MeshShapes::Plane());
    return go;
}

}  // namespace engine
