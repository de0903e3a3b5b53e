/*
 * Checks how anchors, pivot, size and offsets turn into rects and positions, and how screen points
 * map back into a rect. The geometry tests hang children under one 400 x 200 parent that starts
 * out spanning (-200, -100) to (200, 100), so the expected numbers can be worked out by hand. The
 * screen tests use a canvas instead, as it ties rect units to pixels. The last test covers the
 * transform type of a template's root.
 */
#include <gtest/gtest.h>

#include "UiKit.h"
#include "engine/testing/World.h"

using namespace engine;
using namespace uikit;
using engine::testing::World;

namespace {

// rect is in the child's own space, measured from its pivot; localPosition is where that pivot
// lies in the parent's space. The other fields are the inputs.
struct RectCase {
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Rect rect;
    Vector2 localPosition;
};

// A 400 x 200 parent rect centred on the origin.
RectTransform& Parent() {
    GameObject& go = GameObject::CreateWith<RectTransform>("Parent");
    RectOf(go).SetSizeDelta({400, 200});
    return RectOf(go);
}

RectTransform& Child(RectTransform& parent) {
    return RectOf(GameObject::CreateWith<RectTransform>("Child", &parent));
}

// Takes corner 0 as the lower left and corner 2 as the upper right, so the result only makes sense
// for rects that are not rotated.
Rect WorldRect(const RectTransform& r) {
    auto c = r.GetWorldCorners();
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

}  // namespace

TEST(RectTransform, RectAndLocalPositionFollowAnchorsPivotAndSize) {
    // Size is the anchor span plus sizeDelta: the second case gives 400 - 20 = 380 by 200 - 10 =
    // 190. Position is the anchor point plus anchoredPosition: in the third, the parent's top left
    // (-200, 100) plus (5, -5) is (-195, 95), and the pivot at the top makes the rect run from -30
    // to 0. The fourth stretches along the bottom edge, with its pivot at -100 + 10 = -90.
    const RectCase cases[] = {
        {{0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {100, 50},
         {10, 20},
         {-50, -25, 100, 50},
         {10, 20}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -10}, {0, 0}, {-190, -95, 380, 190}, {0, 0}},
        {{0, 1}, {0, 1}, {0, 1}, {50, 30}, {5, -5}, {0, -30, 50, 30}, {-195, 95}},
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {0, 10}, {-200, 0, 400, 40}, {0, -90}},
    };
    World world;
    RectTransform& parent = Parent();
    for (const RectCase& c : cases) {
        RectTransform& child = Child(parent);
        child.SetAnchorMin(c.anchorMin);
        child.SetAnchorMax(c.anchorMax);
        child.SetPivot(c.pivot);
        child.SetSizeDelta(c.sizeDelta);
        child.SetAnchoredPosition(c.anchoredPosition);
        EXPECT_EQ(child.rect(), c.rect);
        EXPECT_EQ(Vector2(child.localPosition()), c.localPosition);
        EXPECT_EQ(child.anchoredPosition(), c.anchoredPosition);
    }
}

TEST(RectTransform, OffsetsMoveTheEdgesAgainstTheAnchors) {
    World world;
    RectTransform& parent = Parent();
    RectTransform& child = Child(parent);
    child.SetAnchorMin({0, 0});
    child.SetAnchorMax({1, 1});
    // Lower left is (-200 + 10, -100 + 20) = (-190, -80), upper right (200 - 30, 100 - 40) = (170,
    // 60), which leaves 360 x 140. Offsets point right and up, so a negative offsetMax pulls the
    // edges inward.
    child.SetOffsetMin({10, 20});
    child.SetOffsetMax({-30, -40});
    EXPECT_EQ(child.offsetMin(), Vector2(10, 20));
    EXPECT_EQ(child.offsetMax(), Vector2(-30, -40));
    EXPECT_EQ(WorldRect(child), Rect(-190, -80, 360, 140));
}

TEST(RectTransform, InsetAndSizeFromEachParentEdge) {
    struct Case {
        RectTransform::Edge edge;
        float inset, size;
        // The inset runs inward from the parent's edge: Right gives 200 - 10 = 190, Bottom gives
        // -100 + 5 = -95.
        float edgeValue;  // the world coordinate of the edge facing the parent's edge
    };
    using E = RectTransform::Edge;
    const Case cases[] = {{E::Left, 10, 50, -190},
                          {E::Right, 10, 50, 190},
                          {E::Top, 5, 30, 95},
                          {E::Bottom, 5, 30, -95}};
    World world;
    RectTransform& parent = Parent();
    for (const Case& c : cases) {
        RectTransform& child = Child(parent);
        child.SetPivot({0.3f, 0.7f});  // the pivot must not matter
        child.SetInsetAndSizeFromParentEdge(c.edge, c.inset, c.size);
        Rect r = WorldRect(child);
        switch (c.edge) {
            case E::Left:
                EXPECT_FLOAT_EQ(r.xMin(), c.edgeValue);
                break;
            case E::Right:
                EXPECT_FLOAT_EQ(r.xMax(), c.edgeValue);
                break;
            case E::Top:
                EXPECT_FLOAT_EQ(r.yMax(), c.edgeValue);
                break;
            case E::Bottom:
                EXPECT_FLOAT_EQ(r.yMin(), c.edgeValue);
                break;
        }
        // The size applies across the named edge: width for left and right, height for top and
        // bottom.
        bool horizontal = c.edge == E::Left || c.edge == E::Right;
        EXPECT_FLOAT_EQ(horizontal ? r.width : r.height, c.size);
    }
}

