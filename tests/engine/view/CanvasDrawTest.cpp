/*
 * Draws canvases into a 64 x 64 frame and checks single pixels or counts of lit ones. The canvas
 * screen has the frame's size, so a canvas unit is a pixel, with (0, 0) at the bottom left. A test
 * makes an Offscreen, builds its scene, calls Frame() to render it and samples points on both
 * sides of the expected edges. Several tests have no camera, so what no canvas covers stays black.
 * Textures reach a RawImage by the name they are registered under in TextureLibrary.
 */
#include <gtest/gtest.h>

#include "ViewKit.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/SoftMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiKit.h"
#include "engine/view/SpritePlaceholders.h"
#include "engine/view/TextureLibrary.h"

using namespace engine;
using namespace viewkit;
using namespace uikit;

namespace {

const Vector2 kScreen{64, 64};

// Hands the image back so that calls can be chained. viewkit has its own Colored for materials,
// which is called by its qualified name here.
Image& Colored(Image& image, Color color) {
    image.SetColor(color);
    return image;
}

// Pixels of the frame that are not black, inside and outside `rect`.
std::pair<int, int> LitPixels(const FrameImage& frame, Rect rect) {
    int inside = 0, outside = 0;
    // Pixels are judged by their centres: with a rect starting at x 4, column 3 (3.5) is outside
    // and column 4 (4.5) is inside.
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x)
            if (!Near(frame.At(x, y), Color::black(), 0.01f))
                ++(rect.Contains({x + 0.5f, y + 0.5f}) ? inside : outside);
    return {inside, outside};
}

}  // namespace

TEST(CanvasDraw, AnImageAnchoredTopLeftLandsTopLeftInItsColour) {
    Offscreen o;
    GameObject& canvas = MakeCanvas("Canvas", 0, kScreen);
    GameObject& go = GameObject::CreateWith<RectTransform>("Badge", &canvas.transform());
    go.AddComponent<Image>().SetColor(Color::green());
    RectTransform& rect = RectOf(go);
    // Anchored and pivoted at the top left, the 16 x 8 badge covers columns 0..15 and rows 56..63.
    rect.SetAnchorMin({0, 1});
    rect.SetAnchorMax({0, 1});
    rect.SetPivot({0, 1});
    rect.SetSizeDelta({16, 8});
    rect.SetAnchoredPosition({0, 0});
    const FrameImage& frame = o.Frame();
    EXPECT_PIXEL(frame, 1, 62, Color::green());
    EXPECT_PIXEL(frame, 15, 57, Color::green());
    EXPECT_PIXEL(frame, 17, 62, Color::black());
    EXPECT_PIXEL(frame, 1, 54, Color::black());
    EXPECT_PIXEL(frame, 50, 10, Color::black());
}

TEST(CanvasDraw, AFilledImageCoversItsFillAmountFromTheLeft) {
    struct Case {
        float fill;
        int lastColoured;  // column
    };
    // A bar 40 wide filled to 0.25 colours ten columns, 0..9. For a fill of 0 the last column is
    // -1, so the final check falls on column 0, which must then be black.
    for (Case c : {Case{0.5f, 19}, Case{0.25f, 9}, Case{1, 39}, Case{0, -1}}) {
        Offscreen o;
        GameObject& canvas = MakeCanvas("Canvas", 0, kScreen);
        Colored(MakeImage("Bar", canvas, {0, 10, 40, 10}), Color::red()).SetFillAmount(c.fill);
        const FrameImage& frame = o.Frame();
        SCOPED_TRACE(c.fill);
        if (c.lastColoured >= 0) {
            EXPECT_PIXEL(frame, 0, 15, Color::red());
            EXPECT_PIXEL(frame, c.lastColoured, 15, Color::red());
        }
        EXPECT_PIXEL(frame, c.lastColoured + 1, 15, Color::black());
    }
}

TEST(CanvasDraw, ATextLabelDrawsGlyphPixelsInsideItsRectOnly) {
    Offscreen o;
    GameObject& canvas = MakeCanvas("Canvas", 0, kScreen);
    GameObject& go = MakeRect("Label", canvas, {4, 8, 56, 48});
    Text& text = go.AddComponent<Text>();
    text.SetFontSize(16);
    text.SetText("Hi <color=#FF0000>there</color>");
    const FrameImage& frame = o.Frame();
    auto [inside, outside] = LitPixels(frame, {4, 8, 56, 48});
    EXPECT_GT(inside, 60);
    EXPECT_EQ(outside, 0);
    // The coloured run draws red glyphs, the rest white ones.
    int red = 0, white = 0;
    for (int y = 8; y < 56; ++y)
        for (int x = 4; x < 60; ++x) {
            Color c = frame.At(x, y);
            // Soft glyph edges with red below 0.9 count for neither colour.
            red += c.r > 0.9f && c.g < 0.1f;
            white += c.r > 0.9f && c.g > 0.9f;
        }
    EXPECT_GT(red, 10);
    EXPECT_GT(white, 10);
}

