/*
 * Checks texture rotation, flipping and scaling by drawing small textures from letters and reading
 * them back as letters, so an expected picture can be written as text. Make and Read are inverses:
 * both put the top text row at the highest y, and ColourOf links letters and colours for both.
 * Besides pixels, the tests pin the side effects callers depend on: how often a texture is
 * uploaded, which render texture stays active, and what is logged when arguments are refused.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/testing/World.h"
#include "framework/utils/TextureUtils.h"

using namespace engine;
using Brightforge::Utils::TextureUtils;
using engine::testing::World;

namespace {

// Textures drawn as rows of letters, top row first; each letter is a distinct colour.
using Rows = std::vector<std::string>;

// 'A' gives k = 1/32 and 'Z' gives 26/32, so the channels stay between 0 and 1 and no two capitals
// share a colour. Read needs that to turn a pixel back into one letter.
Color ColourOf(char letter) {
    float k = static_cast<float>(letter - 'A' + 1) / 32.0f;
    return {k, 1 - k, k / 2, 1};
}

// Needs at least one row, and rows as long as the first, whose length becomes the width. With two
// rows, row 0 goes to y = 1 and row 1 to y = 0. The closing Apply counts as one upload, which the
// applyCount checks include.
Texture2D Make(const Rows& rows) {
    const int h = static_cast<int>(rows.size()), w = static_cast<int>(rows.front().size());
    Texture2D tex(w, h);
    for (int row = 0; row < h; ++row)
        for (int x = 0; x < w; ++x)
            tex.SetPixel(x, h - 1 - row, ColourOf(rows[row][x]));
    tex.Apply();
    return tex;
}

Rows Read(const Texture& tex) {
    Rows rows;
    for (int y = tex.height() - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < tex.width(); ++x) {
            // Stays '?' when no letter has the pixel's colour, so a stray colour shows in the
            // failed comparison.
            char found = '?';
            for (char c = 'A'; c <= 'Z'; ++c)
                if (tex.GetPixel(x, y) == ColourOf(c)) found = c;
            row += found;
        }
        rows.push_back(row);
    }
    return rows;
}

const Rows kThreeByTwo = {"DEF", "ABC"};
const Rows kQuarterLeft = {"FC", "EB", "DA"};
const Rows kHalf = {"CBA", "FED"};
const Rows kQuarterRight = {"AD", "BE", "CF"};

}  // namespace

TEST(TextureUtils, RotateTurnsByWholeQuarterTurnsCounterClockwise) {
    World world;
    struct Case {
        float degrees;
        Rows expected;
    };
    // Angles are cut towards zero to whole quarter turns, then wrapped: 135 / 90 = 1.5 gives one
    // turn, 450 gives five, which equals one, and -45 gives none, where rounding down would give a
    // turn to the right.
    const Case cases[] = {
        {90, kQuarterLeft},   {135, kQuarterLeft},  {450, kQuarterLeft}, {-270, kQuarterLeft},
        {180, kHalf},         {-180, kHalf},        {269, kHalf},        {270, kQuarterRight},
        {-90, kQuarterRight}, {359, kQuarterRight}, {0, kThreeByTwo},    {45, kThreeByTwo},
        {-45, kThreeByTwo},   {720, kThreeByTwo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        Texture2D tex = Make(kThreeByTwo);
        int applied = tex.applyCount();
        TextureUtils::RotateTexture(tex, c.degrees);
        EXPECT_EQ(Read(tex), c.expected);
        EXPECT_FALSE(tex.HasUnappliedChanges());
        // A rotation that changes nothing must skip the upload, so 45 or 720 degrees leaves the
        // count as Make left it.
        bool turned = c.expected != kThreeByTwo;
        EXPECT_EQ(tex.applyCount(), applied + (turned ? 1 : 0));
    }
}

TEST(TextureUtils, QuarterTurnOfAWideTextureStandsItUp) {
    World world;
    Texture2D tex = Make({"LR"});
    tex.name = "Icon";
    TextureUtils::RotateTexture(tex, 90);
    EXPECT_EQ(tex.width(), 1);
    EXPECT_EQ(tex.height(), 2);
    EXPECT_EQ(tex.GetPixel(0, 0), ColourOf('L'));  // bottom: the old left-hand pixel
    EXPECT_EQ(tex.GetPixel(0, 1), ColourOf('R'));
    EXPECT_EQ(tex.format(), TextureFormat::RGBA32);
    EXPECT_EQ(tex.name, "Icon");

    // The refused angle must leave the pixels as the first rotation put them.
    TextureUtils::RotateTexture(tex, std::nanf(""));
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "RotateTexture: the angle is not a finite number"));
    EXPECT_EQ(Read(tex), (Rows{"R", "L"}));
}

TEST(TextureUtils, FlipReversesRowsAndUploads) {
    World world;
    Texture2D tex = Make({"DEF", "ABC", "GHI"});
    TextureUtils::FlipTextureVertically(tex);
    EXPECT_EQ(Read(tex), (Rows{"GHI", "ABC", "DEF"}));
    EXPECT_FALSE(tex.HasUnappliedChanges());
    // One upload from Make and one from the flip.
    EXPECT_EQ(tex.applyCount(), 2);
}

TEST(TextureUtils, CreateScaledTextureKeepsOrientationAndLeavesUploadToCaller) {
    World world;
    Texture2D src = Make({"CD", "AB"});
    auto scaled = TextureUtils::CreateScaledTexture(src, 4, 4, FilterMode::Point);
    ASSERT_NE(scaled, nullptr);
    EXPECT_EQ(Read(*scaled), (Rows{"CCDD", "CCDD", "AABB", "AABB"}));
    EXPECT_EQ(scaled->format(), TextureFormat::ARGB32);
    // Levels of 4x4, 2x2 and 1x1.
    EXPECT_EQ(scaled->mipmapCount(), 3);
    EXPECT_TRUE(scaled->HasUnappliedChanges());
    EXPECT_EQ(scaled->applyCount(), 0);
    EXPECT_EQ(src.filterMode, FilterMode::Point);
    EXPECT_EQ(src.applyCount(), 2);  // uploaded with its new filter mode
    // No render texture may be left active here, unlike after ScaleTextureOverGpu.
    EXPECT_EQ(RenderTexture::active(), nullptr);
    EXPECT_EQ(Read(src), (Rows{"CD", "AB"}));
}

TEST(TextureUtils, ScaleTextureInPlaceResizesAndUploads) {
    World world;
    Texture2D tex = Make({"CCDD", "CCDD", "AABB", "AABB"});
    TextureUtils::ScaleTexture(tex, 2, 2, FilterMode::Point);
    EXPECT_EQ(Read(tex), (Rows{"CD", "AB"}));
    EXPECT_FALSE(tex.HasUnappliedChanges());
    EXPECT_EQ(RenderTexture::active(), nullptr);

    TextureUtils::ScaleTexture(tex, 3, 1, FilterMode::Point);
    EXPECT_EQ(tex.width(), 3);
    EXPECT_EQ(tex.height(), 1);
}

TEST(TextureUtils, ScaleOverGpuLeavesTheTargetActive) {
    World world;
    // A source of one colour gives the same result with or without blending, so Bilinear cannot
    // disturb the letters.
    Texture2D src = Make({"A"});
    auto target = TextureUtils::ScaleTextureOverGpu(src, 3, 5, FilterMode::Bilinear);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(RenderTexture::active(), target);
    EXPECT_EQ(target->depth, 32);
    EXPECT_EQ(target->width(), 3);
    EXPECT_EQ(target->height(), 5);
    EXPECT_EQ(Read(*target), Rows(5, "AAA"));
}

TEST(TextureUtils, BadTargetSizesAreReportedAndChangeNothing) {
    World world;
    const int sizes[][2] = {{0, 4}, {4, -1}, {Texture::kMaxSize + 1, 1}};
    for (auto [w, h] : sizes) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        Texture2D tex = Make({"AB"});
        tex.name = "Badge";
        EXPECT_EQ(TextureUtils::CreateScaledTexture(tex, w, h, FilterMode::Point), nullptr);
        EXPECT_TRUE(
            world.ExpectLog(LogType::Error, "CreateScaledTexture: cannot scale texture Badge"));
        TextureUtils::ScaleTexture(tex, w, h, FilterMode::Point);
        EXPECT_TRUE(world.ExpectLog(LogType::Error, "ScaleTexture: cannot scale texture Badge"));
        EXPECT_EQ(Read(tex), (Rows{"AB"}));
        // Point was asked for, so a size check made only after setting the filter mode would fail
        // here.
        EXPECT_EQ(tex.filterMode, FilterMode::Bilinear);
        EXPECT_EQ(RenderTexture::active(), nullptr);
    }
}
