#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// A drawn frame read back from the GPU: RGBA bytes, row by row from the bottom row.
struct FrameImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // Pixel (x, y), (0, 0) the bottom-left one; transparent black outside.
    Color At(int x, int y) const;

    // Writes a PNG; false with `error` naming the file when it cannot be written.
    bool WritePng(const std::string& path, std::string& error) const;
};

}  // namespace engine
