/*
 * Exercises small stateless helpers for numbers, vectors, colours, curves, enumerations,
 * sequences, strings, times and transforms. Most checks are plain calls with literal input, chosen
 * at the limits: values outside a range, empty or null sequences, zero-length lines and malformed
 * text. The enumeration helpers depend on a traits specialisation that supplies name, values and
 * attributes, and one is defined here for a small flag type. Only the transform checks need a
 * world, since they create and destroy objects.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/testing/World.h"
#include "framework/utils/AnimationCurveExtensions.h"
#include "framework/utils/ColourExtensions.h"
#include "framework/utils/EnumExtensions.h"
#include "framework/utils/EnumerableExtensions.h"
#include "framework/utils/TextUtils.h"
#include "framework/utils/VectorExtensions.h"

using namespace engine;
using namespace Brightforge::Utils;
using engine::testing::World;

// Single bits, so sums are combinations: 3 is A with B, and 7 is all three.
enum class Steps { None = 0, A = 1, B = 2, C = 4 };
struct Label {
    std::string text;
};

// The specialisation must be visible before the helpers are first instantiated with Steps. Its
// values are listed out of order, so the ascending list expected from GetValues shows that the
// helper sorts them.
template <>
struct Brightforge::Utils::EnumInfo<Steps> {
    static constexpr std::string_view name = "Steps";
    static std::vector<Steps> Values() { return {Steps::C, Steps::None, Steps::A, Steps::B}; }
    // A has one label, C has two and B none, which gives GetAttribute its three outcomes: a value,
    // an exception and no value.
    static std::vector<std::any> Attributes(Steps s) {
        if (s == Steps::A) return {Label{"first"}};
        if (s == Steps::C) return {Label{"x"}, Label{"y"}};
        return {};
    }
};

TEST(Extensions, NumbersVectorsAndLayers) {
    EXPECT_EQ(FloatExtensions::Remap(5, 0, 10, 100, 200), 150);
    // Input beyond the source range is extrapolated, not limited: 100 + 20 / 10 * 100 = 300.
    EXPECT_EQ(FloatExtensions::Remap(20, 0, 10, 100, 200), 300);
    // The tolerance is held against the squared distance, so a gap of 0.1 counts as 0.01.
    EXPECT_TRUE(VectorExtensions::Approximately({0, 0, 0}, {0.1f, 0, 0}, 0.011f));  // 0.01 < 0.011
    EXPECT_FALSE(VectorExtensions::Approximately({0, 0, 0}, {0.1f, 0, 0}, 0.009f));
    EXPECT_TRUE(VectorExtensions::IsNaN({0, std::nanf(""), 0}));
    EXPECT_NEAR(Orvo::Math::MathExtensions::DistanceToLine({0, 1, 0}, {-1, 0, 0}, {1, 0, 0}), 1,
                1e-6);
    // The point lies on the endless line but 2 past the end at x = 1, so the distance is measured
    // to the segment. When both ends coincide, as in the next check, it is the distance to that
    // single point.
    EXPECT_NEAR(Orvo::Math::MathExtensions::DistanceToLine({3, 0, 0}, {-1, 0, 0}, {1, 0, 0}), 2,
                1e-6);
    EXPECT_NEAR(Orvo::Math::MathExtensions::DistanceToLine({0, 2, 0}, {0, 0, 0}, {0, 0, 0}), 2,
                1e-6);
    // Layer numbers wrap at 32, so 35 is tested as layer 3.
    EXPECT_TRUE(Orvo::Utils::LayerMaskExtensions::Contains(1 << 3, 35));
    EXPECT_FALSE(Orvo::Utils::LayerMaskExtensions::Contains(1 << 3, 4));
}

TEST(Extensions, Colours) {
    // The alpha of 0.5 is there to be lost: each helper applied to this colour returns alpha 1.
    Color red{1, 0, 0, 0.5f};
    EXPECT_TRUE(ColourExtensions::InvertColour(red) == Color(0, 1, 1, 1));
    EXPECT_TRUE(ColourExtensions::SetHue(red, 1.0f / 3) == Color(0, 1, 0, 1));
    // Blue has hue 2/3, and adding 0.9 passes 1. The sum stops at 1 and does not wrap round to
    // about 0.57.
    EXPECT_TRUE(ColourExtensions::AddHue(Color(0, 0, 1), 0.9f) ==
                Color::HSVToRGB(1, 1, 1));  // clamped
    EXPECT_TRUE(ColourExtensions::SetValue(red, 0.5f) == Color(0.5f, 0, 0, 1));
    EXPECT_TRUE(Orvo::Utils::ColourUtils::ChangeHue(red, 1.0f / 3) == Color(0, 1, 0, 1));
}

TEST(Extensions, Curves) {
    // An empty curve yields a keyframe at time 0 and does not fail.
    EXPECT_EQ(AnimationCurveExtensions::LastKeyframe(AnimationCurve()).time, 0);
    AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 1);
    EXPECT_EQ(AnimationCurveExtensions::LastKeyframe(line).time, 2);
    EXPECT_EQ(AnimationCurveExtensions::FirstKeyframe(line).time, 0);
    // The line reaches 0.5 halfway through its 2 seconds; the wide tolerance allows for an
    // approximate search.
    EXPECT_NEAR(AnimationCurveExtensions::GetTimeByValue(line, 0.5f), 1.0f, 0.05f);
}

TEST(Extensions, Enumerations) {
    EXPECT_TRUE(EnumExtensions::HasFlag<Steps>(static_cast<Steps>(3), Steps::B));
    // A missing value simply has no flags, but a missing flag is a caller's error and throws.
    EXPECT_FALSE(EnumExtensions::HasFlag<Steps>(std::nullopt, Steps::B));
    EXPECT_THROW(EnumExtensions::HasFlag<Steps>(Steps::A, std::nullopt), std::invalid_argument);
    try {
        // A combination such as 3 is accepted as the value, as above, but refused as the flag
        // because it is not one of the listed values.
        EnumExtensions::HasFlag<Steps>(Steps::A, static_cast<Steps>(3));
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(
            e.what(),
            "Enumeration type mismatch.  The flag is of type 'Steps', was expecting 'Steps'.");
    }
    EXPECT_TRUE(EnumExtensions::Is(Steps::B, {Steps::A, Steps::B}));
    EXPECT_EQ(EnumExtensions::GetNumSetFlags(static_cast<Steps>(7)), 3);
    // With false, A, B and C together are enough; with true, even 7 is refused.
    EXPECT_TRUE(EnumExtensions::CheckAllFlagsAreSet(static_cast<Steps>(7), false));
    EXPECT_FALSE(EnumExtensions::CheckAllFlagsAreSet(static_cast<Steps>(3), false));
    EXPECT_FALSE(EnumExtensions::CheckAllFlagsAreSet(static_cast<Steps>(7), true));
    EXPECT_EQ(EnumExtensions::GetValues<Steps>(),
              (std::vector<Steps>{Steps::None, Steps::A, Steps::B, Steps::C}));
    EXPECT_EQ(EnumExtensions::GetAttribute<Label>(Steps::A)->text, "first");
    EXPECT_FALSE(EnumExtensions::GetAttribute<Label>(Steps::B));
    EXPECT_THROW(EnumExtensions::GetAttribute<Label>(Steps::C), std::logic_error);
}

TEST(Extensions, Sequences) {
    std::vector<std::pair<int, char>> items{{3, 'a'}, {7, 'b'}, {7, 'c'}};
    // Two items share the largest key, 7, and the earlier one is returned.
    EXPECT_EQ(EnumerableExtensions::MaxObject(&items, [](auto& p) { return p.first; }).second, 'b');
    std::vector<std::pair<int, char>> empty;
    try {
        EnumerableExtensions::MaxObject(&empty, [](auto& p) { return p.first; });
        ADD_FAILURE();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Sequence is empty.");
    }
    // A null sequence is told apart from an empty one by its exception type. Since
    // invalid_argument derives from logic_error, a handler for the latter catches both.
    EXPECT_THROW(EnumerableExtensions::MaxObject<int>(nullptr, [](int v) { return v; }),
                 std::invalid_argument);
    std::vector<int> seen;
    EnumerableExtensions::ForEach(
        std::vector<int>{1, 2}, [&](int v) { seen.push_back(v); },
        [&](int v) { seen.push_back(-v); });
    // Both callbacks run on one element before the next is visited; two separate passes would give
    // 1, 2, -1, -2.
    EXPECT_EQ(seen, (std::vector<int>{1, -1, 2, -2}));
    EXPECT_EQ(ArrayExtensions::Random(std::vector<int>{}), 0);
    std::vector<int> list{1, 2, 3, 4, 5, 6};
    ListExtensions::Shuffle(list);
    // The shuffled order is random and cannot be compared, so sorting shows instead that no
    // element was lost or doubled.
    std::sort(list.begin(), list.end());
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST(Extensions, StringsTimesTransforms) {
    // A run of capitals stays together except for its last letter, which starts the next word: UI,
    // then Screen.
    EXPECT_EQ(StringExtensions::SplitCamelCase("UIScreenName"), "UI Screen Name");
    EXPECT_EQ(StringExtensions::SplitCamelCase("levelSelect"), "level Select");
    // Characters stay whole, and letters beyond ASCII are classed as letters.
    EXPECT_EQ(StringExtensions::SplitCamelCase("ÉcranPrincipal"), "Écran Principal");
    EXPECT_EQ(StringExtensions::SplitCamelCase("menüÜbersicht"), "menü Übersicht");
    EXPECT_EQ(StringExtensions::SplitCamelCase("ΚύριοΜενού"), "Κύριο Μενού");
    EXPECT_EQ(StringExtensions::SplitCamelCase("a\xff"), "a \xff");  // a stray byte stays
    EXPECT_EQ(UnixTime::ToUnixTime(DateTime::UnixEpoch.AddSeconds(1)), 1.0);
    EXPECT_EQ(UnixTime::ToDateTime(0).Kind(), DateTimeKind::Local);
    // The result is in local time, so it is converted back before comparing; the check then holds
    // in every time zone.
    EXPECT_EQ(UnixTime::ToDateTime(0).ToUniversalTime().Ticks(), DateTime::UnixEpoch.Ticks());

    World world;
    GameObject& root = GameObject::Create("Root");
    root.tag = "Part";
    GameObject& a = GameObject::Create("A", &root.transform());
    GameObject& b = GameObject::Create("B", &a.transform());
    b.tag = "Part";
    GameObject::Create("C", &root.transform()).tag = "Crystal";
    auto all = TransformExtensions::FindChildrenByTag(&root.transform(), {"Part", "Crystal"});
    // The search includes the starting object and goes down through untagged ones: Root, then B
    // below A, then C.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1], &b.transform());
    EXPECT_EQ(TransformExtensions::FindChildrenByTag(&root.transform(), false, {"Part"}).size(),
              1u);
    EXPECT_TRUE(TransformExtensions::FindChildrenByTag(nullptr, {"Part"}).empty());
    TransformExtensions::DestroyChildren(root.transform());
    world.Step();
    EXPECT_EQ(root.transform().childCount(), 0);
}
