/*
 * Checks three small widgets, each on objects built by hand with no scene loaded: a star that
 * grows in, a background texture that moves with a scroll view, and a scrollbar that copies
 * another. The references are wired inside the function given to Build, and the tests act on the
 * widgets after it returns. Where a widget works over time or by the frame, the world is stepped
 * before the result is read.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/World.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/LevelSelectWidgets.h"

using engine::testing::World;

TEST(Star, GrowsInWhenObtainedAndThenShowsItsEffect) {
    World world;
    Orvo::UI::Star* star = nullptr;
    world.Build([&] {
        auto& root = engine::GameObject::Create("Star");
        star = &root.AddComponent<Orvo::UI::Star>();
        star->starContainer = &engine::GameObject::Create("Container", &root.transform());
        star->starFx = &engine::GameObject::Create("Fx", &root.transform());
    });
    // Load puts the star into its hidden start state: both objects off and the scale at 0, from
    // which the growth begins.
    star->Load();
    EXPECT_FALSE(star->starContainer->activeSelf());
    EXPECT_FALSE(star->starFx->activeSelf());
    EXPECT_FLOAT_EQ(star->starContainer->transform().localScale().x, 0);

    star->StarObtained();
    EXPECT_TRUE(star->starContainer->activeSelf());
    // The effect must wait for the growth. At 0.1 s it is still off, and at 0.1 + 0.2 = 0.3 s the
    // scale has reached 1 and the effect is on.
    world.Seconds(0.1f);
    EXPECT_FALSE(star->starFx->activeSelf());
    world.Seconds(0.2f);
    EXPECT_FLOAT_EQ(star->starContainer->transform().localScale().y, 1);
    EXPECT_TRUE(star->starFx->activeSelf());
}

TEST(ScrollUVOffsetter, TheTextureMovesByTheScrollFactor) {
    World world;
    engine::ScrollRect* view = nullptr;
    engine::RawImage* image = nullptr;
    world.Build([&] {
        auto& scroll = engine::GameObject::CreateWith<engine::RectTransform>("Scroll");
        static_cast<engine::RectTransform&>(scroll.transform()).SetSizeDelta({100, 100});
        view = &scroll.AddComponent<engine::ScrollRect>();
        auto& content =
            engine::GameObject::CreateWith<engine::RectTransform>("Content", &scroll.transform());
        // The content is 300 taller than the view of 100, which leaves room to scroll; with equal
        // heights the position would have nothing to move through.
        static_cast<engine::RectTransform&>(content.transform()).SetSizeDelta({100, 400});
        view->content = static_cast<engine::RectTransform*>(&content.transform());
        auto& background = engine::GameObject::CreateWith<engine::RectTransform>("Background");
        image = &background.AddComponent<engine::RawImage>();
        auto& offsetter = background.AddComponent<Orvo::UI::ScrollUVOffsetter>();
        offsetter.image = image;
        offsetter.scrollView = view;
        offsetter.scrollFactor = 0.5f;
    });
    // Lets the view settle before its position is taken as the starting point.
    world.Frames(2);
    float before = view->verticalNormalizedPosition();
    view->SetVerticalNormalizedPosition(before - 0.4f);
    world.Frames(2);
    // Guards the next check, which would hold as 0 = 0 if the view had not moved.
    ASSERT_NE(view->verticalNormalizedPosition(), before);
    // The offset is measured from the starting position: a move of -0.4 at a factor of 0.5 gives
    // -0.2.
    EXPECT_NEAR(image->uvRect.y, 0.5f * (view->verticalNormalizedPosition() - before), 1e-5f);
    EXPECT_FLOAT_EQ(image->uvRect.x, 0);
}

TEST(MatchScrollbar, TheFollowerTakesTheLeadersSizeAndValue) {
    World world;
    Orvo::UI::MatchScrollbar* match = nullptr;
    world.Build([&] {
        auto& go = engine::GameObject::CreateWith<engine::RectTransform>("Bars");
        match = &go.AddComponent<Orvo::UI::MatchScrollbar>();
        match->scrollbar =
            &engine::GameObject::CreateWith<engine::RectTransform>("Follower", &go.transform())
                 .AddComponent<engine::Scrollbar>();
        match->scrollbarReference =
            &engine::GameObject::CreateWith<engine::RectTransform>("Leader", &go.transform())
                 .AddComponent<engine::Scrollbar>();
    });
    match->scrollbarReference->SetSize(0.3f);
    match->scrollbarReference->SetValue(0.7f);
    // Called directly, since the test does not depend on the leader's change event being
    // connected.
    match->OnReferenceUpdate();
    EXPECT_FLOAT_EQ(match->scrollbar->size(), 0.3f);
    EXPECT_FLOAT_EQ(match->scrollbar->value(), 0.7f);
}
