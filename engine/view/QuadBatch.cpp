/*
 * Collects quads in memory and draws them together for as long as the texture, its alpha mode and
 * the transform stay the same. Begin and a change of texture both flush what is pending, so quads
 * reach GL in the order they were added. Blend and depth state apply at flush time, so a caller
 * has to flush before changing them, and once more at the end.
 */
#include "engine/view/QuadBatch.h"

#include <epoxy/gl.h>

#include <cstddef>

namespace engine {
namespace {

constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_viewProjection;
out vec2 v_uv;
out vec4 v_color;
void main() {
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
    v_uv = a_uv;
    v_color = a_color;
})";

// In alpha mode a red value of 0.5 becomes white at half opacity, so an opaque red vertex colour
// gives red with alpha 0.5.
constexpr const char* kFragment = R"(#version 330 core
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
uniform bool u_alphaTexture;
out vec4 o_color;
void main() {
    vec4 t = texture(u_texture, v_uv);
    if (u_alphaTexture) t = vec4(1.0, 1.0, 1.0, t.r);
    o_color = v_color * t;
})";

// Enough for a busy frame's canvas in one buffer; bigger batches grow it.
constexpr std::size_t kReservedQuads = 4096;

}  // namespace

bool QuadBatch::Init(std::string& error) {
    program_ = GlProgram("quad", kVertex, kFragment, error);
    if (!program_) return false;
    viewProjection_ = program_.Uniform("u_viewProjection");
    alphaTexture_ = program_.Uniform("u_alphaTexture");
    vertices_.reserve(kReservedQuads * 4);
    indices_.reserve(kReservedQuads * 6);
    buffers_.Init(
        sizeof(Vertex),
        {{3, offsetof(Vertex, position)}, {2, offsetof(Vertex, uv)}, {4, offsetof(Vertex, color)}});
    return true;
}

void QuadBatch::Begin(const Matrix4x4& viewProjection) {
    // Pending quads belong to the old transform, so they are drawn before it is replaced.
    Flush();
    transform_ = viewProjection;
}

void QuadBatch::Use(unsigned texture, bool alphaTexture) {
    if (texture == texture_ && alphaTexture == alpha_) return;
    // Flush reads the texture and alpha members, so it has to run before they change.
    Flush();
    texture_ = texture;
    alpha_ = alphaTexture;
}

void QuadBatch::AddQuad(const std::array<Vertex, 4>& corners, unsigned texture, bool alphaTexture) {
    Use(texture, alphaTexture);
    // Indices count from the quad's first vertex: the third quad in a batch starts at 8 and adds
    // 8, 9, 10 and 8, 10, 11.
    auto base = static_cast<unsigned>(vertices_.size());
    vertices_.insert(vertices_.end(), corners.begin(), corners.end());
    for (unsigned i : {0u, 1u, 2u, 0u, 2u, 3u})
        indices_.push_back(base + i);
}

void QuadBatch::Flush() {
    // An empty batch makes no GL calls, so flushing when nothing is pending is harmless.
    if (indices_.empty()) return;
    glUseProgram(program_.id());
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, &transform_.m[0][0]);
    glUniform1i(alphaTexture_, alpha_ ? 1 : 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    buffers_.Bind();
    buffers_.SetVertices(vertices_.data(), vertices_.size() * sizeof(Vertex));
    buffers_.SetIndices(indices_);
    buffers_.DrawTriangles(indices_.size());
    glBindVertexArray(0);
    // Clearing keeps the capacity, so later batches reuse the memory.
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine
