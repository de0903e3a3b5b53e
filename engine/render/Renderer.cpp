/*
 * Keeps a renderer's materials in slots and works out world-space boxes. Each slot pairs a
 * material with a flag saying that it belongs to this renderer alone. The shared setters clear
 * that flag and the instance setters raise it, while the instance getters go through OwnCopy,
 * which copies a material only where the flag is down. The box code carries a mesh's local box
 * into the world through the object's matrix.
 */
#include "engine/render/Renderer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace engine {

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return slots_.empty() ? nullptr : slots_.front().material;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    if (slots_.empty()) slots_.emplace_back();
    slots_.front() = {std::move(m), false};
}

std::vector<std::shared_ptr<Material>> Renderer::sharedMaterials() const {
    std::vector<std::shared_ptr<Material>> out;
    out.reserve(slots_.size());
    for (auto& s : slots_)
        out.push_back(s.material);
    return out;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> ms) {
    slots_.clear();
    for (auto& m : ms)
        slots_.push_back({std::move(m), false});
}

// Copies at most once per assignment: the raised flag makes later calls return the same object. An
// empty slot stays unflagged and gives null.
std::shared_ptr<Material> Renderer::OwnCopy(Slot& slot) {
    if (!slot.own && slot.material) {
        auto copy = std::make_shared<Material>(*slot.material);
        copy->name += " (Instance)";
        slot.material = std::move(copy);
    }
    slot.own = slot.material != nullptr;
    return slot.material;
}

std::shared_ptr<Material> Renderer::material() {
    return slots_.empty() ? nullptr : OwnCopy(slots_.front());
}

void Renderer::SetMaterial(std::shared_ptr<Material> m) {
    if (slots_.empty()) slots_.emplace_back();
    slots_.front() = {m, m != nullptr};
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    std::vector<std::shared_ptr<Material>> out;
    out.reserve(slots_.size());
    for (auto& s : slots_)
        out.push_back(OwnCopy(s));
    return out;
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<Material>> ms) {
    slots_.clear();
    for (auto& m : ms) {
        // Read before the move below, which leaves m null.
        bool own = m != nullptr;
        slots_.push_back({std::move(m), own});
    }
}

Bounds Renderer::bounds() const {
    return Bounds(transform().position(), Vector3::zero());
}

// Matrix entries are indexed column first. Taking absolute values keeps the half-sizes positive
// under rotation: a quarter turn about z makes extents (2, 1, 0) into (1, 2, 0).
Bounds Renderer::TransformBounds(const Matrix4x4& m, const Bounds& local) {
    Vector3 center = m.MultiplyPoint3x4(local.center);
    Vector3 e = local.extents, world;
    for (int row = 0; row < 3; ++row)
        world[row] = std::fabs(m.m[0][row]) * e.x + std::fabs(m.m[1][row]) * e.y +
                     std::fabs(m.m[2][row]) * e.z;
    Bounds out;
    out.center = center;
    out.extents = world;
    return out;
}

Bounds MeshRenderer::bounds() const {
    auto* filter = GetComponent<MeshFilter>();
    auto mesh = filter ? filter->sharedMesh() : nullptr;
    if (!mesh) return Renderer::bounds();
    return TransformBounds(transform().localToWorldMatrix(), mesh->bounds);
}

}  // namespace engine
