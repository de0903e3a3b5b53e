/*
 * Reads pixels from a frame held in memory and saves the frame as an 8-bit RGBA PNG. The buffer
 * starts with the bottom row and PNG with the top one, so WritePng goes through the rows
 * backwards. The file closes itself on every return, while the libpng structs are destroyed by
 * hand on each path.
 */
#include "engine/view/FrameImage.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace engine {
namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

Color FrameImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::clear();
    // Four bytes per pixel: with width 4, pixel (2, 1) starts at byte (1 * 4 + 2) * 4 = 24.
    const std::uint8_t* p = rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

bool FrameImage::WritePng(const std::string& path, std::string& error) const {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        error = "the screenshot " + path + " cannot be written: " + std::strerror(errno);
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        // This serves both failures, as libpng accepts a null png here.
        png_destroy_write_struct(&png, nullptr);
        error = "the screenshot " + path + " cannot be written: libpng did not start";
        return false;
    }
    // libpng reports errors by jumping back to this point. `png` and `info` are set before it and
    // not changed before the jump, so they still hold their values for the cleanup.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        error = "the screenshot " + path + " cannot be written: libpng failed";
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // PNG rows run from the top.
    for (int y = height - 1; y >= 0; --y)
        png_write_row(png, rgba.data() + static_cast<std::size_t>(y) * width * 4);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Buffered bytes may fail to reach the disk only now, for instance when it is full, so success
    // is reported after the flush.
    if (std::fflush(file.get()) != 0 || std::ferror(file.get())) {
        error = "the screenshot " + path + " cannot be written: " + std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace engine
