#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/render/Fwd.h"
#include "engine/ui/Fwd.h"
#include "engine/view/GlyphAtlas.h"
#include "engine/view/QuadBatch.h"
#include "engine/view/SpritePlaceholders.h"

namespace engine {

class TextureCache;
class Transform;
class LineGraphic;
class RawImage;

// Draws the canvases: each sorting root in sort order (then creation order), and below it the
// graphics in hierarchy order. Canvas space is the canvas screen's pixels, stretched over the
// target. Soft masks clip what lies below them to their rect (a scissor); canvas-group alpha
// multiplies in.
class CanvasPass {
public:
    CanvasPass(QuadBatch& quads, TextureCache& textures, GlyphAtlas& glyphs,
               SpritePlaceholders& placeholders)
        : quads_(quads), textures_(textures), glyphs_(glyphs), placeholders_(placeholders) {}

    // The canvases drawn by `camera` (screen-space-camera canvases naming it), or with a null
    // camera the overlay canvases (and camera canvases without a camera), into a target of
    // `width` x `height` pixels that is bound with its viewport set.
    void Draw(const Camera* camera, int width, int height);

private:
    void Walk(Transform& t, Canvas& root, Rect clip);
    void DrawGraphic(Graphic& graphic);
    void DrawImage(const Image& image, Color color);
    void DrawRawImage(const RawImage& image, Color color);
    void DrawText(Text& text, Color tint, float groupAlpha);
    void DrawLine(const LineGraphic& line, Color color);
    void SetClip(Rect clip);
    unsigned SpriteTexture(const std::string& name);

    QuadBatch& quads_;
    TextureCache& textures_;
    GlyphAtlas& glyphs_;
    SpritePlaceholders& placeholders_;
    std::vector<Canvas*> roots_;
    float pixelsPerUnit_ = 1;  // target pixels per canvas pixel (vertical)
    Vector2 toTarget_{1, 1};
    Rect clip_;
};

}  // namespace engine
