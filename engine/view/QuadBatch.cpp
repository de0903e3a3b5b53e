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

QuadBatch::~QuadBatch() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (ebo_) glDeleteBuffers(1, &ebo_);
}

bool QuadBatch::Init(std::string& error) {
    program_ = GlProgram("quad", kVertex, kFragment, error);
    if (!program_) return false;
    viewProjection_ = program_.Uniform("u_viewProjection");
    alphaTexture_ = program_.Uniform("u_alphaTexture");
    vertices_.reserve(kReservedQuads * 4);
    indices_.reserve(kReservedQuads * 6);
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ebo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
    return true;
}

void QuadBatch::Begin(const Matrix4x4& viewProjection) {
    Flush();
    transform_ = viewProjection;
}

void QuadBatch::Use(unsigned texture, bool alphaTexture) {
    if (texture == texture_ && alphaTexture == alpha_) return;
    Flush();
    texture_ = texture;
    alpha_ = alphaTexture;
}

void QuadBatch::AddQuad(const std::array<Vertex, 4>& corners, unsigned texture, bool alphaTexture) {
    Use(texture, alphaTexture);
    auto base = static_cast<unsigned>(vertices_.size());
    vertices_.insert(vertices_.end(), corners.begin(), corners.end());
    for (unsigned i : {0u, 1u, 2u, 0u, 2u, 3u})
        indices_.push_back(base + i);
}

void QuadBatch::Flush() {
    if (indices_.empty()) return;
    glUseProgram(program_.id());
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, &transform_.m[0][0]);
    glUniform1i(alphaTexture_, alpha_ ? 1 : 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices_.size() * sizeof(unsigned)), indices_.data(),
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine
