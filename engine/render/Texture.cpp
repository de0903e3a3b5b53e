/*
 * Stores texture pixels in a CPU array and does the sampling, drawing and copying that a GPU would
 * do. Writes pass through Write, which drops positions outside the texture, makes the storage on
 * first use and lets the subclass's Store convert the colour to its format. Reads go through
 * Fetch, which brings coordinates into range by clamping or repeating. Render textures add a
 * created state that draws switch on and Release switches off. ReadPixels links the two kinds by
 * copying from the active render texture into a Texture2D.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Subsystem.h"
#include "engine/render/EngineLocal.h"

namespace engine {
namespace {

struct GraphicsState : Subsystem {
    std::shared_ptr<RenderTexture> active;
};

// The % operator keeps the sign of i, hence the correction: with size 4, index -1 gives remainder
// -1 and so column 3 when repeating, or 0 when clamping. The size must be at least 1.
int Wrap(int i, int size, bool clamp) {
    if (clamp) return std::clamp(i, 0, size - 1);
    int r = i % size;
    return r < 0 ? r + size : r;
}

Color Clamp01(Color c) {
    return {Mathf::Clamp01(c.r), Mathf::Clamp01(c.g), Mathf::Clamp01(c.b), Mathf::Clamp01(c.a)};
}

std::string SizeText(int w, int h) {
    return std::to_string(w) + " x " + std::to_string(h);
}

}  // namespace

// ---------------------------------------------------------------- Texture

Texture::Texture(int width, int height, TextureWrapMode wrap) : wrapMode(wrap) {
    if (CheckSize(width, height, "a texture")) ResetStorage(width, height);
}

bool Texture::CheckSize(int width, int height, const std::string& what) {
    if (width >= 1 && height >= 1 && width <= kMaxSize && height <= kMaxSize) return true;
    Debug::LogError("Cannot make " + what + " of " + SizeText(width, height) +
                    ": each side must be 1 to " + std::to_string(kMaxSize) + " pixels");
    return false;
}

// Leaves the pixel array empty, which is what marks the texture as having no storage. clear()
// alone would keep the old memory reserved.
void Texture::ResetStorage(int width, int height) {
    width_ = width;
    height_ = height;
    pixels_.clear();
    pixels_.shrink_to_fit();
}

void Texture::Write(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // A 0 x 0 texture never gets this far, because the range test above rejects every position.
    if (pixels_.empty()) pixels_.assign(static_cast<std::size_t>(width_) * height_, Color::clear());
    pixels_[static_cast<std::size_t>(y) * width_ + x] = Store(c);
}

Color Texture::Fetch(int x, int y, bool clamp) const {
    // Also keeps a size of zero away from Wrap, where it would be a division by zero.
    if (pixels_.empty()) return Color::clear();
    x = Wrap(x, width_, clamp);
    y = Wrap(y, height_, clamp);
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

Color Texture::GetPixel(int x, int y) const {
    return Fetch(x, y, wrapMode == TextureWrapMode::Clamp);
}

// Pixel centres lie at half positions, hence the 0.5. At width 4, u = 0.5 gives px = 1.5, an equal
// mix of columns 1 and 2. At u = 0, px = -0.5 mixes columns -1 and 0: clamping reads column 0
// twice, repeating blends in the last column.
Color Texture::Bilinear(float u, float v, bool clamp) const {
    float px = u * width_ - 0.5f, py = v * height_ - 0.5f;
    float fx0 = std::floor(px), fy0 = std::floor(py);
    float tx = px - fx0, ty = py - fy0;
    int x0 = static_cast<int>(fx0), y0 = static_cast<int>(fy0);
    Color bottom = Color::Lerp(Fetch(x0, y0, clamp), Fetch(x0 + 1, y0, clamp), tx);
    Color top = Color::Lerp(Fetch(x0, y0 + 1, clamp), Fetch(x0 + 1, y0 + 1, clamp), tx);
    return Color::Lerp(bottom, top, ty);
}

Color Texture::GetPixelBilinear(float u, float v) const {
    return Bilinear(u, v, wrapMode == TextureWrapMode::Clamp);
}

// Trilinear is sampled as bilinear, since no smaller mip levels are stored. Under Point, u = 1
// lands one past the last column and the clamp brings it back.
Color Texture::Sample(float u, float v) const {
    if (filterMode != FilterMode::Point) return Bilinear(u, v, true);
    return Fetch(static_cast<int>(std::floor(u * width_)),
                 static_cast<int>(std::floor(v * height_)), true);
}

// ---------------------------------------------------------------- Texture2D

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : Texture(width, height, TextureWrapMode::Repeat), format_(format), mipChain_(mipChain) {}

int Texture2D::mipmapCount() const {
    if (!mipChain_ || width() == 0) return 1;
    // One level for the full size plus one for each halving of the longer side down to 1: 1024 x
    // 512 gives 1 + 10 = 11.
    return 1 + static_cast<int>(std::floor(std::log2(std::max(width(), height()))));
}

// The two 8-bit formats with alpha are kept alike; only the float format keeps values outside 0 to
// 1.
Color Texture2D::Store(Color c) const {
    switch (format_) {
        case TextureFormat::RGBAFloat:
            return c;
        case TextureFormat::RGB24:
            return Clamp01(c).WithAlpha(1.0f);
        default:
            return Clamp01(c);
    }
}

void Texture2D::SetPixel(int x, int y, Color c) {
    Write(x, y, c);
    // Set even when the position was outside and nothing was written.
    dirty_ = true;
}

std::vector<Color> Texture2D::GetPixels() const {
    // Builds the full-size list, so callers get width x height entries whether or not storage
    // exists.
    if (!HasStorage())
        return std::vector<Color>(static_cast<std::size_t>(width()) * height(), Color::clear());
    return pixels();
}

void Texture2D::SetPixels(const std::vector<Color>& colors) {
    std::size_t expected = static_cast<std::size_t>(width()) * height();
    if (colors.size() != expected) {
        Debug::LogError("Texture2D.SetPixels on " + (name.empty() ? "a texture" : name) + " of " +
                        SizeText(width(), height()) + ": got " + std::to_string(colors.size()) +
                        " pixels, expected " + std::to_string(expected));
        return;
    }
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x)
            Write(x, y, colors[static_cast<std::size_t>(y) * width() + x]);
    dirty_ = true;
}

// Pixels can be read back without this call; it only updates the flag and the counter.
void Texture2D::Apply(bool /*updateMipmaps*/) {
    dirty_ = false;
    ++applyCount_;
}

