#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp };
enum class TextureFormat { RGB24, RGBA32, ARGB32, RGBAFloat };
enum class RenderTextureFormat { ARGB32, ARGBHalf, ARGBFloat };

// Pixels kept on the CPU (there is no GPU in this build). Pixel (x, y) is column x, row y with
// row 0 at the bottom. Storage is made on the first write: until then every pixel reads as
// transparent black. Sizes must be 1 to kMaxSize on each side; a bad size is a logged error
// and leaves an empty (0 x 0) texture.
class Texture {
public:
    static constexpr int kMaxSize = 16384;

    virtual ~Texture() = default;
    Texture(const Texture&) = default;
    Texture& operator=(const Texture&) = default;

    std::string name;
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;

    int width() const { return width_; }
    int height() const { return height_; }

    // Outside the texture the wrap mode picks the pixel read.
    Color GetPixel(int x, int y) const;
    // Bilinear sample at (u, v), (0, 0) the bottom-left corner and (1, 1) the top-right one.
    Color GetPixelBilinear(float u, float v) const;
    // Sample at (u, v) with this texture's filter mode, clamped to the edges (used by draws).
    Color Sample(float u, float v) const;

protected:
    Texture(int width, int height, TextureWrapMode wrap);
    static bool CheckSize(int width, int height, const std::string& what);
    // Drops the pixels and takes the new size (assumed valid).
    void ResetStorage(int width, int height);
    void Write(int x, int y, Color c);
    // How a colour is kept in this texture's format (clamping, dropped alpha).
    virtual Color Store(Color c) const { return c; }
    const std::vector<Color>& pixels() const { return pixels_; }
    bool HasStorage() const { return !pixels_.empty(); }

private:
    Color Fetch(int x, int y, bool clamp) const;
    Color Bilinear(float u, float v, bool clamp) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<Color> pixels_;
};

class Texture2D : public Texture {
public:
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32,
              bool mipChain = true);

    TextureFormat format() const { return format_; }
    int mipmapCount() const;

    // Writes outside the texture are ignored.
    void SetPixel(int x, int y, Color c);
    // Row by row from the bottom-left pixel.
    std::vector<Color> GetPixels() const;
    // `colors` must hold width x height pixels (an error otherwise, nothing changes).
    void SetPixels(const std::vector<Color>& colors);
    // Hands the pixels to the (absent) GPU: HasUnappliedChanges() turns false.
    void Apply(bool updateMipmaps = true);
    bool HasUnappliedChanges() const { return dirty_; }
    int applyCount() const { return applyCount_; }

    // New size (and format); the pixels are dropped. False, with an error, on a bad size.
    bool Reinitialize(int width, int height);
    bool Reinitialize(int width, int height, TextureFormat format, bool mipChain);

    // Copies the rectangle `source` (pixels, bottom-left origin) of the active render
    // texture to (destX, destY) of this texture. Without an active render texture, or for
    // pixels outside either texture, an error is logged and those pixels are skipped.
    void ReadPixels(Rect source, int destX, int destY, bool recalculateMipMaps = true);

protected:
    Color Store(Color c) const override;

private:
    TextureFormat format_;
    bool mipChain_;
    bool dirty_ = false;
    int applyCount_ = 0;
};

class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, int depth = 24,
                  RenderTextureFormat format = RenderTextureFormat::ARGB32);

    int depth = 24;  // bits of the depth buffer
    RenderTextureFormat format() const { return format_; }

    // The size can change only while the texture is not created (an error otherwise).
    void SetWidth(int width);
    void SetHeight(int height);

    // Makes the pixel storage; drawing into a texture that is not created creates it.
    bool Create();
    // Drops the pixels; the texture reads transparent black until drawn into again.
    void Release();
    bool IsCreated() const { return created_; }
    int createCount() const { return createCount_; }
    int releaseCount() const { return releaseCount_; }

    // The render target of draws and ReadPixels; held until replaced.
    static std::shared_ptr<RenderTexture> active();
    static void SetActive(std::shared_ptr<RenderTexture> target);

protected:
    Color Store(Color c) const override;

private:
    friend class Graphics;
    void Draw(Rect rect, const Texture& source);
    void Fill(Color c);
    bool CheckResizable(const char* what) const;

    RenderTextureFormat format_;
    bool created_ = false;
    int createCount_ = 0;
    int releaseCount_ = 0;
};

}  // namespace engine
