/*
 * Checks how a list item is brought to the middle of its scroll view, as an instant jump or as a
 * tween that a finger can interrupt. Most tests build the six-item list in a fresh world, ask for
 * an item and read the result back as the vertical normalized position. Tween tests advance the
 * world between request and reading, while snap tests read at once. The rest cover a component
 * with no scroll view and the conversion between widget and world points.
 */
#include <gtest/gtest.h>

#include <vector>

#include "../../engine/ui/UiKit.h"
#include "engine/testing/World.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/ScrollToItem.h"

using namespace engine;
using namespace uikit;
using Brightforge::UI::ScrollToItem;
using engine::testing::World;

namespace {

// A 200 x 200 view at screen (100..300, 100..300) over a 200 x 600 content of six 100-high
// items stacked from the top; the view is also the window items are centred in. At vertical
// position 1 item 0 sits 50 above the centre; item i is centred at position 1 - 0.25 * i + 0.125.
struct List {
    ScrollRect* scroll = nullptr;
    ScrollToItem* centre = nullptr;
    std::vector<RectTransform*> items;

    List() {
        GameObject& canvas = MakeCanvas();
        GameObject& view = MakeRect("View", canvas, {100, 100, 200, 200});
        view.AddComponent<Image>();
        GameObject& c = GameObject::CreateWith<RectTransform>("Content", &view.transform());
        RectTransform& content = RectOf(c);
        // Anchors and pivot at the top left put the content's top edge on the view's top edge at
        // anchored position zero, so the list starts at vertical position 1.
        content.SetAnchorMin({0, 1});
        content.SetAnchorMax({0, 1});
        content.SetPivot({0, 1});
        content.SetSizeDelta({200, 600});
        content.SetAnchoredPosition(Vector2::zero());
        for (int i = 0; i < 6; ++i) {
            // y counts from the content's bottom, so item 0 takes 500..600, the top of the
            // 600-high content, and item 5 takes 0..100.
            GameObject& item = MakeRect("Item", c, {0, 500.0f - 100.0f * i, 200, 100});
            items.push_back(&RectOf(item));
        }
        scroll = &view.AddComponent<ScrollRect>();
        scroll->content = &content;
        scroll->horizontal = false;
        centre = &view.AddComponent<ScrollToItem>();
        centre->maskTransform = &RectOf(view);
        centre->snap = true;
    }
    float y() const { return scroll->verticalNormalizedPosition(); }
};

}  // namespace

