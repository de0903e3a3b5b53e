#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// An offscreen framebuffer: an RGBA8 colour texture with a depth and stencil buffer.
class FrameTarget {
public:
    FrameTarget() = default;
    ~FrameTarget();
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;

    // Makes (or remakes, on a new size) the buffers; false when the driver refuses them.
    bool Resize(int width, int height);
    void Bind() const;
    int width() const { return width_; }
    int height() const { return height_; }
    unsigned colorTexture() const { return color_; }
    unsigned framebuffer() const { return framebuffer_; }

    // The pixels as RGBA bytes, row by row from the bottom row.
    void ReadPixels(std::vector<std::uint8_t>& out) const;

private:
    void Release();

    unsigned framebuffer_ = 0;
    unsigned color_ = 0;
    unsigned depthStencil_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine
