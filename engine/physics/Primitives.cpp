#include "engine/physics/Primitives.h"

#include <memory>

#include "engine/physics/MeshCollider.h"

namespace engine {

GameObject& Primitives::CreatePlane(std::string name, Transform* parent) {
    static const auto mesh = [] {
        auto plane = std::make_shared<Mesh>();
        plane->name = "Plane";
        plane->vertices = {{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}};
        plane->SetTriangles({0, 1, 2, 0, 2, 3}, 0);
        plane->RecalculateBounds();
        return std::shared_ptr<const Mesh>(std::move(plane));
    }();
    GameObject& go = GameObject::Create(std::move(name), parent);
    go.AddComponent<MeshCollider>().SetSharedMesh(mesh);
    return go;
}

}  // namespace engine
