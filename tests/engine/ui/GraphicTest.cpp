/*
 * Covers what the drawable components compute: fades of the renderer alpha, image fill, text
 * layout and its mesh, the progress bar and line points. Time-based tests set a start value, begin
 * the change and let the World run for a stated number of seconds, then compare with the linear
 * value for that moment. The others set properties and read the result directly, without stepping
 * a frame.
 */
#include <gtest/gtest.h>

#include "UiKit.h"
#include "engine/core/Time.h"
#include "engine/testing/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LineGraphic.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"

using namespace engine;
using namespace uikit;
using engine::testing::World;

TEST(Graphic, CrossFadeAlphaRunsOnTheClockItWasAskedFor) {
    struct Case {
        bool ignoreTimeScale;
        float timeScale;
        float alphaAfterHalf, alphaAfterFull;  // of a 1 s fade, after 0.5 s and 1 s real time
    };
    // With scaled time, half a real second at time scale 0.5 is 0.25 s of the fade, hence alpha
    // 0.25, and a full second gives 0.5. At time scale 0 such a fade stands still, while one that
    // ignores the scale runs as usual.
    const Case cases[] = {{true, 0, 0.5f, 1},
                          {true, 0.5f, 0.5f, 1},
                          {false, 1, 0.5f, 1},
                          {false, 0.5f, 0.25f, 0.5f},
                          {false, 0, 0, 0}};
    for (const Case& c : cases) {
        World world;
        GameObject& canvas = MakeCanvas();
        Image& image = MakeImage("Image", canvas, {0, 0, 10, 10});
        // Starting from 0 with a target of 1 over 1 s makes the alpha equal to the elapsed share
        // of the fade.
        image.SetRendererAlpha(0);
        Time::SetTimeScale(c.timeScale);
        image.CrossFadeAlpha(1, 1, c.ignoreTimeScale);
        EXPECT_FLOAT_EQ(image.rendererAlpha(), 0);  // nothing moves before the next frame
        world.Seconds(0.5f, 0.05f);
        EXPECT_NEAR(image.rendererAlpha(), c.alphaAfterHalf, 1e-4)
            << c.ignoreTimeScale << " " << c.timeScale;
        world.Seconds(0.5f, 0.05f);
        EXPECT_NEAR(image.rendererAlpha(), c.alphaAfterFull, 1e-4);
        EXPECT_FLOAT_EQ(image.color().a, 1);  // the colour itself is untouched
    }
}

TEST(Graphic, CrossFadeEdgeCases) {
    World world;
    GameObject& canvas = MakeCanvas();
    Image& image = MakeImage("Image", canvas, {0, 0, 10, 10});
    image.CrossFadeAlpha(0.2f, 0, true);  // no duration: at once
    EXPECT_FLOAT_EQ(image.rendererAlpha(), 0.2f);

    image.CrossFadeAlpha(1, 1, true);
    world.Seconds(0.5f, 0.05f);
    // The first fade went from 0.2 towards 1 and stands at 0.6 halfway. The new one takes a full
    // second from there to 0, so half a second later 0.3 is left.
    image.CrossFadeAlpha(0, 1, true);  // replaces the running fade, from where it was
    world.Seconds(0.5f, 0.05f);
    EXPECT_NEAR(image.rendererAlpha(), 0.3f, 1e-4);
    image.SetRendererAlpha(0.9f);  // stops it
    world.Seconds(0.5f, 0.05f);
    EXPECT_FLOAT_EQ(image.rendererAlpha(), 0.9f);
    EXPECT_FALSE(image.IsFading());

    image.gameObject().SetActive(false);
    image.CrossFadeAlpha(0.1f, 1, true);  // an inactive object cannot run it: at once
    EXPECT_FLOAT_EQ(image.rendererAlpha(), 0.1f);

    image.gameObject().SetActive(true);
    image.SetColor(Color(1, 1, 1, 0.5f));
    canvas.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    // Renderer alpha, colour alpha and group alpha multiply: 0.1 * 0.5 * 0.5 = 0.025.
    EXPECT_FLOAT_EQ(image.EffectiveAlpha(), 0.1f * 0.5f * 0.5f);
}

TEST(Image, FillAmountIsClamped) {
    World world;
    GameObject& canvas = MakeCanvas();
    Image& image = MakeImage("Image", canvas, {0, 0, 10, 10});
    // The first element must keep its spelled-out type, because the list's element type is deduced
    // from it and the braced pairs convert to it.
    for (auto [set, expect] : {std::pair{0.4f, 0.4f}, {-1.0f, 0.0f}, {3.0f, 1.0f}}) {
        image.SetFillAmount(set);
        EXPECT_FLOAT_EQ(image.fillAmount(), expect);
    }
}

