/*
 * Checks pixel storage in textures and the drawing and reading of render targets, using a 2 x 2
 * image with four distinct colours so that a flipped or shifted result shows. Blit,
 * ClearRenderTarget, DrawTexture and ReadPixels share one piece of state, the active render
 * texture, so the order of SetActive and Blit calls matters. Rejected input is checked twice:
 * through the logged error and through the pixels or size that must stay as they were.
 */
#include <gtest/gtest.h>

#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/testing/World.h"

using namespace engine;
using engine::testing::World;

namespace {

const Color kRed = Color::red(), kGreen = Color::green(), kBlue = Color::blue();
const Color kWhite = Color::white();

// 2 x 2: red, green on the bottom row; blue, white on the top row.
std::shared_ptr<Texture2D> Checker() {
    auto t = std::make_shared<Texture2D>(2, 2);
    t->SetPixels({kRed, kGreen, kBlue, kWhite});
    return t;
}

}  // namespace

TEST(Texture2D, PixelsAreRowsFromTheBottomWithWrapAndFormat) {
    World world;
    auto t = Checker();
    EXPECT_EQ(t->GetPixel(1, 0), kGreen);
    EXPECT_EQ(t->GetPixel(0, 1), kBlue);
    // Pixel (x, y) is at y * width + x, so index 3 is (1, 1).
    EXPECT_EQ(t->GetPixels()[3], kWhite);
    EXPECT_EQ(t->GetPixel(2, 0), kRed);  // repeat
    t->wrapMode = TextureWrapMode::Clamp;
    // Clamping takes x = 5 to 1 and y = -3 to 0, the green corner.
    EXPECT_EQ(t->GetPixel(5, -3), kGreen);
    // The exact middle weighs all four pixels equally: each channel is 1 in two of them, so the
    // average is 0.5.
    EXPECT_EQ(t->GetPixelBilinear(0.5f, 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    t->SetPixel(7, 7, kRed);  // outside: ignored
    EXPECT_EQ(t->GetPixel(1, 1), kWhite);

    EXPECT_EQ(Texture2D(3, 1).GetPixel(2, 0), Color::clear());
    Texture2D rgb(1, 1, TextureFormat::RGB24);
    rgb.SetPixel(0, 0, Color(2, 0.5f, -1, 0.25f));
    // This format limits channels to 0 to 1 and stores no alpha, which reads as 1. The float
    // format below keeps the 2.
    EXPECT_EQ(rgb.GetPixel(0, 0), Color(1, 0.5f, 0, 1));
    Texture2D hdr(1, 1, TextureFormat::RGBAFloat);
    hdr.SetPixel(0, 0, Color(2, 0, 0, 1));
    EXPECT_EQ(hdr.GetPixel(0, 0), Color(2, 0, 0, 1));
}

TEST(Texture2D, SizeChangesUploadsAndBadInput) {
    World world;
    auto t = Checker();
    EXPECT_TRUE(t->HasUnappliedChanges());
    t->Apply();
    EXPECT_FALSE(t->HasUnappliedChanges());
    EXPECT_EQ(t->applyCount(), 1);
    // Halving the longer side from 256 down to 1 gives nine levels; without mipmaps there is just
    // the one.
    EXPECT_EQ(Texture2D(256, 64).mipmapCount(), 9);
    EXPECT_EQ(Texture2D(256, 64, TextureFormat::RGBA32, false).mipmapCount(), 1);

    t->SetPixels({kRed});
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "got 1 pixels, expected 4"));
    // An array of the wrong length is refused as a whole, so the old pixels remain.
    EXPECT_EQ(t->GetPixel(0, 1), kBlue);

    EXPECT_TRUE(t->Reinitialize(1, 2));
    EXPECT_EQ(t->width(), 1);
    EXPECT_EQ(t->GetPixels(), std::vector<Color>(2, Color::clear()));
    EXPECT_FALSE(t->Reinitialize(0, 4));
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "0 x 4"));
    // The failed call leaves the earlier 1 x 2 size in place.
    EXPECT_EQ(t->height(), 2);

    Texture2D huge(Texture::kMaxSize + 1, 1);
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "each side must be 1 to 16384 pixels"));
    // A constructor has no result to report failure with, so the refused size leaves an empty
    // texture whose reads give clear.
    EXPECT_EQ(huge.width(), 0);
    EXPECT_EQ(huge.GetPixel(0, 0), Color::clear());
}

