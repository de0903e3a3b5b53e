/*
 * Draws canvases as textured quads in painter's order, with no depth test. Draw picks and sorts
 * the roots, and Walk goes down each hierarchy, setting the clip and handing graphics to
 * DrawGraphic, which chooses a routine by type. These routines only queue quads in quads_, while
 * the scissor is immediate GL state, so SetClip has to flush the batch before it changes the clip.
 * Corners go in as world positions, which the projection set up in Draw treats as canvas pixels.
 */
#include "engine/view/CanvasPass.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScreen.h"
#include "engine/ui/Image.h"
#include "engine/ui/LineGraphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SoftMask.h"
#include "engine/ui/Text.h"
#include "engine/view/TextureCache.h"
#include "engine/view/TextureLibrary.h"

namespace engine {
namespace {

using Vertex = QuadBatch::Vertex;

// The root canvas decides for nested ones. A canvas that is not in camera mode, or has no camera,
// compares as null and so matches the overlay pass.
bool DrawnBy(Canvas& canvas, const Camera* camera) {
    Canvas& root = canvas.rootCanvas();
    const Camera* own =
        root.renderMode == Canvas::RenderMode::ScreenSpaceCamera ? root.worldCamera.Get() : nullptr;
    return own == camera;
}

// Rects that do not overlap give a size of zero, not a negative one, so everything below such a
// mask is scissored away.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return Rect(x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f));
}

// The result is the axis-aligned box around the four corners, so a rotated mask clips to its
// bounds and not to its slanted edges.
Rect WorldRect(const RectTransform& rect) {
    const auto c = rect.GetWorldCorners();
    float x0 = c[0].x, y0 = c[0].y, x1 = c[0].x, y1 = c[0].y;
    for (const Vector3& p : c) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

// `alpha` replaces the alpha of the colour product instead of multiplying it; the caller passes
// the graphic's effective alpha.
Color Tinted(const Graphic& g, float alpha) {
    Color c = g.color() * g.rendererColor();
    c.a = alpha;
    return c;
}

}  // namespace

void CanvasPass::Draw(const Camera* camera, int width, int height) {
    roots_.clear();
    for (Canvas* canvas : FindObjectsOfType<Canvas>())
        if (canvas->enabled() && &canvas->SortingRoot() == canvas && DrawnBy(*canvas, camera))
            roots_.push_back(canvas);
    if (roots_.empty()) return;
    // The sort must be stable: canvases with equal order keep the order in which they were found.
    std::stable_sort(roots_.begin(), roots_.end(), [](Canvas* a, Canvas* b) {
        return a->EffectiveSortingOrder() < b->EffectiveSortingOrder();
    });
    const Vector2 screen = CanvasScreen::size();
    toTarget_ = {static_cast<float>(width) / screen.x, static_cast<float>(height) / screen.y};
    pixelsPerUnit_ = toTarget_.y;
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that the target gathers coverage. Drawing alpha 0.5 over an
    // opaque pixel gives 0.5 + 1 * 0.5 = 1; with the colour factors it would drop to 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    quads_.Begin(Matrix4x4::Ortho(0, screen.x, 0, screen.y, -10000, 10000));
    const Rect everything(0, 0, screen.x, screen.y);
    // No clip in the walk can equal this one, since they all start at 0 or above, so the first
    // SetClip is sure to set the scissor.
    clip_ = Rect(-1, -1, 0, 0);
    for (Canvas* root : roots_)
        Walk(root->transform(), *root, everything);
    quads_.Flush();
    glDisable(GL_SCISSOR_TEST);
}

void CanvasPass::SetClip(Rect clip) {
    if (clip == clip_) return;
    // The queued quads belong to the old clip and must be drawn before the scissor moves.
    quads_.Flush();
    clip_ = clip;
    // Edges round outwards so that partly covered pixels are kept: at scale 1, a clip from 10.4 to
    // 20.2 becomes 10 to 21.
    const int x0 = static_cast<int>(std::floor(clip.xMin() * toTarget_.x));
    const int y0 = static_cast<int>(std::floor(clip.yMin() * toTarget_.y));
    const int x1 = static_cast<int>(std::ceil(clip.xMax() * toTarget_.x));
    const int y1 = static_cast<int>(std::ceil(clip.yMax() * toTarget_.y));
    glScissor(x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0));
}

