/*
 * Checks the view's edges: the PNG a frame is saved as, the errors reported when a font, view,
 * shader or file cannot be made, and the screen size set on opening. The failure cases each look
 * for the offending path, size or shader stage in the error text, so those messages are part of
 * what is kept fixed.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>

#include "ViewKit.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScreen.h"
#include "engine/view/Font.h"
#include "engine/view/GlContext.h"
#include "engine/view/GlProgram.h"

using namespace engine;
using namespace viewkit;

TEST(View, AScreenshotIsThePngOfTheFrameTopRowFirst) {
    Offscreen o(8, 4);
    Camera& bottom = MakeCamera({0, 0, -5}, Color::red());
    // Camera rects count y from the bottom: 0 to 0.5 is the lower half, rows 2 and 3 of the four
    // in the file.
    bottom.rect = Rect(0, 0, 1, 0.5f);
    Camera& top = MakeCamera({0, 0, -5}, Color::blue());
    top.rect = Rect(0, 0.5f, 1, 0.5f);
    const FrameImage& frame = o.Frame();
    const std::string path = (o.world.dataPath() / "shot.png").string();
    std::string error;
    ASSERT_TRUE(frame.WritePng(path, error)) << error;

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
    // The format is set between the begin and finish calls, because PNG_IMAGE_SIZE and the decoded
    // layout depend on it.
    image.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));
    EXPECT_EQ(image.width, 8u);
    EXPECT_EQ(image.height, 4u);
    // Four bytes a pixel, rows 8 wide: pixel (7, 3) starts at byte (3 * 8 + 7) * 4 = 124 of 128.
    auto at = [&](int x, int row) { return pixels.data() + (row * 8 + x) * 4; };
    EXPECT_EQ(at(0, 0)[2], 255);  // the top row is blue
    EXPECT_EQ(at(0, 0)[0], 0);
    EXPECT_EQ(at(7, 3)[0], 255);  // the bottom row is red
}

TEST(View, AnUnwritableScreenshotPathIsAnErrorNamingIt) {
    Offscreen o(4, 4);
    const FrameImage& frame = o.Frame();
    std::string error;
    const std::string path = (o.world.dataPath() / "missing" / "shot.png").string();
    EXPECT_FALSE(frame.WritePng(path, error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(View, FaultsAreErrorsNamingWhatFailed) {
    engine::testing::World world;
    std::string error;
    Font font("/no/such/font.ttf", error);
    EXPECT_FALSE(font);
    EXPECT_NE(error.find("/no/such/font.ttf"), std::string::npos) << error;

    // Cleared before each step so that a message left by the one before cannot satisfy the next
    // check.
    error.clear();
    EXPECT_EQ(View::OpenOffscreen(0, 10, error), nullptr);
    EXPECT_NE(error.find("0 x 10"), std::string::npos) << error;

    error.clear();
    auto context = GlContext::CreateOffscreen(error);
    // Fatal, because compiling a shader needs a current GL context.
    ASSERT_NE(context, nullptr) << error;
    GlProgram broken("broken", "#version 330 core\nvoid main() { nonsense; }",
                     "#version 330 core\nvoid main() {}", error);
    EXPECT_FALSE(broken);
    EXPECT_NE(error.find("broken shader's vertex stage did not compile"), std::string::npos)
        << error;
}

TEST(View, OpeningOffscreenSetsTheScreenSize) {
    // Unequal sides, so a swap of width and height would show.
    Offscreen o(30, 50);
    EXPECT_EQ(Screen::width(), 30);
    EXPECT_EQ(Screen::height(), 50);
    EXPECT_EQ(CanvasScreen::size(), Vector2(30, 50));
    const FrameImage& frame = o.Frame();
    EXPECT_EQ(frame.width, 30);
    EXPECT_EQ(frame.height, 50);
}
