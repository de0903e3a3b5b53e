/*
 * Checks how a TargetGroup turns its member list into a weighted centre, a bounding box and an
 * empty flag, and how that list changes on repeated adds and removals. The first test is
 * table-driven: each case builds a fresh World, places the members, steps one frame and compares
 * the results within 1e-5. The second edits the list directly and looks at the stored entries.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/rig/TargetGroup.h"
#include "engine/testing/World.h"

using namespace engine;
using engine::testing::World;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

struct Member {
    Vector3 position;
    float weight;
    float radius;
    bool destroyed = false;
};

}  // namespace

TEST(TargetGroup, WeightedCentreAndBoundsOfTheMembersThatTakePart) {
    struct Case {
        const char* name;
        std::vector<Member> members;
        Vector3 center, min, max;
        bool empty = false;
    };
    // The centre is the weighted mean of the positions: in the first case (0*1 + 4*3) / 4 = 3. The
    // box spans position minus and plus radius, so in the second case x runs from 0 - 1 to 4 +
    // 0.5. In the third only weights 2 and 1 count, giving y = 6 / 3 = 2, and the radius 5 of the
    // skipped members does not widen the box.
    const Case cases[] = {
        {"weights pull the centre",
         {{{0, 0, 0}, 1, 0}, {{4, 0, 0}, 3, 0}},
         {3, 0, 0},
         {0, 0, 0},
         {4, 0, 0}},
        {"radii widen the box",
         {{{0, 0, 0}, 1, 1}, {{4, 2, 0}, 1, 0.5f}},
         {2, 1, 0},
         {-1, -1, -1},
         {4.5f, 2.5f, 1}},
        {"zero and negative weights take no part",
         {{{0, 0, 0}, 2, 0}, {{100, 0, 0}, 0, 5}, {{-100, 0, 0}, -1, 5}, {{0, 6, 0}, 1, 0}},
         {0, 2, 0},
         {0, 0, 0},
         {0, 6, 0}},
        {"a destroyed member takes no part",
         {{{2, 2, 2}, 1, 0}, {{50, 50, 50}, 1, 1, true}},
         {2, 2, 2},
         {2, 2, 2},
         {2, 2, 2}},
        {"empty: the group's own position",
         {{{9, 9, 9}, 0, 1}},
         {7, 0, -1},
         {7, 0, -1},
         {7, 0, -1},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        GameObject& go = GameObject::Create("Group");
        // Away from the origin, so that the empty case can tell the group's own position from a
        // zero vector.
        go.transform().SetPosition({7, 0, -1});
        auto& group = go.AddComponent<TargetGroup>();
        for (const Member& m : c.members) {
            GameObject& member = GameObject::Create("Member");
            member.transform().SetPosition(m.position);
            group.AddMember(member.transform(), m.weight, m.radius);
            if (m.destroyed) Destroy(&member);
        }
        // Destruction is requested above, so the frame has to pass before the results are read.
        world.Step();
        ExpectNear(group.Center(), c.center);
        ExpectNear(group.BoundingBox().min(), c.min);
        ExpectNear(group.BoundingBox().max(), c.max);
        EXPECT_EQ(group.IsEmpty(), c.empty);
    }
}

TEST(TargetGroup, AddingAMemberTwiceUpdatesItAndRemovingDropsIt) {
    World world;
    auto& group = GameObject::Create("Group").AddComponent<TargetGroup>();
    GameObject& a = GameObject::Create("A");
    GameObject& b = GameObject::Create("B");
    b.transform().SetPosition({3, 0, 0});
    group.AddMember(a.transform(), 1, 0);
    group.AddMember(b.transform(), 1, 0);
    // The second add replaces weight 1 with 2 and radius 0 with 4 in the existing entry, so the
    // size stays 2 and the index stays 0.
    group.AddMember(a.transform(), 2, 4);
    ASSERT_EQ(group.targets.size(), 2u);
    EXPECT_EQ(group.FindMember(a.transform()), 0);
    EXPECT_EQ(group.targets[0].weight, 2);
    EXPECT_EQ(group.targets[0].radius, 4);
    group.RemoveMember(a.transform());
    EXPECT_EQ(group.FindMember(a.transform()), -1);
    // No frame is stepped after the removal: the centre already follows the changed list, leaving
    // b alone at x = 3.
    ExpectNear(group.Center(), {3, 0, 0});
}
