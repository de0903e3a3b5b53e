#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector.h"
#include "engine/view/GlBuffers.h"
#include "engine/view/GlProgram.h"

namespace engine {

// Textured, coloured triangles in batches: camera-facing particle quads, trail ribbons and
// canvas widgets. Vertices collect until the texture or the transform changes, then draw
// in one call with alpha blending.
class QuadBatch {
public:
    struct Vertex {
        Vector3 position;
        Vector2 uv;
        Color color;
    };

    bool Init(std::string& error);

    // Starts a run of draws with this transform (flushing what is pending).
    void Begin(const Matrix4x4& viewProjection);
    // A quad in the corner order bottom-left, top-left, top-right, bottom-right. An alpha
    // texture's red channel is the coverage of a white shape (the glyph atlas).
    void AddQuad(const std::array<Vertex, 4>& corners, unsigned texture, bool alphaTexture = false);
    void Flush();

private:
    void Use(unsigned texture, bool alphaTexture);

    GlProgram program_;
    int viewProjection_ = -1;
    int alphaTexture_ = -1;
    GlBuffers buffers_;
    unsigned texture_ = 0;
    bool alpha_ = false;
    Matrix4x4 transform_ = Matrix4x4::identity();
    std::vector<Vertex> vertices_;
    std::vector<unsigned> indices_;
};

}  // namespace engine