TEST(RenderTexture, BlitScalesAndReadPixelsReadsBack) {
    World world;
    auto src = Checker();
    // Point filtering turns each source pixel into a plain 2 x 2 block of the 4 x 4 target,
    // without mixed colours at the edges.
    src->filterMode = FilterMode::Point;
    auto rt = std::make_shared<RenderTexture>(4, 4);
    EXPECT_FALSE(rt->IsCreated());
    Graphics::Blit(*src, rt);
    EXPECT_TRUE(rt->IsCreated());
    // Blit creates the target on demand and leaves it active, which the ReadPixels below depends
    // on.
    EXPECT_EQ(RenderTexture::active(), rt);
    EXPECT_EQ(rt->GetPixel(0, 0), kRed);
    EXPECT_EQ(rt->GetPixel(1, 1), kRed);
    EXPECT_EQ(rt->GetPixel(2, 1), kGreen);
    EXPECT_EQ(rt->GetPixel(3, 3), kWhite);

    Texture2D back(4, 4);
    back.ReadPixels(Rect(0, 0, 4, 4), 0, 0);
    EXPECT_EQ(back.GetPixel(0, 3), kBlue);
    EXPECT_TRUE(back.HasUnappliedChanges());

    // Bilinear at equal size copies exactly; a part of the target can be drawn and read.
    auto same = std::make_shared<RenderTexture>(2, 2);
    src->filterMode = FilterMode::Bilinear;
    Graphics::Blit(*src, same);
    Texture2D copy(2, 2);
    copy.ReadPixels(Rect(0, 0, 2, 2), 0, 0);
    EXPECT_EQ(copy.GetPixels(), src->GetPixels());

    // The second Blit made `same` active, so `rt` has to be selected again before it is cleared
    // and drawn on.
    RenderTexture::SetActive(rt);
    Graphics::ClearRenderTarget(Color::clear());
    Graphics::DrawTexture(Rect(2, 2, 2, 2), *src);
    EXPECT_EQ(rt->GetPixel(1, 1), Color::clear());
    // The image fills only the upper right quarter, so target pixel (3, 2) shows source pixel (1,
    // 0).
    EXPECT_EQ(rt->GetPixel(3, 2), kGreen);
    Texture2D corner(1, 1);
    corner.ReadPixels(Rect(3, 3, 1, 1), 0, 0);
    EXPECT_EQ(corner.GetPixel(0, 0), kWhite);
}

TEST(RenderTexture, ReadPixelsFaultsAreReportedAndClipped) {
    World world;
    Texture2D tex(2, 2);
    tex.ReadPixels(Rect(0, 0, 2, 2), 0, 0);
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "no active render texture"));

    auto rt = std::make_shared<RenderTexture>(2, 2);
    RenderTexture::SetActive(rt);
    Graphics::ClearRenderTarget(kGreen);
    tex.ReadPixels(Rect(1, 1, 2, 2), 0, 0);
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "reaches outside the render texture (2 x 2)"));
    // Only target pixel (1, 1) lies inside the requested area. It is copied to (0, 0), and the
    // rest of the texture is left alone.
    EXPECT_EQ(tex.GetPixel(0, 0), kGreen);
    EXPECT_EQ(tex.GetPixel(1, 0), Color::clear());
}

TEST(RenderTexture, ReleaseDropsPixelsAndSizeChangesNeedARelease) {
    World world;
    auto rt = std::make_shared<RenderTexture>(8, 8);
    rt->name = "Preview";
    EXPECT_TRUE(rt->Create());
    EXPECT_TRUE(rt->Create());
    // Create on a texture that already exists succeeds without creating it again.
    EXPECT_EQ(rt->createCount(), 1);
    RenderTexture::SetActive(rt);
    Graphics::ClearRenderTarget(kBlue);

    rt->SetWidth(16);
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "SetWidth on Preview that is created"));
    // The size is fixed while the texture is created; the refused change also keeps the pixels.
    EXPECT_EQ(rt->width(), 8);
    EXPECT_EQ(rt->GetPixel(7, 7), kBlue);

    rt->Release();
    rt->Release();
    // The second Release has nothing to drop and is not counted.
    EXPECT_EQ(rt->releaseCount(), 1);
    EXPECT_EQ(rt->GetPixel(7, 7), Color::clear());
    rt->SetWidth(16);
    rt->SetHeight(4);
    EXPECT_TRUE(rt->Create());
    EXPECT_EQ(rt->width(), 16);
    EXPECT_EQ(rt->height(), 4);
    EXPECT_EQ(rt->createCount(), 2);
}