TEST(ScrollToItem, SnapBringsTheItemToTheWindowCentre) {
    struct Case {
        ScrollRect::MovementType movement;
        int item;
        float expected;
    };
    // Item 2 gives 1 - 0.5 + 0.125 = 0.625. Item 5 would give -0.125 and item 0 gives 1.125, so
    // Clamped and Elastic are held to 0..1 and only Unrestricted goes past.
    const Case cases[] = {
        {ScrollRect::MovementType::Clamped, 2, 0.625f},
        {ScrollRect::MovementType::Elastic, 5, 0},  // the last cannot pass the end
        {ScrollRect::MovementType::Clamped, 0, 1},  // nor the first the start
        {ScrollRect::MovementType::Elastic, 0, 1},
        {ScrollRect::MovementType::Unrestricted, 0, 1.125f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        World world;
        List list;
        list.scroll->movementType = c.movement;
        std::vector<Vector2> reported;
        Subscription sub =
            list.scroll->onValueChanged.AddListener([&](Vector2 v) { reported.push_back(v); });
        list.centre->CentreOnItem(*list.items[static_cast<std::size_t>(c.item)]);
        EXPECT_NEAR(list.y(), c.expected, 1e-4);
        ASSERT_FALSE(reported.empty());
        // The first value reported is already the destination: the jump has no intermediate
        // position, and an Elastic view is not sent past its end and then pulled back.
        EXPECT_NEAR(reported.front().y, c.expected, 1e-4);
    }
}

TEST(ScrollToItem, CentredItemStaysAndDisabledAxisIsIgnored) {
    World world;
    List list;
    list.centre->CentreOnItem(*list.items[2]);
    list.centre->CentreOnItem(*list.items[2]);  // already centred
    EXPECT_NEAR(list.y(), 0.625f, 1e-4);

    list.scroll->vertical = false;  // horizontal only: the vertical difference is ignored
    list.centre->CentreOnItem(*list.items[4]);
    EXPECT_NEAR(list.y(), 0.625f, 1e-4);
    EXPECT_EQ(list.scroll->horizontalNormalizedPosition(), 0);  // no hidden width: share 0
}

TEST(ScrollToItem, TweenMovesOverTweenTimeAndATouchStopsIt) {
    World world;
    List list;
    list.centre->snap = false;
    list.centre->tweenTime = 1;
    list.centre->CentreOnItem(*list.items[4]);  // from 1 to 0.125
    world.Seconds(0.5f);
    const float midway = list.y();
    EXPECT_LT(midway, 0.95f);
    EXPECT_GT(midway, 0.2f);
    world.Seconds(0.6f);
    EXPECT_NEAR(list.y(), 0.125f, 1e-4);

    list.centre->CentreOnItem(*list.items[0]);  // back to 1
    world.Seconds(0.3f);
    // The point lies outside the view's 100..300 square, so the stop can't come from dragging the
    // list itself.
    world.FingerDown(0, {900, 700});  // anywhere on the screen
    world.Step();
    const float stopped = list.y();
    EXPECT_LT(stopped, 0.9f);
    world.FingerUp(0, {900, 700});
    world.Seconds(1);
    EXPECT_EQ(list.y(), stopped);
}

TEST(ScrollToItem, ListensToTouchesAgainAfterBeingReEnabled) {
    World world;
    List list;
    list.centre->snap = false;
    list.centre->CentreOnItem(*list.items[3]);
    list.centre->SetEnabled(false);
    list.centre->SetEnabled(true);
    list.centre->CentreOnItem(*list.items[5]);
    world.Seconds(0.3f);
    world.FingerDown(0, {900, 700});
    world.Step();
    const float stopped = list.y();
    world.FingerUp(0, {900, 700});
    world.Seconds(1);
    EXPECT_EQ(list.y(), stopped);
    // Item 5 ends at 0, so a value above 0.05 shows that the touch caught the tween on its way and
    // not after it had finished.
    EXPECT_GT(stopped, 0.05f);

    list.centre->SetEnabled(false);  // disabled: touches no longer reach it
    // A disabled component still accepts the request and its tween runs to the end. The wait must
    // outlast the default tween time, which this test leaves unchanged.
    list.centre->CentreOnItem(*list.items[0]);
    world.FingerDown(0, {900, 700});
    world.Step();
    world.FingerUp(0, {900, 700});
    world.Seconds(1.2f);
    EXPECT_NEAR(list.y(), 1, 1e-4);
}

TEST(ScrollToItem, MissingScrollViewIsAnError) {
    World world;
    GameObject& canvas = MakeCanvas();
    GameObject& go = MakeRect("Lonely", canvas, {0, 0, 100, 100});
    auto& centre = go.AddComponent<ScrollToItem>();
    centre.CentreOnItem(RectOf(go));
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "Lonely: ScrollToItem needs a scroll view"));
}

TEST(ScrollToItem, WorldPointsOfWidgets) {
    World world;
    GameObject& canvas = MakeCanvas();
    GameObject& go = MakeRect("Box", canvas, {100, 100, 200, 100});
    RectTransform& box = RectOf(go);
    box.SetPivot({0, 0});  // the centre lies half the size from the pivot
    Vector3 centre = ScrollToItem::GetWidgetWorldPoint(box);
    // With the pivot in the corner of a 200 x 100 box, the centre is (100, 50) away from it.
    EXPECT_EQ(ScrollToItem::GetWorldPointInWidget(&box, centre), Vector3(100, 50, 0));
    EXPECT_EQ(ScrollToItem::GetWorldPointInWidget(nullptr, centre), Vector3::zero());
}