void CanvasPass::Walk(Transform& t, Canvas& root, Rect clip) {
    GameObject& go = t.gameObject();
    if (!go.activeInHierarchy()) return;
    // An object carries one canvas and one graphic at most.
    if (auto* c = go.GetComponent<Canvas>(); c && c != &root && c->enabled() && c->overrideSorting)
        return;
    // The clip is set again for each object because a sibling's subtree may have left a narrower
    // one behind.
    SetClip(clip);
    if (auto* g = go.GetComponent<Graphic>(); g && g->enabled()) DrawGraphic(*g);
    auto* mask = go.GetComponent<SoftMask>();
    auto* rect = dynamic_cast<RectTransform*>(&t);
    // The mask narrows only the clip passed to the children; its own graphic was already drawn
    // under the parent's clip.
    if (mask && mask->enabled() && rect) clip = Intersect(clip, WorldRect(*rect));
    for (Transform* child : t.children())
        Walk(*child, root, clip);
}

void CanvasPass::DrawGraphic(Graphic& graphic) {
    const float alpha = graphic.EffectiveAlpha();
    if (alpha <= 0 || !graphic.rectTransform()) return;
    const Color color = Tinted(graphic, alpha);
    if (auto* image = dynamic_cast<Image*>(&graphic)) return DrawImage(*image, color);
    if (auto* raw = dynamic_cast<RawImage*>(&graphic)) return DrawRawImage(*raw, color);
    if (auto* line = dynamic_cast<LineGraphic*>(&graphic)) return DrawLine(*line, color);
    // Text takes the renderer colour and the group alpha separately because each character brings
    // its own colour and alpha to multiply with them.
    if (auto* text = dynamic_cast<Text*>(&graphic))
        return DrawText(*text, graphic.rendererColor(),
                        CanvasGroup::EffectiveAlpha(graphic.gameObject()));
}

// An empty name gives the white texture, so the quad shows its plain colour; a name the library
// does not know gets a placeholder.
unsigned CanvasPass::SpriteTexture(const std::string& name) {
    if (name.empty()) return textures_.white();
    if (auto texture = TextureLibrary::Find(name)) return textures_.Get(texture);
    return placeholders_.Get(name);
}

void CanvasPass::DrawImage(const Image& image, Color color) {
    const float fill = image.fillAmount();
    if (fill <= 0) return;
    // Filled horizontally from the left edge.
    const auto c = image.rectTransform()->GetWorldCorners();
    // The corners run bottom-left, top-left, top-right, bottom-right. The right edge and its u
    // coordinate move together, so a fill of 0.25 shows the left quarter of the sprite, not the
    // whole sprite squeezed.
    const Vector3 bottomRight = Vector3::Lerp(c[0], c[3], fill);
    const Vector3 topRight = Vector3::Lerp(c[1], c[2], fill);
    quads_.AddQuad({{{c[0], {0, 0}, color},
                     {c[1], {0, 1}, color},
                     {topRight, {fill, 1}, color},
                     {bottomRight, {fill, 0}, color}}},
                   SpriteTexture(image.sprite));
}

void CanvasPass::DrawRawImage(const RawImage& image, Color color) {
    auto texture = TextureLibrary::Find(image.texture);
    const auto c = image.rectTransform()->GetWorldCorners();
    const Rect uv = image.uvRect;
    quads_.AddQuad({{{c[0], {uv.xMin(), uv.yMin()}, color},
                     {c[1], {uv.xMin(), uv.yMax()}, color},
                     {c[2], {uv.xMax(), uv.yMax()}, color},
                     {c[3], {uv.xMax(), uv.yMin()}, color}}},
                   texture ? textures_.Get(texture) : textures_.white());
}

