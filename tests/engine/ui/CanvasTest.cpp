/*
 * Checks how a canvas turns the screen size into a scale factor and a rect, and how a change of
 * screen size reaches the objects laid out on it. The tests change the screen through CanvasScreen
 * and read the results without stepping a frame, so the update has to happen inside the setter
 * calls.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiKit.h"
#include "engine/testing/World.h"

using namespace engine;
using namespace uikit;
using engine::testing::World;

TEST(CanvasScaler, ScaleFollowsScreenAgainstReferenceResolution) {
    struct Case {
        Vector2 screen;
        float match;
        float scale;
    };
    // The width and height ratios are blended as powers, not averaged. 2160x1920 gives ratios 2
    // and 1, and match 0.5 yields the square root of 2 rather than 1.5; 540x3840 gives 0.5 and 2,
    // which cancel out to 1.
    const Case cases[] = {
        {{1080, 1920}, 0.3f, 1}, {{2160, 1920}, 0, 2},
        {{2160, 1920}, 1, 1},    {{2160, 1920}, 0.5f, std::sqrt(2.0f)},
        {{540, 3840}, 0.5f, 1},
    };
    World world;
    GameObject& canvas = MakeCanvas();
    auto& scaler = canvas.AddComponent<CanvasScaler>();
    scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1080, 1920});
    for (const Case& c : cases) {
        CanvasScreen::SetSize(c.screen);
        scaler.SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(canvas.GetComponent<Canvas>()->scaleFactor(), c.scale, 1e-4)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
        // Whatever the scale, the canvas covers the screen exactly.
        auto corners = RectOf(canvas).GetWorldCorners();
        EXPECT_NEAR(corners[0].x, 0, 1e-2);
        EXPECT_NEAR(corners[0].y, 0, 1e-2);
        EXPECT_NEAR(corners[2].x, c.screen.x, 1e-2);
        EXPECT_NEAR(corners[2].y, c.screen.y, 1e-2);
    }
}

TEST(Canvas, RootCanvasRelaysOnScreenChangesAndNestedCanvasesShareItsScale) {
    World world;
    GameObject& canvas = MakeCanvas();
    canvas.AddComponent<CanvasScaler>().SetScaleFactor(2);
    GameObject& nested = MakeRect("Nested", canvas, {0, 0, 100, 100});
    Canvas& inner = nested.AddComponent<Canvas>();
    GameObject& topRight = MakeRect("TopRight", canvas, {0, 0, 10, 10});
    RectOf(topRight).SetAnchorMin({1, 1});
    RectOf(topRight).SetAnchorMax({1, 1});
    // Five canvas units are ten pixels at scale 2, so on the 1000x800 screen the centre lies at
    // 990, 790. After the resize to 2000x1000 it keeps the same distance from the corner, at 1990,
    // 990.
    RectOf(topRight).SetAnchoredPosition({-5, -5});

    EXPECT_EQ(RectOf(canvas).rect().size(), Vector2(500, 400));
    EXPECT_FALSE(inner.isRootCanvas());
    EXPECT_EQ(&inner.rootCanvas(), canvas.GetComponent<Canvas>());
    EXPECT_FLOAT_EQ(inner.scaleFactor(), 2);
    EXPECT_EQ(RectTransformUtility::ScreenCenter(RectOf(topRight)), Vector2(990, 790));

    CanvasScreen::SetSize({2000, 1000});
    EXPECT_EQ(RectOf(canvas).rect().size(), Vector2(1000, 500));
    EXPECT_EQ(RectTransformUtility::ScreenCenter(RectOf(topRight)), Vector2(1990, 990));
}

TEST(Canvas, ObjectWithoutRectTransformIsReported) {
    World world;
    GameObject::Create("Plain").AddComponent<Canvas>();
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "Canvas on 'Plain' needs a RectTransform"));
}
