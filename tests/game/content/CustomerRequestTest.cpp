/*
 * Checks how a customer order turns into a list of parts and how it picks its dialogue for a build
 * accuracy. The order is not handed a parts library; it finds the one held by the content manager
 * that each test sets up beforehand. Overridden parts come first, then one random part for each
 * kind not yet covered. Because picks are random, several tests repeat the request and check what
 * must hold every time.
 */
#include <gtest/gtest.h>

#include "ContentTestSupport.h"
#include "engine/testing/World.h"
#include "game/content/CustomerRequestLibrary.h"

using namespace contenttest;
using engine::LogType;
using engine::testing::World;

namespace {

// The order matters: requests are compared with this sequence, in which the crystal comes before
// the switch.
constexpr PartType kAllKinds[] = {PartType::POMMEL, PartType::GRIP, PartType::CRYSTAL,
                                  PartType::SWITCH, PartType::EMITTER};

// Three parts of each kind: one owned, two locked.
std::shared_ptr<PartsLibrary> MakeParts() {
    auto parts = std::make_shared<PartsLibrary>();
    for (PartType type : kAllKinds) {
        // The ids are the kind's name plus a suffix, such as "CRYSTAL_given"; tests below spell
        // them out, so both must change together.
        std::string kind(Orvo::Game::Saber::kPartTypeNames[static_cast<int>(type)]);
        bool crystal = type == PartType::CRYSTAL;
        // Crystals are built as CrystalData because AddPart casts them to it, and a plain PartData
        // would put a null pointer into the crystal list.
        for (auto [suffix, unlock] :
             {std::pair{"_owned", UnlockType::DEFAULT}, std::pair{"_ads", UnlockType::ADS},
              std::pair{"_given", UnlockType::GIVEN}})
            AddPart(*parts, type,
                    crystal ? MakePart<CrystalData>(kind + suffix, unlock)
                            : MakePart(kind + suffix, unlock));
    }
    return parts;
}

std::vector<PartType> Types(const std::vector<PartData*>& parts) {
    std::vector<PartType> types;
    for (const PartData* part : parts)
        types.push_back(part->Type());
    return types;
}

BuildDialogue Lines(float from, float to, std::vector<std::string> lines) {
    BuildDialogue d;
    d.accuracyRange = {from, to};
    d.dialogue = std::move(lines);
    return d;
}

}  // namespace

TEST(CustomerRequestData, RequestHoldsOnePartOfEveryKindInKindOrder) {
    World world;
    auto parts = MakeParts();
    AddContentManager([&](ContentManager& m) { m.partsLibrary = parts; });
    CustomerRequestData order;
    // Repeated since each request picks anew; the parts may differ but the sequence of kinds may
    // not.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Types(order.GetRequest()),
                  (std::vector<PartType>(std::begin(kAllKinds), std::end(kAllKinds))));
}

TEST(CustomerRequestData, OverridesComeFirstAndReplaceTheirKindsRandomPick) {
    World world;
    auto parts = MakeParts();
    AddContentManager([&](ContentManager& m) { m.partsLibrary = parts; });
    CustomerRequestData order;
    // Two emitters and an unknown id on purpose. The unknown one is logged and skipped, leaving
    // three overrides, and the three kinds without an override bring the total to 6.
    order.partsOverride = {"CRYSTAL_given", "missing", "EMITTER_ads", "EMITTER_given"};
    auto request = order.GetRequest();
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "no part data corresponding to partID : missing"));
    ASSERT_EQ(request.size(), 6u);
    EXPECT_EQ(request[0]->Id(), "CRYSTAL_given");
    EXPECT_EQ(request[1]->Id(), "EMITTER_ads");
    EXPECT_EQ(request[2]->Id(), "EMITTER_given");  // a further part of a kind already present
    EXPECT_EQ(Types({request.begin() + 3, request.end()}),
              (std::vector{PartType::POMMEL, PartType::GRIP, PartType::SWITCH}));
}