TEST(RectTransform, ChildrenFollowTheirParentsRectWhenItChanges) {
    World world;
    RectTransform& parent = Parent();
    RectTransform& stretched = Child(parent);
    stretched.SetAnchorMin({0, 0});
    stretched.SetAnchorMax({1, 1});
    stretched.SetSizeDelta({-20, -20});
    RectTransform& corner = Child(stretched);  // pinned 5 units inside the top-left corner
    corner.SetAnchorMin({0, 1});
    corner.SetAnchorMax({0, 1});
    corner.SetPivot({0, 1});
    corner.SetSizeDelta({30, 30});
    corner.SetAnchoredPosition({5, -5});

    // The stretched rect now runs from -300 + 10 to 300 - 10, so it is 580 wide. Its top left is
    // (-290, 140), which puts the corner's pivot at (-285, 135) and its lower edge at 105.
    // anchoredPosition is relative to the anchors and so stays as set.
    parent.SetSizeDelta({600, 300});
    EXPECT_EQ(WorldRect(stretched), Rect(-290, -140, 580, 280));
    EXPECT_EQ(WorldRect(corner), Rect(-285, 105, 30, 30));
    EXPECT_EQ(corner.anchoredPosition(), Vector2(5, -5));

    parent.SetPivot({0, 0});  // the parent's rect now starts at its position
    // The parent covers 0 to 600 by 0 to 300, so the corner's top is 290 - 5 = 285 and its lower
    // edge 255.
    EXPECT_EQ(WorldRect(stretched), Rect(10, 10, 580, 280));
    EXPECT_EQ(WorldRect(corner), Rect(15, 255, 30, 30));

    corner.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 80);
    EXPECT_EQ(corner.rect().size(), Vector2(80, 30));
}

TEST(RectTransform, ScreenPointsConvertThroughAScaledCanvas) {
    World world;
    GameObject& canvas = MakeCanvas();
    canvas.AddComponent<CanvasScaler>().SetScaleFactor(2);  // 500 x 400 canvas units
    RectTransform& rect = RectOf(MakeRect("Box", canvas, {100, 100, 50, 50}));  // screen 200..300

    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {250, 250}, local));
    EXPECT_EQ(local, Vector2(0, 0));
    // Pixels from the centre divided by the scale: (210 - 250) / 2 = -20 and (290 - 250) / 2 = 20.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {210, 290}, local));
    EXPECT_EQ(local, Vector2(-20, 20));
    EXPECT_EQ(RectTransformUtility::ScreenCenter(rect), Vector2(250, 250));
    // The rect is closed at its lower edges and open at its upper ones.
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rect, {199.9f, 250}));
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rect, {200, 250}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rect, {300, 250}));
}

TEST(RectTransform, ScreenPointsOnRotatedRects) {
    World world;
    GameObject& canvas = MakeCanvas();
    RectTransform& rect = RectOf(MakeRect("Bar", canvas, {450, 350, 100, 20}));  // 100 wide
    rect.SetLocalEulerAngles({0, 0, 90});  // now 100 tall around (500, 360)
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rect, {500, 400}));
    // Inside the bar before the turn, when it spanned x 450 to 550; now it spans 490 to 510.
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rect, {540, 360}));
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {500, 400}, local));
    // The point is 40 above the centre, and turned back by 90 degrees that is 40 along the bar's
    // own x axis. The tolerance covers rounding in the rotation.
    EXPECT_NEAR(local.x, 40, 1e-3);
    EXPECT_NEAR(local.y, 0, 1e-3);

    // The rect's plane now contains the viewing direction, so a screen point has no single local
    // point and even the centre fails.
    rect.SetLocalEulerAngles({0, 90, 0});  // edge-on to the screen
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {500, 360}, local));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rect, {500, 360}));
}

TEST(RectTransform, TemplatesRegisteredWithARectRootInstantiateWithOne) {
    World world;
    Templates::RegisterWith<RectTransform>("RectTemplateForTest", [](GameObject& root) {
        GameObject::CreateWith<RectTransform>("Child", &root.transform());
    });
    GameObject& canvas = MakeCanvas();
    GameObject* made = Instantiate("RectTemplateForTest", &canvas.transform());
    ASSERT_NE(made, nullptr);
    EXPECT_NE(dynamic_cast<RectTransform*>(&made->transform()), nullptr);
    GameObject* clone = Instantiate(*made);
    ASSERT_NE(clone, nullptr);
    EXPECT_NE(dynamic_cast<RectTransform*>(&clone->transform()), nullptr);
    // Registering the same name again replaces the earlier template, root type included.
    Templates::Register("RectTemplateForTest", [](GameObject&) {});  // plain again
    EXPECT_EQ(dynamic_cast<RectTransform*>(&Instantiate("RectTemplateForTest")->transform()),
              nullptr);
}
