/*
 * Checks where layout groups put their children, comparing screen rects with positions worked out
 * by hand. MakeGroup builds a group with children of given sizes; the test then sets the group's
 * plain fields and calls Relayout, or steps a frame, to apply them. The canvas has no scaler, so
 * layout units and pixels are the same here. Screen y grows upwards, which is why later rows and
 * stacked children have smaller y values.
 */
#include <gtest/gtest.h>

#include "UiKit.h"
#include "engine/testing/World.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RadialLayoutGroup.h"

using namespace engine;
using namespace uikit;
using engine::testing::World;

namespace {

// Corner 0 is the bottom left and corner 2 the top right, which is enough for a rect that is not
// rotated.
Rect ScreenRect(GameObject& go) {
    auto c = RectOf(go).GetWorldCorners();
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

// A 300 x 400 group rect at screen (0..300, 0..400) with children of the given sizes.
template <typename Group>
Group& MakeGroup(GameObject& canvas, std::vector<GameObject*>& children,
                 const std::vector<Vector2>& sizes) {
    // The children are created in order and before the group component is added. Their pointers
    // are appended to the caller's vector, so index i there is child i.
    GameObject& go = MakeRect("Group", canvas, {0, 0, 300, 400});
    for (std::size_t i = 0; i < sizes.size(); ++i)
        children.push_back(&MakeRect("C" + std::to_string(i), go, {0, 0, sizes[i].x, sizes[i].y}));
    return go.AddComponent<Group>();
}

}  // namespace

TEST(LayoutGroup, VerticalStacksChildrenInsideThePaddingByAlignment) {
    struct Case {
        TextAnchor alignment;
        // For UpperLeft the first child sits at 400 - 20 - 50 = 330, the second at 330 - 5 - 30 =
        // 295 and the third at 295 - 5 - 40 = 250. For LowerRight the first x is 300 - 10 - 100 =
        // 190, and the last child rests on the bottom padding at 20.
        std::vector<Rect> rects;
    };
    // Padding 10 left/right and 20 top/bottom, spacing 5: inner 280 x 360; block height 130.
    const Case cases[] = {
        {TextAnchor::UpperLeft, {{10, 330, 100, 50}, {10, 295, 80, 30}, {10, 250, 120, 40}}},
        {TextAnchor::MiddleCenter, {{100, 215, 100, 50}, {110, 180, 80, 30}, {90, 135, 120, 40}}},
        {TextAnchor::LowerRight, {{190, 100, 100, 50}, {210, 65, 80, 30}, {170, 20, 120, 40}}},
    };
    for (const Case& c : cases) {
        World world;
        GameObject& canvas = MakeCanvas();
        std::vector<GameObject*> children;
        auto& group =
            MakeGroup<VerticalLayoutGroup>(canvas, children, {{100, 50}, {80, 30}, {120, 40}});
        // The order is left, right, top, bottom.
        group.padding = {10, 10, 20, 20};
        group.spacing = 5;
        group.childAlignment = c.alignment;
        group.Relayout();
        for (std::size_t i = 0; i < children.size(); ++i)
            EXPECT_EQ(ScreenRect(*children[i]), c.rects[i])
                << "alignment " << static_cast<int>(c.alignment) << " child " << i;
    }
}

TEST(LayoutGroup, HorizontalWithControlSharesTheInnerSizeAndSkipsInactiveChildren) {
    World world;
    GameObject& canvas = MakeCanvas();
    std::vector<GameObject*> children;
    auto& group = MakeGroup<HorizontalLayoutGroup>(canvas, children,
                                                   {{10, 10}, {10, 10}, {10, 10}, {10, 10}});
    group.padding = {10, 10, 20, 20};
    group.spacing = 5;
    group.childControlWidth = group.childControlHeight = true;
    // An inactive child takes neither a share nor a gap. The three others split 280 - 2 * 5 = 270
    // into 90 each and start at 10, 105 and 200; counting all four would give 66.25.
    children[2]->SetActive(false);
    world.Step();  // lays out in LateUpdate
    EXPECT_EQ(ScreenRect(*children[0]), Rect(10, 20, 90, 360));
    EXPECT_EQ(ScreenRect(*children[1]), Rect(105, 20, 90, 360));
    EXPECT_EQ(ScreenRect(*children[3]), Rect(200, 20, 90, 360));
}

TEST(LayoutGroup, ContentSizeFitterGrowsTheRectToItsChildren) {
    World world;
    GameObject& canvas = MakeCanvas();
    std::vector<GameObject*> children;
    auto& group = MakeGroup<VerticalLayoutGroup>(canvas, children, {{100, 50}, {80, 30}});
    // The padding alone exceeds the 400 high rect, so the expected 1370 can only come from the
    // rect growing.
    group.padding = {0, 0, 640, 640};
    group.spacing = 10;
    auto& fitter = group.gameObject().AddComponent<ContentSizeFitter>();
    fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    group.Relayout();
    EXPECT_FLOAT_EQ(RectOf(group.gameObject()).rect().height, 640 + 50 + 10 + 30 + 640);
    // No horizontal fit was set, so the width stays as made.
    EXPECT_FLOAT_EQ(RectOf(group.gameObject()).rect().width, 300);
}

TEST(GridLayoutGroup, CellsFollowConstraintCornerAndAxis) {
    using G = GridLayoutGroup;
    struct Case {
        const char* name;
        G::Constraint constraint;
        G::Corner corner;
        G::Axis axis;
        // Column 0 is the left one and row 0 the top one, whichever corner the filling starts
        // from. In the last case the first child therefore lands in row 1, the lower of the two,
        // and the second above it.
        std::vector<std::pair<int, int>> cells;  // column, row of each of 5 children
    };
    const Case cases[] = {
        {"fit width",
         G::Constraint::Flexible,
         G::Corner::UpperLeft,
         G::Axis::Horizontal,
         {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}}},
        {"from the right",
         G::Constraint::Flexible,
         G::Corner::UpperRight,
         G::Axis::Horizontal,
         {{1, 0}, {0, 0}, {1, 1}, {0, 1}, {1, 2}}},
        {"three columns",
         G::Constraint::FixedColumnCount,
         G::Corner::UpperLeft,
         G::Axis::Horizontal,
         {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}}},
        {"two rows down first",
         G::Constraint::FixedRowCount,
         G::Corner::LowerLeft,
         G::Axis::Vertical,
         {{0, 1}, {0, 0}, {1, 1}, {1, 0}, {2, 1}}},
    };
    for (const Case& c : cases) {
        World world;
        GameObject& canvas = MakeCanvas();
        std::vector<GameObject*> children;
        // The children start at 1x1, so the expected 100x50 shows that the cell size replaces
        // their own.
        auto& grid = MakeGroup<GridLayoutGroup>(canvas, children, std::vector<Vector2>(5, {1, 1}));
        grid.padding = {10, 0, 10, 0};
        grid.cellSize = {100, 50};
        // Two cells take 100 + 10 + 100 = 210, while three would need 320. The fixed three columns
        // ignore this and run past the right edge.
        grid.spacing = {10, 5};  // 290 inner width: two cells fit
        grid.constraint = c.constraint;
        grid.constraintCount = c.constraint == G::Constraint::FixedColumnCount ? 3 : 2;
        grid.startCorner = c.corner;
        grid.startAxis = c.axis;
        grid.Relayout();
        for (std::size_t i = 0; i < children.size(); ++i) {
            auto [column, row] = c.cells[i];
            // Cells repeat every 100 + 10 across and every 50 + 5 down. Column 0, row 2 gives x =
            // 10 and y = 400 - 10 - 50 - 110 = 230.
            Rect expected(10 + column * 110.0f, 400 - 10 - 50 - row * 55.0f, 100, 50);
            EXPECT_EQ(ScreenRect(*children[i]), expected) << c.name << " child " << i;
        }
    }
}