TEST(CanvasDraw, ARenderTextureShowsThroughARawImage) {
    Offscreen o;
    auto target = std::make_shared<RenderTexture>(8, 8);
    Camera& camera = MakeCamera({0, 0, -5}, Color::red());
    camera.targetTexture = target;
    MakeBox({0, 0, 0}, viewkit::Colored(Color::blue()), {2, 2, 2});
    MakeCamera({0, 0, -5}, Color::black(), 5);  // the screen's own camera, drawn later
    TextureLibrary::Register("Preview", target);
    GameObject& canvas = MakeCanvas("Canvas", 0, kScreen);
    MakeRect("Preview", canvas, {32, 32, 32, 32}).AddComponent<RawImage>().texture = "Preview";
    const FrameImage& frame = o.Frame();
    // The 8 x 8 texture is shown over 32 x 32 pixels, 4 to a texel: (34, 34) shows texel (0, 0),
    // which is background, and (48, 48) shows texel (4, 4), which is on the box.
    EXPECT_PIXEL(frame, 34, 34, Color::red());
    EXPECT_PIXEL(frame, 48, 48, Color::blue());
    EXPECT_PIXEL(frame, 10, 10, Color::black());
    // The camera's pixels were read back into the texture the rest of the engine reads.
    EXPECT_TRUE(Near(target->GetPixel(0, 0), Color::red()));
    EXPECT_TRUE(Near(target->GetPixel(4, 4), Color::blue()));
}

TEST(CanvasDraw, CanvasGroupAlphaMultipliesDownTheTree) {
    struct Case {
        float alpha;
        Color seen;
    };
    for (Case c : {Case{0, Color::black()}, Case{0.5f, Color(0.5f, 0.5f, 0.5f, 1)},
                   Case{1, Color::white()}}) {
        Offscreen o;
        GameObject& canvas = MakeCanvas("Canvas", 0, kScreen);
        GameObject& panel = MakeRect("Panel", canvas, {0, 0, 64, 64});
        // The alpha is set on the panel alone and has to reach the image and the text below it.
        // White at 0.5 over black gives 0.5 grey.
        panel.AddComponent<CanvasGroup>().SetAlpha(c.alpha);
        MakeImage("Inner", panel, {8, 8, 16, 16});
        GameObject& label = MakeRect("Label", panel, {30, 30, 30, 30});
        label.AddComponent<Text>().SetText("W");
        const FrameImage& frame = o.Frame();
        EXPECT_PIXEL(frame, 16, 16, c.seen) << c.alpha;
        if (c.alpha == 0) {
            // The pixel above belongs to the image; counting the whole frame shows that the text
            // is gone too.
            EXPECT_EQ(LitPixels(frame, {0, 0, 64, 64}).first, 0);
        }
    }
}

TEST(CanvasDraw, ASoftMaskClipsWhatLiesBelowItToItsRect) {
    Offscreen o;
    GameObject& canvas = MakeCanvas("Canvas", 0, kScreen);
    GameObject& viewport = MakeRect("Viewport", canvas, {10, 10, 20, 20});
    viewport.AddComponent<SoftMask>();
    // The content reaches from 10 to 74 on the screen, past the viewport's 10..30, so without the
    // mask (32, 32) would be green.
    Colored(MakeImage("Content", viewport, {0, 0, 64, 64}), Color::green());
    const FrameImage& frame = o.Frame();
    EXPECT_PIXEL(frame, 12, 12, Color::green());
    EXPECT_PIXEL(frame, 28, 28, Color::green());
    EXPECT_PIXEL(frame, 32, 32, Color::black());
    EXPECT_PIXEL(frame, 5, 5, Color::black());
}

TEST(CanvasDraw, CanvasesDrawInSortOrderOverTheCameras) {
    Offscreen o;
    MakeCamera({0, 0, -5}, Color::blue());
    // High is made first, so drawing in creation order would leave green on top; the sorting order
    // has to decide.
    GameObject& high = MakeCanvas("High", 2, kScreen);
    Colored(MakeImage("Top", high, {0, 0, 32, 64}), Color::red());
    GameObject& low = MakeCanvas("Low", 1, kScreen);
    Colored(MakeImage("Under", low, {0, 0, 64, 64}), Color::green());
    const FrameImage& frame = o.Frame();
    EXPECT_PIXEL(frame, 10, 32, Color::red());
    EXPECT_PIXEL(frame, 50, 32, Color::green());
}

