/*
 * Renders one frame: cameras with a target texture first, then those that draw to the given
 * framebuffer, and last the overlay canvases on top. For each camera, DrawCamera clears its part
 * of the target, draws the scene and then the canvases of that camera. A texture camera draws into
 * a FrameTarget kept between frames in targets_, and its result is then copied back to the
 * RenderTexture.
 */
#include "engine/view/FrameRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"

namespace engine {

std::unique_ptr<FrameRenderer> FrameRenderer::Create(std::string& error) {
    std::unique_ptr<FrameRenderer> renderer(new FrameRenderer(error));
    if (!renderer->ready_) return nullptr;
    return renderer;
}

FrameRenderer::FrameRenderer(std::string& error) : font_(Font::DefaultPath(), error) {
    // The checks stop at the first failure, leaving ready_ false, which makes Create return null.
    if (!font_ || !meshes_.Init(error) || !quads_.Init(error)) return;
    textures_.emplace();
    glyphs_.emplace(font_);
    placeholders_.emplace(font_);
    scene_.emplace(meshes_, quads_, *textures_);
    // The canvas pass keeps references to the objects built above, so they must exist before it.
    canvas_.emplace(quads_, *textures_, *glyphs_, *placeholders_);
    ready_ = true;
}

void FrameRenderer::Render(unsigned framebuffer, int width, int height) {
    textures_->Prune();
    cameras_ = Camera::allCameras();
    // Targets are keyed by texture address; an entry goes as soon as no camera draws to that
    // texture.
    std::erase_if(targets_, [&](const auto& entry) {
        return std::none_of(cameras_.begin(), cameras_.end(),
                            [&](Camera* c) { return c->targetTexture.get() == entry.first; });
    });
    // Texture cameras go first so that later cameras can show this frame's result. The stable
    // partition keeps the camera order within both groups.
    std::stable_partition(cameras_.begin(), cameras_.end(),
                          [](Camera* c) { return c->targetTexture != nullptr; });
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
    // glClear obeys the scissor, so a leftover one would leave part of the frame uncleared.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    for (Camera* camera : cameras_)
        DrawCamera(*camera, framebuffer, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
    canvas_->Draw(nullptr, width, height);
}

void FrameRenderer::DrawCamera(Camera& camera, unsigned framebuffer, int width, int height) {
    FrameTarget* target = nullptr;
    if (const auto& texture = camera.targetTexture) {
        if (texture->width() <= 0 || texture->height() <= 0) return;
        auto& slot = targets_[texture.get()];
        if (!slot) slot = std::make_unique<FrameTarget>();
        if (!slot->Resize(texture->width(), texture->height())) return;
        target = slot.get();
        target->Bind();
        width = target->width();
        height = target->height();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    }
    const Rect r = camera.rect;
    // Edges are rounded, not sizes, so neighbours meet without a gap: at width 801, a split at 0.5
    // puts both edges at pixel 401. Parts of the rect outside 0 to 1 are cut off.
    const int x0 = static_cast<int>(std::lround(std::clamp(r.xMin(), 0.0f, 1.0f) * width));
    const int y0 = static_cast<int>(std::lround(std::clamp(r.yMin(), 0.0f, 1.0f) * height));
    const int x1 = static_cast<int>(std::lround(std::clamp(r.xMax(), 0.0f, 1.0f) * width));
    const int y1 = static_cast<int>(std::lround(std::clamp(r.yMax(), 0.0f, 1.0f) * height));
    if (x1 <= x0 || y1 <= y0) return;
    glViewport(x0, y0, x1 - x0, y1 - y0);
    // The viewport does not limit glClear; the scissor keeps the clear inside this camera's rect.
    glScissor(x0, y0, x1 - x0, y1 - y0);
    glEnable(GL_SCISSOR_TEST);
    // With depth writes off, glClear would leave the depth buffer unchanged.
    glDepthMask(GL_TRUE);
    const Color bg = camera.backgroundColor;
    glClearColor(bg.r, bg.g, bg.b, bg.a);
    switch (camera.clearFlags) {
        case CameraClearFlags::Skybox:
        case CameraClearFlags::SolidColor:
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            break;
        case CameraClearFlags::Depth:
            glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing:
            break;
    }
    glDisable(GL_SCISSOR_TEST);
    scene_->Draw(camera, camera.projectionMatrix() * camera.worldToCameraMatrix());
    // Canvases cover the whole target, not just the camera's rect.
    glViewport(0, 0, width, height);
    canvas_->Draw(&camera, width, height);
    if (target) {
        // The pixels go back into the RenderTexture, and the texture cache is given the colour
        // texture that is already on the GPU.
        ReadBack(*target, camera.targetTexture);
        textures_->SetGpuCopy(*camera.targetTexture, target->colorTexture());
    }
}

void FrameRenderer::ReadBack(const FrameTarget& target,
                             const std::shared_ptr<RenderTexture>& texture) {
    target.ReadPixels(readBack_);
    const int w = target.width(), h = target.height();
    // The staging texture is kept between calls and rebuilt only when the size changes.
    if (!staging_ || staging_->width() != w || staging_->height() != h)
        staging_ = std::make_unique<Texture2D>(w, h, TextureFormat::RGBA32, false);
    stagingPixels_.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    const std::uint8_t* p = readBack_.data();
    for (Color& c : stagingPixels_) {
        c = {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
        p += 4;
    }
    staging_->SetPixels(stagingPixels_);
    // The active render texture is saved and restored, so the blit does not change it for other
    // code.
    const auto active = RenderTexture::active();
    Graphics::Blit(*staging_, texture);
    RenderTexture::SetActive(active);
}

}  // namespace engine
