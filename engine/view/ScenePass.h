#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/render/Fwd.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleModules.h"
#include "engine/view/MeshDrawer.h"
#include "engine/view/QuadBatch.h"

namespace engine {

class TextureCache;

// What one camera sees of the world: mesh and skinned mesh renderers (opaque first, then the
// transparent ones back to front), particle systems as camera-facing quads and trails as
// ribbons, each on a layer in the camera's culling mask. A mesh that fails validation is
// skipped with one warning.
class ScenePass {
public:
    ScenePass(MeshDrawer& meshes, QuadBatch& quads, TextureCache& textures)
        : meshes_(meshes), quads_(quads), textures_(textures) {}

    void Draw(const Camera& camera, const Matrix4x4& viewProjection);

private:
    struct Item {
        Renderer* renderer;
        const Mesh* mesh;
        Matrix4x4 model;
        float distance;
    };
    void Collect(const Camera& camera);
    bool Drawable(const std::shared_ptr<Mesh>& mesh);
    const std::vector<std::shared_ptr<Material>>& MaterialsOf(const Item& item);
    void DrawParticles(const Camera& camera);
    void DrawTrails(const Camera& camera);

    MeshDrawer& meshes_;
    QuadBatch& quads_;
    TextureCache& textures_;
    std::vector<Item> items_;
    std::vector<Mesh> baked_;  // the skinned meshes of this frame, as drawn
    std::vector<std::weak_ptr<Mesh>> warned_;
    std::vector<Particle> particles_;
    std::vector<std::shared_ptr<Material>> materials_;
};

}  // namespace engine
