#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace engine {

// A vertex array with one vertex buffer of interleaved float attributes and one index
// buffer, both streamed anew for each draw.
class GlBuffers {
public:
    struct Attribute {
        int components;  // floats
        std::size_t offset;
    };

    GlBuffers() = default;
    ~GlBuffers();
    GlBuffers(const GlBuffers&) = delete;
    GlBuffers& operator=(const GlBuffers&) = delete;

    // Attribute i is shader location i.
    void Init(std::size_t stride, std::initializer_list<Attribute> attributes);
    // SetIndices and DrawTriangles work on the bound array.
    void Bind() const;
    void SetVertices(const void* data, std::size_t bytes) const;
    void SetIndices(const std::vector<unsigned>& indices) const;
    void DrawTriangles(std::size_t indexCount) const;

private:
    unsigned vao_ = 0, vbo_ = 0, ebo_ = 0;
};

}  // namespace engine