TEST(Text, LayoutSitsInTheRectAndReportsEveryLayoutChange) {
    World world;
    GameObject& canvas = MakeCanvas();
    GameObject& go = MakeRect("Label", canvas, {100, 100, 300, 100});  // local x -150..150
    Text& text = go.AddComponent<Text>();
    int changes = 0;
    Subscription sub = text.layoutChanged.Subscribe([&] { ++changes; });
    text.SetFontSize(10);
    text.SetText("ab <color=#FF0000>c</color>");
    // One report for the font size and one for the text. The subscription came after the component
    // was added, so nothing raised earlier is counted.
    EXPECT_EQ(changes, 2);

    TextInfo& info = text.textInfo();
    // Tags are not characters: what remains is a, b, a space and c.
    ASSERT_EQ(info.characterCount, 4);
    EXPECT_EQ(info.characterInfo[0].bottomLeft, Vector3(-150, 50 - 8 - 2, 0));
    EXPECT_FALSE(info.characterInfo[2].isVisible);
    EXPECT_EQ(info.characterInfo[3].color, Color::red());
    // The three visible characters have four vertices each and the space has none. That is why the
    // next check goes through vertexIndex: c is character 3, and 3 * 4 would already be past the
    // end.
    ASSERT_EQ(info.meshInfo[0].vertices.size(), 12u);
    EXPECT_EQ(info.meshInfo[0].vertices[info.characterInfo[3].vertexIndex],
              info.characterInfo[3].bottomLeft);

    RectOf(go).SetSizeDelta({200, 100});  // a new rect size reflows
    EXPECT_EQ(changes, 3);
    // The rect is now 200 wide and centred on its origin, so the left edge moves from -150 to
    // -100.
    EXPECT_EQ(text.textInfo().characterInfo[0].bottomLeft.x, -100);
    text.SetColor(Color::green());  // no layout change, but the next layout has it
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(text.textInfo().characterInfo[0].color, Color::green());

    // Vertex edits reach the mesh when pushed, and a forced update drops them.
    text.textInfo().meshInfo[0].vertices[0].y += 7;
    // textInfo and mesh hold separate vertices, so the edit above shows in the first alone until
    // it is pushed.
    EXPECT_NE(text.mesh()[0].vertices[0], text.textInfo().meshInfo[0].vertices[0]);
    text.UpdateVertexData();
    EXPECT_EQ(text.mesh()[0].vertices[0], text.textInfo().meshInfo[0].vertices[0]);
    Vector3 edited = text.mesh()[0].vertices[0];
    text.ForceMeshUpdate();
    EXPECT_EQ(text.mesh()[0].vertices[0], edited - Vector3(0, 7, 0));
}

TEST(ProgressBar, JumpsOrAnimatesOnUnscaledTime) {
    World world;
    GameObject& canvas = MakeCanvas();
    GameObject& go = MakeRect("Bar", canvas, {0, 0, 200, 20});
    Image& fill = MakeImage("Fill", go, {0, 0, 200, 20});
    fill.SetFillAmount(0);
    // Added once the Fill child exists, which the bar is expected to find by itself.
    ProgressBar& bar = go.AddComponent<ProgressBar>();
    EXPECT_EQ(bar.fill.Get(), &fill);

    bar.SetValue(0.5f);
    EXPECT_FLOAT_EQ(fill.fillAmount(), 0.5f);
    // With game time stopped, any progress of the animation must come from unscaled time.
    Time::SetTimeScale(0);
    bar.animationDuration = 1;
    bar.SetValue(1, true);
    world.Seconds(0.5f, 0.05f);
    // Halfway from 0.5 to 1. The next 0.6 s carry it past the 1 s duration, where the fill must
    // stop at exactly 1.
    EXPECT_NEAR(fill.fillAmount(), 0.75f, 1e-4);
    EXPECT_TRUE(bar.IsAnimating());
    world.Seconds(0.6f, 0.05f);
    EXPECT_FLOAT_EQ(fill.fillAmount(), 1);
    EXPECT_FALSE(bar.IsAnimating());

    bar.SetProgress(30, 40);
    EXPECT_FLOAT_EQ(bar.value(), 0.75f);
    // A total of zero must give an empty bar instead of a division by zero.
    bar.SetProgress(5, 0);
    EXPECT_FLOAT_EQ(bar.value(), 0);
    bar.SetBarColor(Color::red());
    EXPECT_EQ(fill.color(), Color::red());
}

TEST(LineGraphic, PointsAreSharesOfTheReferenceSize) {
    World world;
    GameObject& canvas = MakeCanvas();
    GameObject& go = MakeRect("Line", canvas, {0, 0, 1000, 800});
    LineGraphic& line = go.AddComponent<LineGraphic>();
    line.points = {{0, 0}, {0.5f, 0.25f}};
    EXPECT_EQ(line.LocalPoints(), (std::vector<Vector2>{{-500, -400}, {0, -200}}));
    line.referenceSize = {100, 100};
    // The shares now scale by 100x100, but the origin is still the corner of the 1000x800 rect:
    // 0.5 * 100 - 500 = -450 and 0.25 * 100 - 400 = -375.
    EXPECT_EQ(line.LocalPoints()[1], Vector2(-450, -375));
    EXPECT_FALSE(line.raycastTarget);
}