TEST(CanvasDraw, ASpriteWithoutAnImageDrawsItsPlaceholder) {
    Offscreen o;
    GameObject& canvas = MakeCanvas("Canvas", 0, kScreen);
    // The test gives this name no texture, so the image falls back to a placeholder: a rounded
    // tile in the name's colour with initials on it.
    MakeImage("Icon", canvas, {0, 0, 64, 64}).sprite = "gold_coin";
    const FrameImage& frame = o.Frame();
    EXPECT_PIXEL(frame, 6, 32, SpritePlaceholders::ColorOf("gold_coin"));
    EXPECT_PIXEL(frame, 0, 0, Color::black());  // the rounded corner
    // The initials draw white in the middle.
    int white = 0;
    for (int y = 16; y < 48; ++y)
        for (int x = 16; x < 48; ++x)
            white += Near(frame.At(x, y), Color::white(), 0.05f);
    EXPECT_GT(white, 30);
}

TEST(SpritePlaceholders, InitialsComeFromTheFirstTwoWords) {
    // A word starts after a space, underscore, slash or dash, and at a capital that follows a
    // small letter. Leading separators are skipped, a digit can be an initial, and a third word is
    // ignored: "ui/Shop-Chest" gives US.
    const std::pair<const char*, const char*> cases[] = {
        {"gold_coin", "GC"},     {"GoldCoin", "GC"}, {"saber hilt long", "SH"},
        {"icon", "I"},           {"", ""},           {"--x", "X"},
        {"ui/Shop-Chest", "US"}, {"42 stars", "4S"},
    };
    for (auto [name, initials] : cases)
        EXPECT_EQ(SpritePlaceholders::Initials(name), initials) << name;
    // The same name must give exactly the same colour, hence the tolerance of 0.
    EXPECT_TRUE(Near(SpritePlaceholders::ColorOf("a"), SpritePlaceholders::ColorOf("a"), 0));
    EXPECT_FALSE(Near(SpritePlaceholders::ColorOf("gem"), SpritePlaceholders::ColorOf("coin")));
}

TEST(CanvasDraw, ATextureShowsThroughARawImageAndFollowsApply) {
    Offscreen o;
    auto texture = std::make_shared<Texture2D>(2, 2);
    texture->filterMode = FilterMode::Point;
    // Pixels run left to right, bottom row first: red and green below, blue and white above. With
    // point sampling each texel fills a flat block of 32 x 32.
    texture->SetPixels({Color::red(), Color::green(), Color::blue(), Color::white()});
    texture->Apply();
    TextureLibrary::Register("Flag", texture);
    GameObject& canvas = MakeCanvas("Canvas", 0, kScreen);
    MakeRect("Flag", canvas, {0, 0, 64, 64}).AddComponent<RawImage>().texture = "Flag";
    const FrameImage& frame = o.Frame();
    // Row 0 of the texture is its bottom row.
    EXPECT_PIXEL(frame, 10, 10, Color::red());
    EXPECT_PIXEL(frame, 50, 10, Color::green());
    EXPECT_PIXEL(frame, 10, 50, Color::blue());
    EXPECT_PIXEL(frame, 50, 50, Color::white());
    // SetPixel changes the texture's own data; what is drawn follows at the next Apply(), so the
    // frame in between is still red.
    texture->SetPixel(0, 0, Color::black());
    EXPECT_PIXEL(o.Frame(), 10, 10, Color::red());  // not applied yet
    texture->Apply();
    EXPECT_PIXEL(o.Frame(), 10, 10, Color::black());
}

TEST(CanvasDraw, AScreenSpaceCameraCanvasDrawsWithItsCamera) {
    Offscreen o;
    auto target = std::make_shared<RenderTexture>(16, 16);
    Camera& camera = MakeCamera({0, 0, -5}, Color::blue());
    camera.targetTexture = target;
    GameObject& canvas = MakeCanvas("Canvas", 0, kScreen);
    canvas.GetComponent<Canvas>()->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
    canvas.GetComponent<Canvas>()->worldCamera = &camera;
    // The left half of the 64 wide canvas becomes columns 0..7 of the 16 wide texture, so texel 2
    // is red and texel 13 still has the camera's blue.
    Colored(MakeImage("Half", canvas, {0, 0, 32, 64}), Color::red());
    const FrameImage& frame = o.Frame();
    // Into the camera's texture, stretched from the canvas screen; not onto the screen.
    EXPECT_TRUE(Near(target->GetPixel(2, 8), Color::red()));
    EXPECT_TRUE(Near(target->GetPixel(13, 8), Color::blue()));
    EXPECT_PIXEL(frame, 10, 32, Color::black());
}
