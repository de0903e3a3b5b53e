#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/render/Texture.h"

namespace engine {

// Drawing into render textures, done on the CPU.
class Graphics {
public:
    // Draws `source` scaled over the whole of `dest` (created on demand) with the source's
    // filter mode, and makes `dest` the active render texture. A null `dest` is the screen,
    // which has no pixels here: nothing is drawn.
    static void Blit(const Texture& source, const std::shared_ptr<RenderTexture>& dest);
    // Draws `source` scaled into `rect` (pixels, bottom-left origin) of the active render
    // texture; without one, nothing is drawn.
    static void DrawTexture(Rect rect, const Texture& source);
    // Fills the active render texture with `color`.
    static void ClearRenderTarget(Color color);
};

}  // namespace engine
