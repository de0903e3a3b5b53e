#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector.h"
#include "engine/render/Fwd.h"
#include "engine/view/GlBuffers.h"
#include "engine/view/GlProgram.h"

namespace engine {

class TextureCache;

// The light a camera's meshes are shaded with: the scene's first enabled directional light
// plus an ambient share. Without a directional light, materials show their colour unshaded.
struct Lighting {
    bool directional = false;
    Vector3 direction{0, 0, 1};  // the way the light travels
    Color color = Color::white();
    Color ambient = Color::white();

    static Lighting FromScene();
};

// Draws triangle meshes with their materials: colour × vertex colour × main texture, plus
// emission, lit by a Lighting unless the shader is unlit. Transparent materials (alpha below
// one, or a transparent shader) draw in the transparent pass, blended and without depth
// writes.
class MeshDrawer {
public:
    bool Init(std::string& error);
    void Begin(const Matrix4x4& viewProjection, const Lighting& lighting);
    // Draws the sub-meshes whose material belongs to the pass (sub-mesh i with material i;
    // sub-meshes past the last material use the last, none at all a plain white one).
    void Draw(const Mesh& mesh, const Matrix4x4& model,
              const std::vector<std::shared_ptr<Material>>& materials, bool transparentPass,
              TextureCache& textures);

    // A material that never had its main colour set shows white, not the unset black.
    static Color MainColor(const Material* material);
    static bool IsTransparent(const Material* material);
    static bool IsUnlit(const Material* material);

private:
    struct Vertex {
        Vector3 position;
        Vector3 normal;
        Vector2 uv;
        Color color;
    };
    void Upload(const Mesh& mesh);
    void DrawSubMesh(const Mesh& mesh, int subMesh, const Material* material,
                     TextureCache& textures);

    GlProgram program_;
    int model_ = -1, viewProjection_ = -1, normalMatrix_ = -1, color_ = -1, emission_ = -1,
        lit_ = -1, lightDirection_ = -1, lightColor_ = -1, ambient_ = -1;
    GlBuffers buffers_;
    Lighting lighting_;
    std::vector<Vertex> vertices_;
    std::vector<unsigned> indices_;
};

}  // namespace engine
