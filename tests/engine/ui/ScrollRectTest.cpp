/*
 * Drives a ScrollRect through its setters, through simulated fingers and through its scrollbar,
 * and reads back where the content ends up. Tests make the World, then a canvas, then a Scroller,
 * and work on s.scroll and s.y(). With the default height of 600 in a viewport 200 high, 400 is
 * hidden: y runs from 0 at the top to 400 at the bottom while the normalized position runs from 1
 * to 0.
 */
#include <gtest/gtest.h>

#include "UiKit.h"
#include "engine/testing/World.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"

using namespace engine;
using namespace uikit;
using engine::testing::World;

namespace {

// A 200 x 200 viewport at screen (100..300, 100..300) over a 200 x `height` content whose top
// edge starts at the viewport's top (vertical position 1).
struct Scroller {
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;

    explicit Scroller(GameObject& canvas, float height = 600) {
        GameObject& view = MakeRect("View", canvas, {100, 100, 200, 200});
        view.AddComponent<Image>();
        GameObject& c = GameObject::CreateWith<RectTransform>("Content", &view.transform());
        content = &RectOf(c);
        // Anchor and pivot both sit at the top-left corner, so the anchored y is how far the
        // content has been pushed up, whatever its height.
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({0, 1});
        content->SetPivot({0, 1});
        content->SetSizeDelta({200, height});
        content->SetAnchoredPosition(Vector2::zero());
        scroll = &view.AddComponent<ScrollRect>();
        scroll->content = content;
    }
    float y() const { return content->anchoredPosition().y; }
};

}  // namespace

TEST(ScrollRect, NormalizedPositionMapsToTheContentsPlace) {
    struct Case {
        float set, contentY;
    };
    // y = (1 - position) * (600 - 200), so 0.25 gives 0.75 * 400 = 300.
    const Case cases[] = {{1, 0}, {0, 400}, {0.5f, 200}, {0.25f, 300}};
    World world;
    GameObject& canvas = MakeCanvas();
    Scroller s(canvas);
    EXPECT_FLOAT_EQ(s.scroll->verticalNormalizedPosition(), 1);
    for (const Case& c : cases) {
        s.scroll->SetVerticalNormalizedPosition(c.set);
        EXPECT_FLOAT_EQ(s.y(), c.contentY) << c.set;
        EXPECT_NEAR(s.scroll->verticalNormalizedPosition(), c.set, 1e-5);
    }
    // No hidden width: the horizontal position reads 0, and setting it moves nothing.
    EXPECT_FLOAT_EQ(s.scroll->horizontalNormalizedPosition(), 0);
    s.scroll->SetHorizontalNormalizedPosition(1);
    EXPECT_FLOAT_EQ(s.content->anchoredPosition().x, 0);
}

TEST(ScrollRect, ContentSmallerThanTheViewportCountsAsItsSize) {
    World world;
    GameObject& canvas = MakeCanvas();
    Scroller s(canvas, 100);  // its top at the viewport's top: it fills the viewport
    // Nothing is hidden, so the position reads 0 although the content is at its top, and setting
    // it to 1 must not shift y.
    EXPECT_FLOAT_EQ(s.scroll->verticalNormalizedPosition(), 0);
    s.scroll->SetVerticalNormalizedPosition(1);
    EXPECT_FLOAT_EQ(s.y(), 0);
}

TEST(ScrollRect, DragMovesTheContentWithinItsMovementRule) {
    World world;
    GameObject& canvas = MakeCanvas();
    Scroller s(canvas);
    s.scroll->movementType = ScrollRect::MovementType::Clamped;
    world.Drag({200, 150}, {200, 250}, 4);  // up by 100
    EXPECT_FLOAT_EQ(s.y(), 100);
    EXPECT_NEAR(s.scroll->verticalNormalizedPosition(), 0.75f, 1e-5);
    world.Drag({200, 250}, {200, 110}, 4);  // down by 140, past the top: held at it
    EXPECT_FLOAT_EQ(s.y(), 0);

    s.scroll->movementType = ScrollRect::MovementType::Elastic;
    // The finger is moved by hand so that the stretch can be read before it lifts and the content
    // springs back.
    world.FingerDown(0, {200, 150});
    world.Step();
    world.FingerMove(0, {200, 50});  // pulls 100 past the top
    world.Step();
    EXPECT_LT(s.y(), -1);
    EXPECT_GT(s.y(), -100);
    world.FingerUp(0, {200, 50});
    world.Seconds(1);  // springs back
    EXPECT_NEAR(s.y(), 0, 0.5);

    s.scroll->vertical = false;
    world.Drag({200, 150}, {200, 250}, 4);
    EXPECT_NEAR(s.y(), 0, 0.5);
}

TEST(ScrollRect, ReportsEveryMoveOnceInLateUpdateAndDrivesItsScrollbar) {
    World world;
    GameObject& canvas = MakeCanvas();
    Scroller s(canvas);
    GameObject& barObject = MakeRect("Bar", canvas, {300, 100, 20, 200});
    Scrollbar& bar = barObject.AddComponent<Scrollbar>();
    bar.SetDirection(SliderDirection::BottomToTop);
    s.scroll->SetVerticalScrollbar(&bar);
    std::vector<Vector2> heard;
    Subscription sub = s.scroll->onValueChanged.AddListener([&](Vector2 p) { heard.push_back(p); });
    // This step lets any report of the initial layout out, so that after the clear heard holds
    // just what the later move causes.
    world.Step();
    heard.clear();

    s.content->SetAnchoredPosition({0, 200});  // moved directly, not through the scroll rect
    world.Step();
    // Nothing has moved since the step before; a repeated report would make the size 2.
    world.Step();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_NEAR(heard[0].y, 0.5f, 1e-5);
    EXPECT_NEAR(bar.value(), 0.5f, 1e-5);
    EXPECT_NEAR(bar.size(), 200.0f / 600.0f, 1e-5);

    // Value 0 is the bottom, so y becomes 600 - 200 = 400 with no step in between.
    bar.SetValue(0);  // the scrollbar moves the content
    EXPECT_FLOAT_EQ(s.y(), 400);
}

TEST(ScrollRect, AButtonInTheContentClicksOnATapButNotOnADrag) {
    World world;
    GameObject& canvas = MakeCanvas();
    Scroller s(canvas);
    s.scroll->movementType = ScrollRect::MovementType::Clamped;
    // The content's bottom is at screen y 300 - 600 = -300, which puts the item at 200..300. After
    // the drag it is at 240..340 and the finger at 290 is still on it, so the missing click comes
    // from the drag and not from a release elsewhere.
    Button& item = MakeButton("Item", s.content->gameObject(), {0, 500, 200, 100});
    int clicks = 0;
    Subscription sub = item.onClick.AddListener([&] { ++clicks; });
    world.Drag({200, 250}, {200, 290}, 4);  // starts on the item
    EXPECT_EQ(clicks, 0);
    EXPECT_FLOAT_EQ(s.y(), 40);
    world.Click(item);
    EXPECT_EQ(clicks, 1);
}
