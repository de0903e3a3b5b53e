/*
 * Tracks through own_ whether the held mesh is shared or private, so that mesh() copies a shared
 * one only once.
 */
#include "engine/render/MeshFilter.h"

#include "engine/render/Mesh.h"

namespace engine {

void MeshFilter::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    own_ = false;
}

std::shared_ptr<Mesh> MeshFilter::mesh() {
    if (!own_) {
        mesh_ = mesh_ ? std::make_shared<Mesh>(*mesh_) : std::make_shared<Mesh>();
        own_ = true;
    }
    return mesh_;
}

void MeshFilter::SetMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    // Null does not count as owned, so the next mesh() call creates an empty mesh.
    own_ = mesh_ != nullptr;
}

}  // namespace engine
