/*
 * Scales textures by drawing them into a render target and reading the pixels back, and rotates or
 * flips them by rearranging pixels on the CPU. ScaleTextureOverGpu leaves its target active;
 * CreateScaledTexture and ScaleTexture depend on that for ReadPixels and then reset the active
 * target. The in-place methods overwrite the texture they are given.
 */
#include "framework/utils/TextureUtils.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Graphics.h"

namespace Brightforge::Utils {
namespace {

using engine::Color;
using engine::Texture;
using engine::Texture2D;

// Logs and returns false for a bad size, so callers can leave before they touch the texture or the
// active target.
bool CheckTargetSize(const char* call, const Texture2D& tex, int width, int height) {
    if (width >= 1 && height >= 1 && width <= Texture::kMaxSize && height <= Texture::kMaxSize)
        return true;
    engine::Debug::LogError(std::string("TextureUtils.") + call + ": cannot scale " +
                            (tex.name.empty() ? "a texture" : "texture " + tex.name) + " to " +
                            std::to_string(width) + " x " + std::to_string(height) +
                            ": each side must be 1 to " + std::to_string(Texture::kMaxSize) +
                            " pixels");
    return false;
}

engine::Rect WholeOf(int width, int height) {
    return {0, 0, static_cast<float>(width), static_cast<float>(height)};
}

std::size_t Index(int x, int y, int width) {
    // The cast comes first so that the multiplication is done in size_t, not int.
    return static_cast<std::size_t>(y) * width + x;
}

// Quarter turns counter-clockwise in 0..3.
int QuarterTurns(float counterClockwiseDegrees) {
    // The cast drops any part of a quarter turn: 135 degrees counts as 1, and 450 wraps to 90,
    // also 1.
    int quarters = static_cast<int>(std::fmod(counterClockwiseDegrees, 360.0f) / 90.0f);
    // Brings negative turns into range: -90 degrees gives -1, then 3.
    return (quarters % 4 + 4) % 4;
}

}  // namespace

std::shared_ptr<engine::RenderTexture> TextureUtils::ScaleTextureOverGpu(Texture2D& src, int width,
                                                                         int height,
                                                                         engine::FilterMode fmode) {
    if (!CheckTargetSize("ScaleTextureOverGpu", src, width, height)) return nullptr;
    // This changes the source itself, which keeps the new filter mode after the call.
    src.filterMode = fmode;
    src.Apply(true);
    auto target = std::make_shared<engine::RenderTexture>(width, height, 32);
    engine::RenderTexture::SetActive(target);
    engine::Graphics::ClearRenderTarget(Color::clear());
    engine::Graphics::DrawTexture(WholeOf(width, height), src);
    return target;
}

std::unique_ptr<Texture2D> TextureUtils::CreateScaledTexture(Texture2D& src, int width, int height,
                                                             engine::FilterMode mode) {
    if (!CheckTargetSize("CreateScaledTexture", src, width, height)) return nullptr;
    // The returned target is not needed here, since ReadPixels takes its pixels from the active
    // one.
    ScaleTextureOverGpu(src, width, height, mode);
    auto result = std::make_unique<Texture2D>(width, height, engine::TextureFormat::ARGB32, true);
    result->ReadPixels(WholeOf(width, height), 0, 0, true);
    engine::RenderTexture::SetActive(nullptr);
    return result;
}

void TextureUtils::ScaleTexture(Texture2D& tex, int width, int height, engine::FilterMode mode) {
    if (!CheckTargetSize("ScaleTexture", tex, width, height)) return;
    ScaleTextureOverGpu(tex, width, height, mode);
    // Resizing has to wait until the old image has been drawn into the target, because it replaces
    // the texture's storage.
    tex.Reinitialize(width, height);
    tex.ReadPixels(WholeOf(width, height), 0, 0, true);
    engine::RenderTexture::SetActive(nullptr);
    tex.Apply(true);
}

void TextureUtils::RotateTexture(Texture2D& tex, float counterClockwiseDegrees) {
    // Tested first because converting a NaN to int in QuarterTurns would be undefined.
    if (!std::isfinite(counterClockwiseDegrees)) {
        engine::Debug::LogError("TextureUtils.RotateTexture: the angle is not a finite number; " +
                                (tex.name.empty() ? "the texture" : "texture " + tex.name) +
                                " is left as it is");
        return;
    }
    int turns = QuarterTurns(counterClockwiseDegrees);
    if (turns == 0 || tex.width() == 0) return;
    const int w = tex.width(), h = tex.height();
    const bool swap = turns % 2 == 1;
    const int newWidth = swap ? h : w;
    // A copy taken before Reinitialize, which gives the texture its new size.
    const std::vector<Color> source = tex.GetPixels();
    std::vector<Color> rotated(source.size());
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // One turn on a 3 x 2 texture sends pixel (2, 0) to (2 - 1 - 0, 2) = (1, 2) in the 2 x
            // 3 result: index 2 moves to index 2 * 2 + 1 = 5.
            int toX = turns == 1 ? h - 1 - y : turns == 2 ? w - 1 - x : y;
            int toY = turns == 1 ? x : turns == 2 ? h - 1 - y : w - 1 - x;
            rotated[Index(toX, toY, newWidth)] = source[Index(x, y, w)];
        }
    }
    // The new size must be in place before SetPixels, as the rotated pixels are laid out in rows
    // of newWidth.
    tex.Reinitialize(newWidth, swap ? w : h);
    tex.SetPixels(rotated);
    tex.Apply(true);
}

void TextureUtils::FlipTextureVertically(Texture2D& tex) {
    const int w = tex.width(), h = tex.height();
    const std::vector<Color> source = tex.GetPixels();
    std::vector<Color> flipped(source.size());
    // Row y goes to row h - 1 - y: with 4 rows, 0 and 3 trade places, as do 1 and 2; an odd height
    // keeps its middle row.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            flipped[Index(x, h - 1 - y, w)] = source[Index(x, y, w)];
    tex.SetPixels(flipped);
    tex.Apply(true);
}

}  // namespace Brightforge::Utils
