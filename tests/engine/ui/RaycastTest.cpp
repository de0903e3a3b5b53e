/*
 * Checks which object a screen point hits, with RaycastTop for the front one and RaycastAll for
 * the list from front to back. The scenes stack overlapping images, and changes to order, groups,
 * masks or flags decide which one wins. State carries over from step to step within a test, so the
 * order of the steps matters.
 */
#include <gtest/gtest.h>

#include "UiKit.h"
#include "engine/testing/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/SoftMask.h"

using namespace engine;
using namespace uikit;
using engine::testing::World;

namespace {

// The middle of a {100, 100, 100, 100} rect, and also inside rects that cover the whole canvas.
const Vector2 kPoint{150, 150};

// Null when no raycast target lies under the point.
GameObject* Top(Vector2 p = kPoint) {
    return EventSystem::current().RaycastTop(p);
}

}  // namespace

TEST(Raycast, LaterSiblingIsOnTopAndDeeperObjectsDrawAfterTheirParent) {
    World world;
    GameObject& canvas = MakeCanvas();
    Image& back = MakeImage("Back", canvas, {100, 100, 100, 100});
    Image& child = MakeImage("Child", back.gameObject(), {0, 0, 100, 100});
    Image& front = MakeImage("Front", canvas, {100, 100, 100, 100});
    EXPECT_EQ(Top(), &front.gameObject());

    auto all = EventSystem::current().RaycastAll(kPoint);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1].gameObject.Get(), &child.gameObject());
    EXPECT_EQ(all[2].gameObject.Get(), &back.gameObject());

    // The subtree moves with its root: Back now draws after Front, and Child after Back, so Child
    // wins.
    back.transform().SetAsLastSibling();
    EXPECT_EQ(Top(), &child.gameObject());
}

TEST(Raycast, CanvasSortOrderDecidesBeforeHierarchy) {
    World world;
    GameObject& high = MakeCanvas("High", 5);
    GameObject& low = MakeCanvas("Low", 0);  // made later, but sorts below
    Image& onHigh = MakeImage("OnHigh", high, {100, 100, 100, 100});
    MakeImage("OnLow", low, {100, 100, 100, 100});
    EXPECT_EQ(Top(), &onHigh.gameObject());

    // A nested canvas that overrides sorting leaves its parent's order.
    GameObject& popup = MakeRect("Popup", low, {0, 0, 1000, 800});
    Canvas& popupCanvas = popup.AddComponent<Canvas>();
    popupCanvas.overrideSorting = true;
    // 10 beats the 5 of High. Once overriding is off, the popup counts with Low's 0 and loses to
    // High again.
    popupCanvas.sortingOrder = 10;
    Image& onPopup = MakeImage("OnPopup", popup, {100, 100, 100, 100});
    EXPECT_EQ(Top(), &onPopup.gameObject());
    popupCanvas.overrideSorting = false;  // back in its parent's order (0)
    EXPECT_EQ(Top(), &onHigh.gameObject());
}

TEST(Raycast, WhatBlocksAndWhatLetsThrough) {
    World world;
    GameObject& canvas = MakeCanvas();
    Image& below = MakeImage("Below", canvas, {100, 100, 100, 100});
    Image& overlay = MakeImage("Overlay", canvas, {0, 0, 1000, 800});

    overlay.SetColor(Color::clear());  // fully transparent, still a raycast target
    EXPECT_EQ(Top(), &overlay.gameObject());
    // Alpha 0 hides the overlay but does not stop it from blocking. The group keeps this alpha for
    // the rest of the test.
    overlay.gameObject().AddComponent<CanvasGroup>().SetAlpha(0);
    EXPECT_EQ(Top(), &overlay.gameObject());

    auto& group = *overlay.GetComponent<CanvasGroup>();
    group.SetInteractable(false);  // blocks, though its controls do not react
    EXPECT_EQ(Top(), &overlay.gameObject());
    group.SetBlocksRaycasts(false);
    EXPECT_EQ(Top(), &below.gameObject());
    // Put back so that the next step tests raycastTarget alone; otherwise Below would win because
    // of the group.
    group.SetBlocksRaycasts(true);

    overlay.raycastTarget = false;
    EXPECT_EQ(Top(), &below.gameObject());
    overlay.raycastTarget = true;
    overlay.SetEnabled(false);
    EXPECT_EQ(Top(), &below.gameObject());
    overlay.SetEnabled(true);
    overlay.gameObject().SetActive(false);
    EXPECT_EQ(Top(), &below.gameObject());
    // The overlay is inactive and Below ends at 200, so nothing is left at this point.
    EXPECT_EQ(Top({900, 700}), nullptr);
}

TEST(Raycast, ParentGroupsReachDescendantsUnlessIgnored) {
    World world;
    GameObject& canvas = MakeCanvas();
    Image& below = MakeImage("Below", canvas, {100, 100, 100, 100});
    GameObject& panel = MakeRect("Panel", canvas, {0, 0, 1000, 800});
    Image& item = MakeImage("Item", panel, {100, 100, 100, 100});
    panel.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    EXPECT_EQ(Top(), &below.gameObject());

    auto& own = item.gameObject().AddComponent<CanvasGroup>();
    own.SetIgnoreParentGroups(true);
    EXPECT_EQ(Top(), &item.gameObject());
    EXPECT_TRUE(CanvasGroup::EffectiveBlocksRaycasts(item.gameObject()));
    // With the parent group back in play, its false outweighs the item's own setting. The alpha
    // check below needs this too: 0.5 x 0.5 gives 0.25 only if the parent counts.
    own.SetIgnoreParentGroups(false);
    EXPECT_FALSE(CanvasGroup::EffectiveBlocksRaycasts(item.gameObject()));

    panel.GetComponent<CanvasGroup>()->SetAlpha(0.5f);
    own.SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(item.gameObject()), 0.25f);
}

TEST(Raycast, SoftMaskClipsWhatLiesBelowIt) {
    World world;
    GameObject& canvas = MakeCanvas();
    GameObject& viewport = MakeRect("Viewport", canvas, {100, 100, 200, 200});
    SoftMask& mask = viewport.AddComponent<SoftMask>();
    // The viewport spans x 100 to 300 and the item 250 to 450. 280 lies in both; 350 is on the
    // item only, so the mask alone decides whether it is hit.
    Image& item = MakeImage("Item", viewport, {150, 0, 200, 200});  // sticks out to x 450
    EXPECT_EQ(Top({280, 150}), &item.gameObject());
    EXPECT_EQ(Top({350, 150}), nullptr);
    mask.SetEnabled(false);
    EXPECT_EQ(Top({350, 150}), &item.gameObject());
}