TEST(CustomerRequestData, LockedPartsOnlyWhereTheOrderAllowsThem) {
    World world;
    auto parts = MakeParts();
    AddContentManager([&](ContentManager& m) { m.partsLibrary = parts; });
    CustomerRequestData strict;
    strict.includeLockedParts = false;
    strict.includeLockedCrystals = false;
    CustomerRequestData loose;  // locked parts allowed, crystals unlocked only (the defaults)
    // Guards against a test that passes for nothing: if the loose order never returned a locked
    // part, the flag would stay false. Two of the three parts of each kind are locked, so a
    // hundred requests give ample chances.
    bool sawLocked = false;
    for (int i = 0; i < 100; ++i) {
        for (const PartData* part : strict.GetRequest())
            EXPECT_TRUE(part->Unlocked()) << part->Id();
        for (const PartData* part : loose.GetRequest()) {
            if (part->Type() == PartType::CRYSTAL) {
                EXPECT_TRUE(part->Unlocked());
            }
            sawLocked = sawLocked || !part->Unlocked();
        }
    }
    EXPECT_TRUE(sawLocked);
}

TEST(CustomerRequestData, PicksThatAllowLockedPartsMayPickPartsOutsideTheGame) {
    World world;
    auto parts = std::make_shared<PartsLibrary>();
    // The only part in the whole library, so the grip pick has no alternative and the result does
    // not depend on chance.
    AddPart(*parts, PartType::GRIP, MakePart("grip_hidden", UnlockType::NOTINCLUDED));
    AddContentManager([&](ContentManager& m) { m.partsLibrary = parts; });
    CustomerRequestData order;
    auto request = order.GetRequest();
    ASSERT_EQ(request.size(), 1u);  // kinds without any part add nothing
    EXPECT_EQ(request[0]->Id(), "grip_hidden");
}

TEST(CustomerRequestData, BuildDialogueTakesTheLastEntryHoldingTheAccuracy) {
    World world;
    CustomerRequestData order;
    // The ranges overlap on purpose. 0.5 lies in both of the first two and yields "high", the
    // later one. 0.92 lies in the second and third, and the third wins although it has no lines,
    // so the answer is empty and does not fall back to "high".
    order.buildDialogue = {Lines(0, 0.5f, {"low"}), Lines(0.5f, 1, {"high"}),
                           Lines(0.9f, 0.95f, {})};
    EXPECT_EQ(order.GetBuildDialogue(0.5f), "high");
    EXPECT_EQ(order.GetBuildDialogue(0.0f), "low");
    EXPECT_EQ(order.GetBuildDialogue(1.0f), "high");
    EXPECT_EQ(order.GetBuildDialogue(0.92f), "");  // the entry has no lines
    EXPECT_EQ(order.GetBuildDialogue(1.5f), "");   // no entry holds it
    order.buildDialogue = {Lines(0, 1, {"a", "b"})};
    // With two lines to choose from, fifty draws make it all but certain that both turn up; a pick
    // fixed on one line would leave the set short.
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i)
        seen.insert(order.GetBuildDialogue(0.3f));
    EXPECT_EQ(seen, (std::set<std::string>{"a", "b"}));
}

TEST(BuildDialogue, RangeIncludesBothEnds) {
    // 0.25 and 0.75 are exact in binary floating point, so the checks at both ends are not blurred
    // by rounding.
    BuildDialogue d = Lines(0.25f, 0.75f, {});
    EXPECT_TRUE(d.InRange(0.25f));
    EXPECT_TRUE(d.InRange(0.75f));
    EXPECT_FALSE(d.InRange(0.2499f));
    EXPECT_FALSE(d.InRange(0.7501f));
}

TEST(CustomerRequestData, NoContentManagerRequestsNothing) {
    World world;
    // Without a manager there is no parts library to pick from, and the result is an empty list.
    EXPECT_TRUE(CustomerRequestData().GetRequest().empty());
}
