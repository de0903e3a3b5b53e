#pragma once

#include <memory>

#include "engine/render/Texture.h"

namespace Brightforge::Utils {

// Scaling, quarter-turn rotation and flipping of CPU textures. Every operation that scales
// leaves no render texture active when it is done. A target size outside 1..Texture::kMaxSize
// on either side is a logged error and changes nothing.
struct TextureUtils {
    // Sets `src`'s filter mode to `fmode` and uploads it, then draws it, upright, over the whole
    // of a new width x height render texture (32-bit depth) cleared to transparent black, which
    // is left as the active render target and returned. Null on a bad size.
    static std::shared_ptr<engine::RenderTexture> ScaleTextureOverGpu(engine::Texture2D& src,
                                                                      int width, int height,
                                                                      engine::FilterMode fmode);
    // A new width x height ARGB32 texture with mipmaps holding `src` scaled. Its pixels are not
    // uploaded yet: the caller applies them. Null on a bad size.
    static std::unique_ptr<engine::Texture2D> CreateScaledTexture(engine::Texture2D& src, int width,
                                                                  int height,
                                                                  engine::FilterMode mode);
    // The same in place: `tex` takes the new size and the scaled pixels, and is uploaded.
    static void ScaleTexture(engine::Texture2D& tex, int width, int height,
                             engine::FilterMode mode);
    // Turns the texture counter-clockwise by the whole quarter turns in the angle (reduced
    // modulo 360, sign kept; the remainder is dropped, so 135 turns by 90 and 45 does nothing);
    // a quarter or three-quarter turn swaps width and height. Negative angles turn clockwise.
    // The result is uploaded; a turn of 0 leaves the texture untouched.
    static void RotateTexture(engine::Texture2D& tex, float counterClockwiseDegrees);
    // Row y goes to row height - 1 - y; the result is uploaded.
    static void FlipTextureVertically(engine::Texture2D& tex);
};

}  // namespace Brightforge::Utils
