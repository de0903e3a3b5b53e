#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/view/CanvasPass.h"
#include "engine/view/Font.h"
#include "engine/view/FrameTarget.h"
#include "engine/view/GlyphAtlas.h"
#include "engine/view/MeshDrawer.h"
#include "engine/view/QuadBatch.h"
#include "engine/view/ScenePass.h"
#include "engine/view/SpritePlaceholders.h"
#include "engine/view/TextureCache.h"

namespace engine {

// Draws one frame of the running engine with the current GL context: every enabled camera
// (those with a target texture first, then the screen's, each by depth) with its clear
// flags, viewport rect and culling mask, the canvases that belong to it, and then the overlay
// canvases on the screen. What a camera draws into a render texture is read back into the
// texture's pixels and shown by raw images from the GPU copy.
class FrameRenderer {
public:
    // Null, with `error` naming what failed (a shader, the font), when it cannot draw.
    static std::unique_ptr<FrameRenderer> Create(std::string& error);

    // Draws into `framebuffer` (0: the window) of `width` x `height` pixels.
    void Render(unsigned framebuffer, int width, int height);

private:
    FrameRenderer(std::string& error);
    void DrawCamera(Camera& camera, unsigned framebuffer, int width, int height);
    void ReadBack(const FrameTarget& target, const std::shared_ptr<RenderTexture>& texture);

    Font font_;
    std::optional<TextureCache> textures_;
    std::optional<GlyphAtlas> glyphs_;
    std::optional<SpritePlaceholders> placeholders_;
    MeshDrawer meshes_;
    QuadBatch quads_;
    std::optional<ScenePass> scene_;
    std::optional<CanvasPass> canvas_;
    std::map<const RenderTexture*, std::unique_ptr<FrameTarget>> targets_;
    std::vector<Camera*> cameras_;
    std::vector<std::uint8_t> readBack_;
    std::unique_ptr<Texture2D> staging_;
    std::vector<Color> stagingPixels_;
    bool ready_ = false;
};

}  // namespace engine
