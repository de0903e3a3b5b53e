#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/render/Fwd.h"

namespace engine {

// The GL copies of the engine's CPU textures. A texture uploads on first use and again after
// each Apply of a Texture2D; a render texture that a camera drew this frame is shown from
// the camera's own framebuffer instead (SetGpuCopy).
class TextureCache {
public:
    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // A 1 x 1 white texture (what an untextured draw samples).
    unsigned white() const { return white_; }
    unsigned Get(const std::shared_ptr<Texture>& texture);
    void SetGpuCopy(const RenderTexture& texture, unsigned glTexture);
    // Drops the copies of textures that no longer exist.
    void Prune();

    // Uploads RGBA bytes (rows from the bottom) into a new GL texture.
    static unsigned Upload(int width, int height, const std::uint8_t* rgba, bool smooth);

private:
    struct Entry {
        std::weak_ptr<Texture> texture;
        unsigned id = 0;
        int version = -1;
    };
    static int VersionOf(const Texture& texture);
    void Fill(Entry& entry, const Texture& texture);

    unsigned white_ = 0;
    std::map<const Texture*, Entry> entries_;
    std::map<const RenderTexture*, unsigned> gpuCopies_;
    std::vector<std::uint8_t> scratch_;
};

}  // namespace engine
