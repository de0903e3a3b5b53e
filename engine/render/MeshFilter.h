#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Fwd.h"

namespace engine {

// Holds the mesh its object draws.
class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    // This filter's own copy of its mesh, made on first access (an empty mesh when there is
    // none) and kept until the shared mesh is set again.
    std::shared_ptr<Mesh> mesh();
    // Makes `mesh` this filter's own mesh as it is (no copy).
    void SetMesh(std::shared_ptr<Mesh> mesh);

private:
    std::shared_ptr<Mesh> mesh_;
    bool own_ = false;
};

}  // namespace engine
