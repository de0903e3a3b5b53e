#include "engine/physics/Primitives.h"

#include <memory>

#include "engine/physics/MeshCollider.h"

namespace engine {

GameObject& Primitives::CreatePlane(std::string name, Transform* parent) {
    static const auto mesh = std::make_shared<const MeshData>(
        MeshData{{{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}}, {0, 1, 2, 0, 2, 3}});
    GameObject& go = GameObject::Create(std::move(name), parent);
    go.AddComponent<MeshCollider>().SetSharedMesh(mesh);
    return go;
}

}  // namespace engine