bool Texture2D::Reinitialize(int width, int height) {
    return Reinitialize(width, height, format_, mipChain_);
}

bool Texture2D::Reinitialize(int width, int height, TextureFormat format, bool mipChain) {
    // Checked before anything changes, so a refused size keeps the old pixels, format and mip
    // setting.
    if (!CheckSize(width, height, "texture " + name)) return false;
    ResetStorage(width, height);
    format_ = format;
    mipChain_ = mipChain;
    dirty_ = true;
    return true;
}

void Texture2D::ReadPixels(Rect source, int destX, int destY, bool /*recalculateMipMaps*/) {
    auto from = RenderTexture::active();
    if (!from) {
        Debug::LogError("Texture2D.ReadPixels: there is no active render texture to read from");
        return;
    }
    // The origin is rounded down but the size is cut off: x = -0.5 starts at column -1, and a
    // width of 2.7 reads 2 columns. A size below 1 copies nothing.
    int sx = static_cast<int>(std::floor(source.x)), sy = static_cast<int>(std::floor(source.y));
    int w = static_cast<int>(source.width), h = static_cast<int>(source.height);
    bool outside = false;
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            int fx = sx + i, fy = sy + j, tx = destX + i, ty = destY + j;
            // Tested pixel by pixel so that the overlapping part is still copied. The flag gathers
            // the misses into one error after the loop.
            if (fx < 0 || fy < 0 || fx >= from->width() || fy >= from->height() || tx < 0 ||
                ty < 0 || tx >= width() || ty >= height()) {
                outside = true;
                continue;
            }
            Write(tx, ty, from->GetPixel(fx, fy));
        }
    }
    dirty_ = true;
    if (outside)
        Debug::LogError("Texture2D.ReadPixels: the rectangle reaches outside the render texture (" +
                        SizeText(from->width(), from->height()) + ") or the texture (" +
                        SizeText(width(), height()) + "); those pixels were skipped");
}

