/*
 * Checks that a label's characters are lifted and turned along a curve, and when that bending is
 * redone. Each test compares the text's current mesh with the flat quads of its plain layout.
 * Taking the flat quads lays the text flat again, so they are read either before the frame that
 * warps it or after the warped vertices have been copied.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../../engine/ui/UiKit.h"
#include "engine/testing/World.h"
#include "engine/ui/Text.h"
#include "framework/ui/WarpText.h"

using namespace engine;
using namespace uikit;
using Brightforge::UI::WarpText;
using engine::testing::World;

namespace {

struct Label {
    Text* text;
    WarpText* warp;
};

Label MakeLabel(std::string content, AnimationCurve curve, float scale) {
    GameObject& canvas = MakeCanvas();
    GameObject& go = MakeRect("Title", canvas, {0, 0, 600, 100});
    Label l{};
    l.text = &go.AddComponent<Text>();
    // On a single line all characters share one baseline, and the text bounds give the width that
    // the curve is stretched over.
    l.text->SetEnableWordWrapping(false);
    l.text->SetText(std::move(content));
    l.warp = &go.AddComponent<WarpText>();
    l.warp->_vertexCurve = std::move(curve);
    l.warp->_curveScale = scale;
    l.warp->_textComponent = l.text;
    return l;
}

// The flat quads the layout gives, as the text would show them without the warp.
std::vector<Vector3> Flat(Text& text) {
    text.ForceMeshUpdate();
    return text.textInfo().meshInfo[0].vertices;
}

void ExpectNear(const std::vector<Vector3>& a, const std::vector<Vector3>& b) {
    // A fatal assertion leaves only this helper, not the calling test, but it keeps the loop from
    // reading past the shorter vector.
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_NEAR(a[i].x, b[i].x, 1e-3) << i;
        EXPECT_NEAR(a[i].y, b[i].y, 1e-3) << i;
    }
}

}  // namespace

TEST(WarpText, LiftsAndTurnsEachCharacterAlongTheCurve) {
    struct Case {
        const char* name;
        AnimationCurve curve;
        float scale;
    };
    const Case cases[] = {
        {"rising", AnimationCurve::Linear(0, 0, 1, 1), 30},
        {"falling", AnimationCurve::Linear(0, 1, 1, 0), 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        Label l = MakeLabel("AB CD", c.curve, c.scale);
        std::vector<Vector3> flat = Flat(*l.text);
        // A copy, so that bounds and baselines stay those of the flat layout when the next frame
        // warps the text.
        const TextInfo flatInfo = l.text->textInfo();
        world.Step();

        const std::vector<Vector3>& warped = l.text->mesh()[0].vertices;
        ASSERT_EQ(warped.size(), flat.size());
        ASSERT_EQ(warped.size(), 16u);  // the blank has no quad
        const float minX = flatInfo.textBounds.min().x;
        const float width = flatInfo.textBounds.max().x - minX;
        const float slope = c.curve.Evaluate(1) - c.curve.Evaluate(0);
        // A straight curve has one slope, so every character turns by the same angle. A rise of 30
        // over a width of 120 would give atan2(30, 120), about 14 degrees.
        const float expectedAngle = std::atan2(slope * c.scale, width);
        for (const CharacterInfo& ch : flatInfo.characterInfo) {
            if (!ch.isVisible) continue;
            auto v = static_cast<std::size_t>(ch.vertexIndex);
            // Vertices v and v + 2 are opposite corners, so their mean x is the quad's centre.
            // Characters turn about the baseline below it.
            Vector3 pivot((flat[v].x + flat[v + 2].x) / 2, ch.baseLine, 0);
            float x0 = (pivot.x - minX) / width;
            // Bottom edge turned by the slope's angle.
            Vector3 edge = warped[v + 3] - warped[v];
            EXPECT_NEAR(std::atan2(edge.y, edge.x), expectedAngle, 1e-3);
            EXPECT_NEAR(edge.Magnitude(), (flat[v + 3] - flat[v]).Magnitude(), 1e-3);
            // The point on the baseline under the quad's centre lifted by curve × scale.
            Vector3 mid = (warped[v] + warped[v + 3]) * 0.5f;
            Vector3 flatMid = (flat[v] + flat[v + 3]) * 0.5f;
            // Turning swings the bottom edge's middle sideways by drop × sin and leaves it drop ×
            // cos below the pivot. With a drop of 10 and an angle of 0.25, that is about 2.5 to
            // the right and 9.7 down, before the lift.
            float drop = pivot.y - flatMid.y;  // the quad's bottom sits below the baseline
            EXPECT_NEAR(mid.x, pivot.x + drop * std::sin(expectedAngle), 1e-2);
            EXPECT_NEAR(mid.y,
                        pivot.y + c.curve.Evaluate(x0) * c.scale - drop * std::cos(expectedAngle),
                        1e-2);
        }
    }
}

TEST(WarpText, ZeroScaleLeavesTheTextFlat) {
    World world;
    // The curve peaks at 3, but a scale of 0 cancels both lift and slope, so no character moves or
    // turns.
    Label l = MakeLabel("FLAT TITLE", AnimationCurve{{0, 0}, {0.5f, 3}, {1, 0}}, 0);
    std::vector<Vector3> flat = Flat(*l.text);
    world.Step();
    ExpectNear(l.text->mesh()[0].vertices, flat);
}

TEST(WarpText, RebuildsOnEnableAndLayoutChangesNotEveryFrame) {
    World world;
    Label l = MakeLabel("", AnimationCurve::Linear(0, 0, 1, 1), 40);
    world.Frames(3);  // nothing to warp yet: it stays due
    EXPECT_TRUE(l.text->mesh()[0].vertices.empty());

    l.text->SetText("ARC");  // a layout change warps at once
    // Copied, because Flat on the next line lays the same mesh out flat again.
    std::vector<Vector3> warped = l.text->mesh()[0].vertices;
    std::vector<Vector3> flat = Flat(*l.text);
    ASSERT_EQ(warped.size(), 12u);
    EXPECT_GT(warped[8].y - flat[8].y, 20);  // the last character rides high

    world.Frames(2);  // the flat mesh left by ForceMeshUpdate stays: no rebuild without cause
    ExpectNear(l.text->mesh()[0].vertices, flat);

    l.warp->SetEnabled(false);
    l.warp->SetEnabled(true);
    world.Step();
    // Matching the first warp shows that the rebuild starts from the flat layout and does not bend
    // the quads twice.
    ExpectNear(l.text->mesh()[0].vertices, warped);
}

TEST(WarpText, WithoutATextNothingHappens) {
    World world;
    GameObject& canvas = MakeCanvas();
    // The object has no text and none is assigned, so the frames only have to pass without a
    // crash.
    MakeRect("Title", canvas, {0, 0, 100, 100}).AddComponent<WarpText>();
    world.Frames(3);
}