void CanvasPass::DrawLine(const LineGraphic& line, Color color) {
    const Matrix4x4 toWorld = line.rectTransform()->localToWorldMatrix();
    const std::vector<Vector2> points = line.LocalPoints();
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vector2 a = points[i - 1], b = points[i];
        const Vector2 dir = (b - a).Normalized();
        // `side` is the perpendicular at half the thickness: from (0,0) to (10,0) with thickness 4
        // it is (0,2), so the quad spans y from -2 to 2. Fewer than two points draw nothing.
        const Vector2 side = Vector2{-dir.y, dir.x} * (line.lineThickness * 0.5f);
        auto at = [&](Vector2 p) { return toWorld.MultiplyPoint3x4({p.x, p.y, 0}); };
        quads_.AddQuad({{{at(a - side), {0, 0}, color},
                         {at(a + side), {0, 1}, color},
                         {at(b + side), {1, 1}, color},
                         {at(b - side), {1, 0}, color}}},
                       textures_.white());
    }
}

void CanvasPass::DrawText(Text& text, Color tint, float groupAlpha) {
    const RectTransform& rect = *text.rectTransform();
    const Matrix4x4 toWorld = rect.localToWorldMatrix();
    // This is the number of target pixels per layout unit, so glyphs are rasterised at the size at
    // which they appear. The absolute value keeps text that is flipped vertically.
    const float scale = std::abs(rect.lossyScale().y) * pixelsPerUnit_;
    if (!(scale > 0)) return;  // also NaN
    auto at = [&](float x, float y) { return toWorld.MultiplyPoint3x4({x, y, 0}); };
    for (const CharacterInfo& ci : text.textInfo().characterInfo) {
        if (!ci.isVisible || !(ci.pointSize > 0)) continue;
        Color color = ci.color * tint;
        color.a = ci.color.a * tint.a * groupAlpha;
        if (color.a <= 0) continue;
        // These characters are sprites: they use their laid-out corners directly and bypass the
        // glyph atlas.
        if (ci.materialReferenceIndex == 1) {
            quads_.AddQuad({{{toWorld.MultiplyPoint3x4(ci.bottomLeft), {0, 0}, color},
                             {toWorld.MultiplyPoint3x4(ci.topLeft), {0, 1}, color},
                             {toWorld.MultiplyPoint3x4(ci.topRight), {1, 1}, color},
                             {toWorld.MultiplyPoint3x4(ci.bottomRight), {1, 0}, color}}},
                           SpriteTexture(ci.spriteName));
            continue;
        }
        // Glyph metrics are atlas pixels; the layout is in the rect's units.
        const int pixelSize = static_cast<int>(std::clamp(
            std::round(ci.pointSize * scale), 1.0f, static_cast<float>(GlyphAtlas::kMaxPixelSize)));
        const GlyphAtlas::Glyph* glyph = glyphs_.Find(ci.character, pixelSize);
        if (!glyph || glyph->width == 0) continue;
        // `k` turns atlas pixels back into layout units. Point size 20 at scale 1.5 is rasterised
        // at 30 pixels, so k is 2/3 and a glyph 15 pixels wide covers 10 units. This also holds
        // when the pixel size was clamped.
        const float k = ci.pointSize / static_cast<float>(pixelSize);
        const float x0 = ci.bottomLeft.x + glyph->left * k, x1 = x0 + glyph->width * k;
        const float y1 = ci.baseLine + glyph->top * k, y0 = y1 - glyph->height * k;
        const Rect& uv = glyph->uv;
        // v is flipped, since the top edge of the glyph lies at the smaller v.
        quads_.AddQuad({{{at(x0, y0), {uv.xMin(), uv.yMax()}, color},
                         {at(x0, y1), {uv.xMin(), uv.yMin()}, color},
                         {at(x1, y1), {uv.xMax(), uv.yMin()}, color},
                         {at(x1, y0), {uv.xMax(), uv.yMax()}, color}}},
                       glyphs_.texture(), true);
    }
}

}  // namespace engine
