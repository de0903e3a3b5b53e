/*
 * Checks the arithmetic, events and text formatting of small widgets on objects built by hand. The
 * grid fitter is run through a table of cases, with a new world for each. The toggle is judged by
 * the order of the events it raises, and the two text widgets by what they write into one shared
 * label.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/World.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/CellSizeFitter.h"
#include "game/menus/ValueWidgets.h"

using engine::testing::World;

TEST(CellSizeFitter, CellsFillTheRectangleExactly) {
    // The expected cell is the size less the padding and the gaps, divided by the count. In the
    // first case the width is (1000 - 3 x 10) / 4 = 242.5 and the height (500 - 10) / 2 = 245. In
    // the third, (1000 - 20 - 30) / 2 = 475 and (500 - 10 - 40 - 2 x 5) / 3 = 146.67.
    struct Case {
        engine::Vector2 size;
        int left, right, top, bottom;
        engine::Vector2 spacing;
        int minX, minY;
        engine::Vector2 cell;
    } cases[] = {
        {{1000, 500}, 0, 0, 0, 0, {10, 10}, 4, 2, {242.5f, 245}},
        {{1000, 500}, 0, 0, 0, 0, {10, 10}, 1, 1, {1000, 500}},
        {{1000, 500}, 20, 30, 10, 40, {0, 5}, 2, 3, {475, 146.666672f}},
        {{1000, 500}, 0, 0, 0, 0, {10, 10}, 0, -3, {1000, 500}},  // below 1 counts as 1
    };
    for (const Case& c : cases) {
        World world;
        engine::GridLayoutGroup* grid = nullptr;
        world.Build([&] {
            auto& go = engine::GameObject::CreateWith<engine::RectTransform>("Grid");
            static_cast<engine::RectTransform&>(go.transform()).SetSizeDelta(c.size);
            grid = &go.AddComponent<engine::GridLayoutGroup>();
            grid->padding = {c.left, c.right, c.top, c.bottom};
            grid->spacing = c.spacing;
            auto& fitter = go.AddComponent<Orvo::UI::CellSizeFitter>();
            fitter.minX = c.minX;
            fitter.minY = c.minY;
        });
        // The cell size is read only after a step, which gives the fitter its chance to run.
        world.Step();
        EXPECT_FLOAT_EQ(grid->cellSize.x, c.cell.x) << c.minX;
        EXPECT_FLOAT_EQ(grid->cellSize.y, c.cell.y) << c.minY;
    }
}

TEST(ToggleGUI, RaisesTheEventOfTheStateItIsSetTo) {
    World world;
    Orvo::UI::ToggleGUI* toggle = nullptr;
    world.Build([&] {
        toggle = &engine::GameObject::Create("Toggle").AddComponent<Orvo::UI::ToggleGUI>();
    });
    std::string seen;
    engine::Subscription on = toggle->onToggleOn.AddListener([&] { seen += "on "; });
    engine::Subscription off = toggle->onToggleOff.AddListener([&] { seen += "off "; });
    toggle->Toggle();
    toggle->Toggle();
    // The toggle is already off here, yet the event is expected again: setting a state raises its
    // event even when nothing changes.
    toggle->ToggleOff();
    toggle->ToggleOn();
    EXPECT_EQ(seen, "on off off on ");
    EXPECT_TRUE(toggle->toggle);
}

TEST(ValueWidgets, TextsFromValues) {
    World world;
    engine::Text* label = nullptr;
    Orvo::UI::CreditsToText* credits = nullptr;
    Orvo::UI::ValueToText* value = nullptr;
    world.Build([&] {
        auto& go = engine::GameObject::CreateWith<engine::RectTransform>("Label");
        label = &go.AddComponent<engine::Text>();
        credits = &go.AddComponent<Orvo::UI::CreditsToText>();
        // Both widgets write to the same label, so each text has to be checked before the other
        // widget is used.
        credits->text = label;
        value = &go.AddComponent<Orvo::UI::ValueToText>();
        value->text = label;
    });
    credits->SetText(25);
    EXPECT_EQ(label->text(), "25 credits");
    value->stringFormat = "0.0";
    // 2.25 is exact in binary, so this is a true tie. It must round away from zero to 2.3, where
    // rounding to even would give 2.2.
    value->OnValueChanged(2.25f);
    EXPECT_EQ(label->text(), "2.3");
    value->stringFormat = "";
    value->OnValueChanged(0.5f);
    EXPECT_EQ(label->text(), "0.5");
}