TEST(RadialLayoutGroup, ChildrenShareTheArcFromTheStartAngleClockwise) {
    World world;
    GameObject& canvas = MakeCanvas();
    std::vector<GameObject*> children;
    auto& radial =
        MakeGroup<RadialLayoutGroup>(canvas, children, std::vector<Vector2>(7, {10, 10}));
    radial.distance = 100;
    // The arc is divided by the number of children, so seven of them get 15 degrees each.
    radial.minAngle = 15 * 7.0f;                   // 105
    radial.startAngle = 90 + radial.minAngle / 2;  // 142.5: the arc is centred on the top
    radial.Relayout();
    for (int i = 0; i < 7; ++i) {
        // A child sits in the middle of its share: the first at 142.5 - 7.5 = 135, then 15 less
        // for each next one, which runs clockwise.
        float degrees = 135 - 15.0f * i;
        EXPECT_NEAR(radial.AngleOf(i, 7), degrees, 1e-4);
        Vector2 at = RectOf(*children[i]).anchoredPosition();
        EXPECT_NEAR(at.x, 100 * std::cos(degrees * Mathf::Deg2Rad), 1e-3) << i;
        EXPECT_NEAR(at.y, 100 * std::sin(degrees * Mathf::Deg2Rad), 1e-3) << i;
    }
    // The fourth of seven is at 135 - 45 = 90 degrees, straight above the group's centre at 150,
    // 200 by the distance of 100.
    EXPECT_EQ(RectTransformUtility::ScreenCenter(RectOf(*children[3])), Vector2(150, 300));
}
