#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Geometry.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Fwd.h"

namespace engine {

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

// Base of the components that draw something: materials, shadow settings, world bounds.
//
// Shared materials are the assets as given. `material()`/`materials()` hand out this
// renderer's own copies instead: the first access of a slot replaces its shared material by a
// copy named "<name> (Instance)", and later accesses return that same copy until the slot's
// shared material is set again. So changing an instance never changes another renderer.
class Renderer : public Behaviour {
public:
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;

    // The first slot's material (null when there is none).
    std::shared_ptr<Material> sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    std::vector<std::shared_ptr<Material>> sharedMaterials() const;
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

    std::shared_ptr<Material> material();
    // Makes `material` this renderer's own first material as it is (no copy).
    void SetMaterial(std::shared_ptr<Material> material);
    std::vector<std::shared_ptr<Material>> materials();
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials);

    // World-aligned box around what is drawn. Without anything to draw: a box of zero size at
    // the object's position.
    virtual Bounds bounds() const;

    // The world-aligned box around `local` carried by `localToWorld`.
    static Bounds TransformBounds(const Matrix4x4& localToWorld, const Bounds& local);

private:
    struct Slot {
        std::shared_ptr<Material> material;
        bool own = false;
    };
    static std::shared_ptr<Material> OwnCopy(Slot& slot);

    std::vector<Slot> slots_;
};

// Draws the mesh of the MeshFilter on its object.
class MeshRenderer : public Renderer {
public:
    Bounds bounds() const override;
};

}  // namespace engine
