/*
 * Keeps a vertex array together with the vertex and index buffers it draws from. Init records the
 * attribute layout once; a draw then goes Bind, SetVertices, SetIndices, DrawTriangles.
 */
#include "engine/view/GlBuffers.h"

#include <epoxy/gl.h>

namespace engine {

GlBuffers::~GlBuffers() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (ebo_) glDeleteBuffers(1, &ebo_);
}

void GlBuffers::Init(std::size_t stride, std::initializer_list<Attribute> attributes) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ebo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The index buffer binding is stored in the bound vertex array, so Bind brings it back later.
    // The GL_ARRAY_BUFFER binding is not, which is why SetVertices binds its buffer itself.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    GLuint index = 0;
    for (const Attribute& a : attributes) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index++, a.components, GL_FLOAT, GL_FALSE,
                              static_cast<GLsizei>(stride), reinterpret_cast<void*>(a.offset));
    }
    glBindVertexArray(0);
}

void GlBuffers::Bind() const {
    glBindVertexArray(vao_);
}

void GlBuffers::SetVertices(const void* data, std::size_t bytes) const {
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), data, GL_STREAM_DRAW);
}

// Fills the index buffer of whichever vertex array is bound, so Bind has to come first.
void GlBuffers::SetIndices(const std::vector<unsigned>& indices) const {
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(unsigned)), indices.data(),
                 GL_STREAM_DRAW);
}

void GlBuffers::DrawTriangles(std::size_t indexCount) const {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT, nullptr);
}

}  // namespace engine
