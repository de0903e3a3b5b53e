/*
 * Exercises components that size, anchor or place UI rects from the screen, the main camera, the
 * canvas or a parent, followed by a few small widgets. The tests share one pattern: a World is
 * declared first, objects are made inside World::Build, and results are read either straight after
 * Build or once some frames have been stepped. Where a rule has several outcomes, a table of cases
 * is looped over with a new World per case, so state kept by one case cannot reach the next.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/ui/BuildVersionText.h"
#include "framework/ui/CanvasAspectScaler.h"
#include "framework/ui/LoadingIcon.h"
#include "framework/ui/ProgressBarRectFixer.h"
#include "framework/ui/ResetScrollRect.h"
#include "framework/ui/SafeArea.h"
#include "framework/ui/SnapToNearestParentRectEdge.h"
#include "framework/ui/StretchyInputField.h"
#include "framework/ui/TweenAnimationController.h"
#include "framework/ui/UILetterboxHelper.h"
#include "framework/ui/UIWorldSpaceAnchor.h"

using namespace engine;
using engine::testing::World;
using namespace Brightforge::UI;
using namespace Brightforge::UI::Utils;

namespace {

// The downcast is unchecked and holds only because CreateWith<RectTransform> gives the object a
// RectTransform as its transform. A null parent leaves the new object at the root of the scene.
RectTransform& MakeRect(const char* name, Transform* parent = nullptr) {
    return static_cast<RectTransform&>(
        GameObject::CreateWith<RectTransform>(name, parent).transform());
}

// The tag is what makes this the main camera, so a test that doesn't call this helper runs without
// one. The aspect is set by hand to keep the expected sizes independent of the screen.
Camera& MainCamera(float aspect) {
    GameObject& go = GameObject::Create("Camera");
    go.tag = "MainCamera";
    Camera& camera = go.AddComponent<Camera>();
    camera.SetAspect(aspect);
    return camera;
}

// The tolerance is absolute. It is tight for pixel sizes, but for anchors and ratios it means a
// thousandth of the whole span, still far finer than the differences tested, such as 100 / 2340 =
// 0.043 against 0.
void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

}  // namespace

// The helper limits the root's aspect to a band and derives the box from the result. Of that box
// only the height reaches the rect: the width stays with the stretched horizontal anchors, and the
// cut in width shows up in ScreenSizeRatio alone.
TEST(UILetterboxHelper, ClampsTheBoxToTheAspectBandAndOnlyAppliesTheHeight) {
    struct Case {
        Vector2 root;
        float camAspect;
        Vector2 ratio;
        float height;
    };
    for (const Case& c : {
             // 1080 / 2340 is about 0.46, below the lower limit 0.5625, so the height becomes 1080
             // / 0.5625 = 1920. In the landscape case 2340 / 1080 is about 2.17, above 16 / 9, so
             // the width would be 1080 * 16 / 9 = 1920 and the height stays 1080.
             Case{{1080, 2340}, 0.5625f, {1, 1920.0f / 2340}, 1920},    // taller than the band
             Case{{1536, 2048}, 0.75f, {1, 1}, 2048},                   // inside: nothing cut
             Case{{2340, 1080}, 16.0f / 9, {1920.0f / 2340, 1}, 1080},  // landscape, too wide
         }) {
        World world;
        UILetterboxHelper* helper = nullptr;
        RectTransform* box = nullptr;
        world.Build([&] {
            RectTransform& root = MakeRect("Root");
            root.gameObject().tag = "UIRoot";
            root.SetSizeDelta(c.root);
            box = &MakeRect("Box", &root);
            // Neither value matches an expected height, and the -40 must survive: it shows that
            // the x part of the size delta is left alone while the 10 is overwritten.
            box->SetSizeDelta({-40, 10});
            helper = &box->gameObject().AddComponent<UILetterboxHelper>();
        });
        world.Step();
        EXPECT_NEAR(helper->CamAspect(), c.camAspect, 1e-4f);
        ExpectNear(helper->ScreenSizeRatio(), c.ratio);
        ExpectNear(box->sizeDelta(), {-40, c.height});
        EXPECT_EQ(box->anchorMin(), Vector2(0, 0.5f));
        EXPECT_EQ(box->anchorMax(), Vector2(1, 0.5f));
    }
}

// The root is looked up by tag once and then shared by later helpers, even when a helper sits
// under a different root. Moving or retagging roots afterwards therefore has no effect on the
// measurement.
TEST(UILetterboxHelper, LaterInstancesReuseTheFirstRootFound) {
    World world;
    RectTransform *first = nullptr, *box = nullptr;
    world.Build([&] {
        first = &MakeRect("Root");
        first->gameObject().tag = "UIRoot";
        first->SetSizeDelta({1080, 2340});
        MakeRect("A", first).gameObject().AddComponent<UILetterboxHelper>();
    });
    world.Step();
    // With the tag gone, a fresh search could find only the second root. That root has aspect
    // 0.75, inside the band, and would give a height of 2048, so the 1920 checked below can come
    // only from the first one.
    first->gameObject().tag = "Untagged";
    world.Build([&] {
        RectTransform& other = MakeRect("Other");
        other.gameObject().tag = "UIRoot";
        other.SetSizeDelta({1536, 2048});
        box = &MakeRect("B", &other);
        box->gameObject().AddComponent<UILetterboxHelper>();
    });
    world.Step();
    EXPECT_EQ(UILetterboxHelper::ParentRectTransform(), first);
    EXPECT_NEAR(box->sizeDelta().y, 1920, 1e-3f);
}

// Anchors are the safe area's edges divided by the screen size. With the rectangle given as x, y,
// width and height, the top edge is 100 + 2140 = 2240, hence 2240 / 2340. With conformX off the x
// anchors span 0 to 1.
TEST(SafeArea, AnchorsToTheSafeAreaOnlyWhenItOrTheScreenChanges) {
    World world;
    Screen::SetResolution(1080, 2340, true);
    Screen::SetSafeArea({0, 100, 1080, 2140});
    RectTransform* panel = nullptr;
    world.Build([&] {
        panel = &MakeRect("Panel");
        panel->gameObject().AddComponent<SafeArea>().conformX = false;
    });
    world.Step();
    ExpectNear(panel->anchorMin(), {0, 100.0f / 2340});
    ExpectNear(panel->anchorMax(), {1, 2240.0f / 2340});

    // The hand-set anchor would be overwritten at once if the component wrote its result every
    // frame, so it works as a marker for a frame in which nothing was applied.
    panel->SetAnchorMin({0.3f, 0.3f});  // not the safe area's doing: left alone
    world.Step();
    EXPECT_EQ(panel->anchorMin(), Vector2(0.3f, 0.3f));

    // Following x would give 50 / 1080 and 1030 / 1080, so anchors of 0 and 1 show that the axis
    // is still ignored during an update. This change also replaces the hand-set 0.3.
    Screen::SetSafeArea({50, 0, 980, 1920});  // x ignored, y followed
    world.Step();
    ExpectNear(panel->anchorMin(), {0, 0});
    ExpectNear(panel->anchorMax(), {1, 1920.0f / 2340});

    // The safe area's top edge is 1920 both before and after this call, so only the divisor moves
    // the anchor: 1920 / 2340 is about 0.82, while 1920 / 1920 is 1.
    Screen::SetResolution(1080, 1920, true);  // the safe area becomes the whole screen
    world.Step();
    ExpectNear(panel->anchorMax(), {1, 1});
}

TEST(SafeArea, WithConformYOffTheHeightSpansTheScreen) {
    World world;
    Screen::SetResolution(1080, 2340, true);
    // The right edge is 40 + 1000 = 1040, which gives the x anchors 40 / 1080 and 1040 / 1080. The
    // y values 100 and 2140 must leave no trace in the result.
    Screen::SetSafeArea({40, 100, 1000, 2140});
    RectTransform* panel = nullptr;
    world.Build([&] {
        panel = &MakeRect("Panel");
        panel->gameObject().AddComponent<SafeArea>().ConformY = false;
    });
    world.Step();
    ExpectNear(panel->anchorMin(), {40.0f / 1080, 0});
    ExpectNear(panel->anchorMax(), {1040.0f / 1080, 1});
}

// The log and the disabling are checked before a frame has run, so both have to happen by the time
// Build returns. The closing Step then runs a frame with the disabled component still in the
// scene.
TEST(SafeArea, WithoutARectItLogsAndDisablesItself) {
    World world;
    SafeArea* area = nullptr;
    world.Build([&] { area = &GameObject::Create("Plain").AddComponent<SafeArea>(); });
    EXPECT_TRUE(world.ExpectLog(LogType::Error,
                                "Cannot apply safe area - no RectTransform found on Plain"));
    EXPECT_FALSE(area->enabled());
    world.Step();
}

// The scaler keeps the height and sets the width to height times camera aspect. At aspect 0.5 the
// design size gives 1920 * 0.5 = 960, and the rect without a design size gives 400 * 0.5 = 200
// from its own height.
TEST(CanvasAspectScaler, TakesTheMainCameraAspectOrWarnsWithoutOne) {
    World world;
    RectTransform *designed = nullptr, *measured = nullptr, *orphan = nullptr;
    world.Build([&] {
        // This rect has to be built in a Build of its own, before the camera exists. In the second
        // Build it would find the camera and be scaled instead of warning.
        orphan = &MakeRect("Orphan");
        orphan->SetSizeDelta({300, 400});
        orphan->gameObject().AddComponent<CanvasAspectScaler>();
    });
    EXPECT_TRUE(world.ExpectLog(LogType::Warning, "[CanvasAspectScaler]::No main camera found!"));
    EXPECT_EQ(orphan->sizeDelta(), Vector2(300, 400));

    world.Build([&] {
        MainCamera(0.5f);
        designed = &MakeRect("Designed");
        designed->gameObject().AddComponent<CanvasAspectScaler>().designSize = {1080, 1920};
        // An explicit call is harmless on top of the automatic one that the measured rect relies
        // on: the height is not changed by scaling, so repeating it yields the same 960.
        designed->gameObject().GetComponent<CanvasAspectScaler>()->ScaleRect();
        measured = &MakeRect("Measured");
        measured->SetSizeDelta({300, 400});
        measured->gameObject().AddComponent<CanvasAspectScaler>();
    });
    ExpectNear(designed->sizeDelta(), {960, 1920});
    ExpectNear(measured->sizeDelta(), {200, 400});
}

// A match of 0 follows the width and 1 follows the height. The screen's aspect is 1080 / 1920 =
// 0.5625, so the 1440 x 1920 reference (0.75) is wider and gives 0. The 720 x 1920 one (0.375) is
// narrower and gives 1, and so does an equal aspect.
TEST(CanvasScalerUtility, MatchesWidthOnlyOnScreensNarrowerThanTheReference) {
    struct Case {
        Vector2 reference;
        float match;
    };
    for (const Case& c : {Case{{1080, 1920}, 1}, Case{{1440, 1920}, 0}, Case{{720, 1920}, 1}}) {
        World world;  // a 1080 x 1920 screen
        CanvasScaler* scaler = nullptr;
        world.Build([&] {
            RectTransform& root = MakeRect("Canvas");
            root.gameObject().AddComponent<Canvas>();
            scaler = &root.gameObject().AddComponent<CanvasScaler>();
            scaler->SetReferenceResolution(c.reference);
            // The starting value lies between the two outcomes, so both 0 and 1 prove that the
            // utility wrote it.
            scaler->SetMatchWidthOrHeight(0.5f);
            root.gameObject().AddComponent<CanvasScalerUtility>();
        });
        world.Step();
        EXPECT_EQ(scaler->matchWidthOrHeight(), c.match) << c.reference.x;
    }
}

// The two axes follow different rules. Horizontally the rect always goes to one side, chosen by
// the sign of x, while vertically it snaps only when y is strictly beyond the limit, so 460 snaps
// and exactly 450 does not.
TEST(SnapToNearestParentRectEdge, SnapsToTheNearerSideAndToTopOrBottomPastTheRootHalf) {
    struct Case {
        Vector2 local;
        Vector2 anchorMin, anchorMax;  // after the snap
    };
    // Root 1000 x 1000 (half 500), rect 100 x 100 (half 50): top above 450, bottom below -450.
    for (const Case& c : {
             Case{{0, 0}, {1, 0.5f}, {1, 0.5f}},      // x 0 snaps right; y kept
             Case{{-10, 460}, {0, 1}, {0, 1}},        // left and top
             Case{{20, -460}, {1, 0}, {1, 0}},        // right and bottom
             Case{{-20, 450}, {0, 0.5f}, {0, 0.5f}},  // at the limit: kept
         }) {
        World world;
        RectTransform* rect = nullptr;
        world.Build([&] {
            RectTransform& root = MakeRect("Root");
            root.SetSizeDelta({1000, 1000});
            rect = &MakeRect("Badge", &root);
            rect->SetLocalPosition({c.local.x, c.local.y, 0});
            rect->gameObject().AddComponent<SnapToNearestParentRectEdge>();
        });
        EXPECT_EQ(rect->anchorMin(), c.anchorMin) << c.local.x << "," << c.local.y;
        EXPECT_EQ(rect->anchorMax(), c.anchorMax);
        // Both anchors coincide after a snap, so the size delta is the rect's full size. A snap
        // that moved the anchors without restoring the size would show here.
        EXPECT_EQ(rect->sizeDelta(), Vector2(100, 100));
        // Flush right means the rect's centre is half its width inside the root's edge: 500 - 50 =
        // 450.
        if (c.anchorMin.x == 1) {
            EXPECT_FLOAT_EQ(rect->localPosition().x, 450);  // flush right
        }
    }
}

// The object's viewport point is turned into an offset from the canvas centre. For (0.75, 0.25)
// that is (0.75 - 0.5) * 1080 = 270 and (0.25 - 0.5) * 1920 = -480.
TEST(UIWorldSpaceAnchor, FollowsItsObjectThroughTheCameraViewport) {
    World world;  // a 1080 x 1920 screen
    Camera* camera = nullptr;
    GameObject* target = nullptr;
    RectTransform* marker = nullptr;
    UIWorldSpaceAnchor* anchor = nullptr;
    world.Build([&] {
        camera = &MainCamera(1080.0f / 1920);
        target = &GameObject::Create("Target");
        target->transform().SetPosition(camera->ViewportToWorldPoint({0.75f, 0.25f, 10}));
        RectTransform& canvas = MakeRect("Canvas");
        canvas.gameObject().AddComponent<Canvas>();
        marker = &MakeRect("Marker", &canvas);
        anchor = &marker->gameObject().AddComponent<UIWorldSpaceAnchor>();
        anchor->anchoredObject = target;
        anchor->rectTransform = marker;
    });
    // No frame has been stepped, so the first placement is done when Build returns, using fields
    // that were assigned after AddComponent.
    ExpectNear(marker->anchoredPosition(), {270, -480});

    target->transform().SetPosition(camera->ViewportToWorldPoint({0.5f, 0.5f, 10}));
    world.Step();  // not following every frame
    ExpectNear(marker->anchoredPosition(), {270, -480});
    anchor->calculateOnUpdate = true;
    world.Step();
    ExpectNear(marker->anchoredPosition(), {0, 0});

    GameObject& other = GameObject::Create("Other");
    other.transform().SetPosition(camera->ViewportToWorldPoint({0, 1, 10}));
    // Switching the target places the marker within the call, with no Step in between: (0 - 0.5) *
    // 1080 = -540 and (1 - 0.5) * 1920 = 960.
    anchor->UpdateAnchorAndResetPos(&other);
    ExpectNear(marker->anchoredPosition(), {-540, 960});
}

TEST(UIWorldSpaceAnchor, WithoutACanvasItLogsAndNeverMoves) {
    World world;
    RectTransform* marker = nullptr;
    world.Build([&] {
        MainCamera(1);
        marker = &MakeRect("Marker");
        auto& anchor = marker->gameObject().AddComponent<UIWorldSpaceAnchor>();
        anchor.anchoredObject = &GameObject::Create("Target");
        anchor.rectTransform = marker;
        // Following is switched on so that both frames below would move the marker if the missing
        // canvas did not stop it.
        anchor.calculateOnUpdate = true;
    });
    EXPECT_TRUE(world.ExpectLog(
        LogType::Error, "UIWorldSpaceAnchor:: No Canvas was found in the parent of Marker"));
    world.Frames(2);
    EXPECT_EQ(marker->anchoredPosition(), Vector2(0, 0));
}

TEST(SmallWidgets, VersionLabelsResetScrollSpinnerAndProgressBarFix) {
    World world;
    Text *plain = nullptr, *custom = nullptr;
    ScrollRect* scroll = nullptr;
    ResetScrollRect* reset = nullptr;
    RectTransform* bar = nullptr;
    world.Build([&] {
        GameObject& a = GameObject::CreateWith<RectTransform>("Version");
        plain = &a.AddComponent<Text>();
        a.AddComponent<BuildVersionText>();
        GameObject& b = GameObject::CreateWith<RectTransform>("Footer");
        custom = &b.AddComponent<Text>();
        // The placeholder appears twice because every occurrence must be replaced, not just the
        // first.
        b.AddComponent<Kestrel::Utils::BuildVersionLabel>().displayFormat = "Build {0} ({0})";

        RectTransform& view = MakeRect("Scroll");
        RectTransform& content = MakeRect("Content", &view);
        content.SetSizeDelta({400, 900});
        scroll = &view.gameObject().AddComponent<ScrollRect>();
        scroll->content = &content;
        // Unrestricted movement keeps the scroll rect from pulling the content back by itself, so
        // the positions read below come from the resets.
        scroll->movementType = ScrollRect::MovementType::Unrestricted;
        reset = &view.gameObject().AddComponent<ResetScrollRect>();

        bar = &MakeRect("Fill");
        bar->SetAnchorMin({0, 0});
        // The anchors alone should decide how much of the bar is filled. The uneven offsets below
        // would shift its edges by a few pixels, and the fixer has to bring them all to zero.
        bar->SetAnchorMax({0.4f, 1});
        bar->SetOffsetMin({3, -2});
        bar->SetOffsetMax({5, 7});
        bar->gameObject().AddComponent<Orvo::Utils::ProgressBarRectFixer>();
    });
    world.Step();
    const std::string& version = Application::version();
    EXPECT_EQ(plain->text(), "v" + version);
    EXPECT_EQ(custom->text(), "Build " + version + " (" + version + ")");
    EXPECT_EQ(bar->offsetMin(), Vector2(0, 0));
    EXPECT_EQ(bar->offsetMax(), Vector2(0, 0));
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);

    // A vertical position of 1 is the top and 0 the bottom, so this flag flips the target.
    // Starting from 0.7 on both axes shows that the reset really moves the content, horizontally
    // too.
    reset->resetToTop = false;
    scroll->SetNormalizedPosition({0.7f, 0.7f});
    reset->ResetScroll();
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4f);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0, 1e-4f);

    GameObject& spinner = GameObject::Create("Spinner");
    Animator& animator = spinner.AddComponent<Animator>();
    auto controller = std::make_shared<AnimatorController>();
    // The icon's state travels through this animator bool, so the controller has to declare it
    // before SetActive is called.
    controller->parameters = {{"Active"}};
    animator.SetRuntimeAnimatorController(controller);
    LoadingIcon& icon = spinner.AddComponent<LoadingIcon>();
    icon.SetActive(true);
    EXPECT_TRUE(animator.GetBool("Active"));
    icon.SetActive(false);
    EXPECT_FALSE(animator.GetBool("Active"));
}

// GetReferences rebuilds the list from the controller's own object and its active children, own
// tween first. Play and Kill then act on the tweens in that list.
TEST(SmallWidgets, TweenControllerListsItsActiveTweensAndDrivesThemInOrder) {
    World world;
    Orvo::Tweening::TweenAnimationController* controller = nullptr;
    TweenAnimation *own = nullptr, *child = nullptr, *hidden = nullptr;
    world.Build([&] {
        GameObject& root = GameObject::Create("Panel");
        controller = &root.AddComponent<Orvo::Tweening::TweenAnimationController>();
        own = &root.AddComponent<TweenAnimation>();
        child = &GameObject::Create("Child", &root.transform()).AddComponent<TweenAnimation>();
        GameObject& off = GameObject::Create("Off", &root.transform());
        hidden = &off.AddComponent<TweenAnimation>();
        off.SetActive(false);
        // Without this the tweens could start by themselves, and the IsPlaying checks would say
        // nothing about the controller.
        for (TweenAnimation* t : {own, child, hidden})
            t->autoPlay = false;
    });
    world.Step();
    // Seeding the list with the tween of the inactive child shows two things at once: old entries
    // are dropped, and inactive objects are skipped. Appending would leave three entries.
    controller->animations = {hidden};
    controller->GetReferences();
    ASSERT_EQ(controller->animations.size(), 2u);
    EXPECT_EQ(controller->animations[0].Get(), own);
    EXPECT_EQ(controller->animations[1].Get(), child);

    controller->Play();
    EXPECT_TRUE(own->tween().IsPlaying());
    EXPECT_TRUE(child->tween().IsPlaying());
    controller->Kill();
    EXPECT_FALSE(own->tween().IsPlaying());
    EXPECT_FALSE(child->tween().IsPlaying());
}

// PlayNext picks from the tweens on the object, whereas Restart and Rewind work on the animations
// list. Listing only the move tween makes that difference visible, since the scale tween is
// started but never rewound.
TEST(SmallWidgets, TweenControllerPlaysNextRestartsAndRewinds) {
    World world;
    Orvo::Tweening::TweenAnimationController* controller = nullptr;
    TweenAnimation *move = nullptr, *grow = nullptr;
    GameObject* root = nullptr;
    world.Build([&] {
        root = &GameObject::Create("Panel");
        controller = &root->AddComponent<Orvo::Tweening::TweenAnimationController>();
        move = &root->AddComponent<TweenAnimation>();
        move->endValue = {10, 0, 0};
        grow = &root->AddComponent<TweenAnimation>();
        grow->animationType = TweenAnimationType::Scale;
        grow->endValue = {2, 2, 2};
        for (TweenAnimation* t : {move, grow}) {
            t->ease = Ease::Linear;
            t->autoPlay = false;
        }
    });
    world.Step();
    controller->animations = {move};
    controller->PlayNext();  // the first idle tween of the object
    EXPECT_TRUE(move->tween().IsPlaying());
    EXPECT_FALSE(grow->tween().IsPlaying());
    controller->PlayNext();  // then the next one
    EXPECT_TRUE(grow->tween().IsPlaying());

    world.Seconds(0.5f);
    const float halfway = root->transform().position().x;
    // The move is linear and covers 10 units in one second, so half a second gives 5. The margin
    // allows for time advancing in whole frames.
    EXPECT_NEAR(halfway, 5, 0.2f);
    controller->Restart();
    world.Step();
    EXPECT_LT(root->transform().position().x, 0.5f);  // from the start again
    EXPECT_TRUE(move->tween().IsPlaying());
    world.Seconds(0.25f);
    controller->Rewind();
    EXPECT_NEAR(root->transform().position().x, 0, 1e-4f);
    EXPECT_FALSE(move->tween().IsPlaying());
    // Time has to pass after the rewind: a tween that was reset but still running would have moved
    // away from 0 again by now.
    world.Seconds(0.25f);
    EXPECT_NEAR(root->transform().position().x, 0, 1e-4f);
    // The scale tween has had about a second in all and is close to 2. Had it been rewound with
    // the other one, it would be at 1, or at most about 1.25 if it had kept running.
    EXPECT_GT(root->transform().localScale().x, 1.5f);  // only the listed tween rewound
}

TEST(SmallWidgets, StretchyInputFieldLaysItsLabelOutEveryFrame) {
    World world;
    Text* label = nullptr;
    world.Build([&] {
        GameObject& go = GameObject::CreateWith<RectTransform>("Field");
        auto& field = go.AddComponent<StretchyInputField>();
        label =
            &GameObject::CreateWith<RectTransform>("Label", &go.transform()).AddComponent<Text>();
        field.textComponent = label;
        field.SetText("hello");
    });
    world.Step();
    // The field owns the text and writes it to the label again each frame, so anything set
    // directly on the label lasts only until the next Step.
    label->SetText("stale");
    world.Step();
    EXPECT_EQ(label->text(), "hello");
}
