#include "engine/render/Graphics.h"

namespace engine {

void Graphics::Blit(const Texture& source, const std::shared_ptr<RenderTexture>& dest) {
    RenderTexture::SetActive(dest);
    if (!dest) return;
    dest->Draw(Rect(0, 0, static_cast<float>(dest->width()), static_cast<float>(dest->height())),
               source);
}

void Graphics::DrawTexture(Rect rect, const Texture& source) {
    if (auto target = RenderTexture::active()) target->Draw(rect, source);
}

void Graphics::ClearRenderTarget(Color color) {
    if (auto target = RenderTexture::active()) target->Fill(color);
}

}  // namespace engine
