/*
 * Checks how Slider and Scrollbar turn setter calls and pointer presses into values, notifications
 * and the anchors of their fill or handle. MakeSlider gives a range of 0 to 10 over 200 pixels
 * starting at x 100, so in the default direction a press at x means (x - 100) / 20. Heard logs
 * what a control's onValueChanged sends, and is made after the setup whose changes should not
 * count.
 */
#include <gtest/gtest.h>

#include "UiKit.h"
#include "engine/testing/World.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"

using namespace engine;
using namespace uikit;
using engine::testing::World;

namespace {

// The listener captures this, so a Heard must stay where it was built and not be copied or moved.
// values comes before subscription so that it is built first and destroyed last.
struct Heard {
    std::vector<float> values;
    Subscription subscription;
    template <typename Control>
    explicit Heard(Control& c)
        : subscription(c.onValueChanged.AddListener([this](float v) { values.push_back(v); })) {}
};

// A 200 x 40 slider at screen x 100..300 with a fill area and a fill rect.
Slider& MakeSlider(GameObject& canvas) {
    GameObject& go = MakeRect("Slider", canvas, {100, 100, 200, 40});
    go.AddComponent<Image>();
    GameObject& area = MakeRect("FillArea", go, {0, 0, 200, 40});
    GameObject& fill = MakeRect("Fill", area, {0, 0, 0, 0});
    Slider& slider = go.AddComponent<Slider>();
    slider.fillRect = &RectOf(fill);
    // With no size of its own the fill covers just the span between its anchors, which is what the
    // tests read.
    RectOf(fill).SetSizeDelta(Vector2::zero());
    slider.SetMaxValue(10);
    return slider;
}

}  // namespace

TEST(Slider, ValuesAreClampedAndRoundedWhenWhole) {
    struct Case {
        bool whole;
        float set, expect;
    };
    // Halves go to the even neighbour: 4.5 becomes 4 and 5.5 becomes 6.
    const Case cases[] = {{false, 12, 10}, {false, -3, 0},  {false, 4.4f, 4.4f}, {true, 4.4f, 4},
                          {true, 4.5f, 4}, {true, 5.5f, 6}, {true, 9.7f, 10},    {true, -1, 0}};
    World world;
    GameObject& canvas = MakeCanvas();
    Slider& slider = MakeSlider(canvas);
    for (const Case& c : cases) {
        slider.SetWholeNumbers(c.whole);
        slider.SetValue(c.set);
        EXPECT_FLOAT_EQ(slider.value(), c.expect) << c.set << (c.whole ? " whole" : "");
    }
}

TEST(Slider, NotifiesRealChangesIncludingThoseOfANewRange) {
    World world;
    GameObject& canvas = MakeCanvas();
    Slider& slider = MakeSlider(canvas);
    Heard heard(slider);
    // The second 8 is no change, 7 is set silently, and the new maximum pulls 7 down to 5. In the
    // final range of 1..5 that value is the upper end, so it normalizes to 1.
    slider.SetValue(8);
    slider.SetValue(8);
    slider.SetValueWithoutNotify(7);
    slider.SetMaxValue(5);  // moves the value to 5
    slider.SetMinValue(1);  // leaves it
    EXPECT_EQ(heard.values, (std::vector<float>{8, 5}));
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 1);
}

TEST(Slider, PointerSetsTheValueAlongItsDirectionAndTheFillFollows) {
    World world;
    GameObject& canvas = MakeCanvas();
    Slider& slider = MakeSlider(canvas);
    world.Tap({150, 120});
    EXPECT_FLOAT_EQ(slider.value(), 2.5f);
    EXPECT_FLOAT_EQ(slider.fillRect->anchorMax().x, 0.25f);

    world.Drag({150, 120}, {400, 120}, 2);  // past the end
    EXPECT_FLOAT_EQ(slider.value(), 10);
    EXPECT_FLOAT_EQ(slider.fillRect->anchorMax().x, 1);

    // Measured from the right edge, x 150 is (300 - 150) / 200 = 0.75 along, so the fill now ends
    // at 1 and starts at 0.25.
    slider.SetDirection(SliderDirection::RightToLeft);
    world.Tap({150, 120});
    EXPECT_FLOAT_EQ(slider.value(), 7.5f);
    EXPECT_FLOAT_EQ(slider.fillRect->anchorMin().x, 0.25f);
    EXPECT_FLOAT_EQ(slider.fillRect->anchorMax().x, 1);

    slider.SetInteractable(false);
    // On an interactable slider this press would give (300 - 280) / 200 * 10 = 1.
    world.Tap({280, 120});
    EXPECT_FLOAT_EQ(slider.value(), 7.5f);
}

TEST(Scrollbar, StepsSizeAndHandle) {
    World world;
    GameObject& canvas = MakeCanvas();
    GameObject& go = MakeRect("Bar", canvas, {100, 100, 200, 20});
    go.AddComponent<Image>();
    GameObject& handle = MakeRect("Handle", go, {0, 0, 0, 0});
    Scrollbar& bar = go.AddComponent<Scrollbar>();
    bar.handleRect = &RectOf(handle);
    // A handle of length 0.2 has 0.8 left to travel, so at value 0.5 it starts at 0.5 * 0.8 = 0.4.
    bar.SetSize(0.2f);
    bar.SetValue(0.5f);
    EXPECT_FLOAT_EQ(RectOf(handle).anchorMin().x, 0.4f);
    EXPECT_FLOAT_EQ(RectOf(handle).anchorMax().x, 0.6f);

    Heard heard(bar);
    // Five steps lie 0.25 apart: 0.3 snaps down to 0.25, 0.4 snaps up to 0.5, and 1.7 is clamped
    // to 1.
    bar.SetNumberOfSteps(5);
    bar.SetValue(0.3f);
    bar.SetValue(0.4f);
    bar.SetValue(1.7f);
    EXPECT_EQ(heard.values, (std::vector<float>{0.25f, 0.5f, 1}));

    bar.SetNumberOfSteps(0);
    world.Tap({120, 110});  // the handle's centre cannot go below half its length
    EXPECT_FLOAT_EQ(bar.value(), 0);
    world.Tap({200, 110});
    EXPECT_FLOAT_EQ(bar.value(), 0.5f);
}