// ---------------------------------------------------------------- RenderTexture

RenderTexture::RenderTexture(int width, int height, int depthBits, RenderTextureFormat format)
    : Texture(width, height, TextureWrapMode::Clamp), depth(depthBits), format_(format) {}

Color RenderTexture::Store(Color c) const {
    return format_ == RenderTextureFormat::ARGB32 ? Clamp01(c) : c;
}

// Resizing drops the pixels, so a texture in use has to be given up explicitly first.
bool RenderTexture::CheckResizable(const char* what) const {
    if (!created_) return true;
    Debug::LogError(std::string("RenderTexture ") + what + " on " +
                    (name.empty() ? "a render texture" : name) +
                    " that is created: Release it first");
    return false;
}

void RenderTexture::SetWidth(int w) {
    // Treating a height of 0 as 1 here lets an empty texture be sized one side at a time:
    // SetWidth(64) gives 64 x 0, then SetHeight(32) gives 64 x 32.
    if (CheckResizable("SetWidth") && CheckSize(w, std::max(height(), 1), "render texture " + name))
        ResetStorage(w, height());
}

void RenderTexture::SetHeight(int h) {
    if (CheckResizable("SetHeight") && CheckSize(std::max(width(), 1), h, "render texture " + name))
        ResetStorage(width(), h);
}

bool RenderTexture::Create() {
    if (width() == 0 || height() == 0) {
        Debug::LogError("RenderTexture.Create: " + (name.empty() ? "a render texture" : name) +
                        " has no size");
        return false;
    }
    // Repeated calls succeed without being counted again. Only the state changes here; the pixel
    // array is made by the first Write.
    if (!created_) {
        created_ = true;
        ++createCount_;
    }
    return true;
}

void RenderTexture::Release() {
    if (!created_) return;
    created_ = false;
    ++releaseCount_;
    // Passing the present size keeps the dimensions, so the next draw can create the texture
    // again.
    ResetStorage(width(), height());
}

void RenderTexture::Draw(Rect rect, const Texture& source) {
    // Create comes first, so even an empty rectangle leaves the texture created.
    if (!Create() || rect.width <= 0 || rect.height <= 0) return;
    int x0 = std::max(0, static_cast<int>(std::floor(rect.xMin())));
    int y0 = std::max(0, static_cast<int>(std::floor(rect.yMin())));
    int x1 = std::min(width(), static_cast<int>(std::ceil(rect.xMax())));
    int y1 = std::min(height(), static_cast<int>(std::ceil(rect.yMax())));
    for (int y = y0; y < y1; ++y) {
        float v = (y + 0.5f - rect.y) / rect.height;
        for (int x = x0; x < x1; ++x) {
            float u = (x + 0.5f - rect.x) / rect.width;
            // Pixels are drawn where their centre lies in the rectangle. For x = 1.75 and width 2
            // the loop covers columns 1 to 3: column 1 gives u = -0.125 and is skipped, columns 2
            // and 3 give 0.375 and 0.875. The sampled colour replaces the old one without alpha
            // blending.
            if (u < 0 || u > 1 || v < 0 || v > 1) continue;
            Write(x, y, source.Sample(u, v));
        }
    }
}

void RenderTexture::Fill(Color c) {
    if (!Create()) return;
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x)
            Write(x, y, c);
}

std::shared_ptr<RenderTexture> RenderTexture::active() {
    return detail::EngineLocal<GraphicsState>().active;
}

// Passing null leaves no active target, which ReadPixels reports as an error.
void RenderTexture::SetActive(std::shared_ptr<RenderTexture> target) {
    detail::EngineLocal<GraphicsState>().active = std::move(target);
}

}  // namespace engine
