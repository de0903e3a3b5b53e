/*
 * Checks how a parts library lists, finds and randomly picks parts, and how a single part works
 * out its unlock state, display name and regeneration roll. Most library tests fill a Workshop,
 * whose constructor adds parts kind by kind, and compare lists made by Ids or Types, so a failure
 * prints names instead of pointers. Unlock state lives outside the library: an Unlocks object
 * beside it grants ids, and the same library then answers differently. Tests that expect log lines
 * or register a content manager create a World before anything else.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ContentTestSupport.h"
#include "engine/testing/World.h"

using namespace contenttest;
using engine::LogType;
using engine::testing::World;

namespace {

// Writes a placeholder for a null entry, because GetPartOfEachType returns a list with a null in
// it when a requested kind has no parts.
std::vector<std::string> Ids(const PartsLibrary::Parts& parts) {
    std::vector<std::string> ids;
    for (const PartData* part : parts)
        ids.push_back(part ? part->Id() : "<none>");
    return ids;
}

// Dereferences every entry unchecked, so it suits only lists without null parts.
std::vector<PartType> Types(const PartsLibrary::Parts& parts) {
    std::vector<PartType> types;
    for (const PartData* part : parts)
        types.push_back(part->Type());
    return types;
}

// Two parts of every kind: an owned one and a GIVEN one; plus a grip outside the game.
struct Workshop {
    PartsLibrary library;
    Workshop() {
        // Crystals are added before switches here, while PartData is expected to list switches
        // first, so the listing order cannot come from the order of insertion.
        const std::pair<PartType, std::string> kinds[] = {{PartType::POMMEL, "pommel"},
                                                          {PartType::GRIP, "grip"},
                                                          {PartType::CRYSTAL, "crystal"},
                                                          {PartType::SWITCH, "switch"},
                                                          {PartType::EMITTER, "emitter"}};
        for (const auto& [type, name] : kinds) {
            bool crystal = type == PartType::CRYSTAL;
            AddPart(library, type,
                    crystal ? MakePart<CrystalData>(name + "_owned") : MakePart(name + "_owned"));
            AddPart(library, type,
                    crystal ? MakePart<CrystalData>(name + "_given", UnlockType::GIVEN)
                            : MakePart(name + "_given", UnlockType::GIVEN));
        }
        // Last in the grip list. NOTINCLUDED keeps it out of PartData, the owned parts and the
        // random sabers, yet FindPart and an unfiltered GetRandomPartOfType still return it.
        AddPart(library, PartType::GRIP, MakePart("grip_hidden", UnlockType::NOTINCLUDED));
    }
};

}  // namespace

TEST(PartsLibrary, PartDataListsIncludedPartsOnceInKindListOrder) {
    Workshop shop;
    // Copies the handle, so the very same part, not one with an equal id, ends up in two lists.
    auto twice = shop.library.pommels[0];
    shop.library.emitters.push_back(twice);  // listed again further on: stays in first place
    EXPECT_EQ(Ids(shop.library.PartData()),
              (std::vector<std::string>{"pommel_owned", "pommel_given", "grip_owned", "grip_given",
                                        "switch_owned", "switch_given", "crystal_owned",
                                        "crystal_given", "emitter_owned", "emitter_given"}));
    // Twelve entries are stored: eleven from Workshop and the repeated pommel. Leaving out the
    // repeat and grip_hidden gives 10.
    EXPECT_EQ(shop.library.TotalPartsCount(), 10);
    EXPECT_EQ(shop.library.TotalIncludedTypeParts(), 5);  // DEFAULT parts only
}

TEST(PartsLibrary, NotIncludedPartIsOutsideTheGameButFindable) {
    World world;
    Workshop shop;
    // Both ids are granted, so grip_hidden is missing below because of its NOTINCLUDED type and
    // not for want of an unlock.
    Unlocks unlocks{"grip_hidden", "grip_given"};
    auto owned = shop.library.GetAllOwnedParts({PartType::GRIP});
    EXPECT_EQ(Ids(owned), (std::vector<std::string>{"grip_owned", "grip_given"}));
    // One random saber proves little. Were the hidden grip one of three equally likely picks, 20
    // sabers in a row would miss it with a chance of about 0.0003.
    for (int i = 0; i < 20; ++i) {
        auto saber = shop.library.GetRandomSaber();
        EXPECT_EQ(std::count_if(saber.begin(), saber.end(),
                                [](const PartData* p) { return p->Id() == "grip_hidden"; }),
                  0);
    }
    ASSERT_NE(shop.library.FindPart("grip_hidden"), nullptr);
    EXPECT_TRUE(shop.library.FindPart("grip_hidden")->NotIncludedUnlockType());
}

TEST(PartsLibrary, FindPartSearchesEmittersBeforeSwitchesAndReportsUnknownIds) {
    World world;
    Workshop shop;
    // The switch is added before the emitter, so finding the emitter shows that the order of kinds
    // decides and not the order of insertion.
    AddPart(shop.library, PartType::SWITCH, MakePart("shared"));
    PartData* emitter = AddPart(shop.library, PartType::EMITTER, MakePart("shared"));
    EXPECT_EQ(shop.library.FindPart("shared"), emitter);
    // Ids are matched with regard to case: grip_owned exists, Grip_owned does not.
    EXPECT_EQ(shop.library.FindPart("Grip_owned"), nullptr);
    EXPECT_TRUE(
        world.ExpectLog(LogType::Error, "no part data corresponding to partID : Grip_owned"));
}

TEST(PartsLibrary, RandomSaberOnlyHoldsUnlockedPartsOrderedByKind) {
    World world;
    Workshop shop;
    {
        // With nothing granted, only the DEFAULT part of each kind is unlocked, so every pick has
        // a single candidate and the result is predictable.
        Unlocks none;
        for (int i = 0; i < 10; ++i) {
            auto saber = shop.library.GetRandomSaber();
            // A saber holds its crystal before its switch, the reverse of their order in PartData.
            EXPECT_EQ(Types(saber),
                      (std::vector{PartType::POMMEL, PartType::GRIP, PartType::CRYSTAL,
                                   PartType::SWITCH, PartType::EMITTER}));
            for (const PartData* part : saber)
                EXPECT_TRUE(part->DefaultUnlockType());
        }
    }
    // Only an owned grip and an owned emitter: exactly those two, grip first.
    PartsLibrary sparse;
    // The emitter goes in first, so a grip-first answer must come from the kind order. The locked
    // ADS pommel and the kinds without parts are skipped, with no null in their place.
    AddPart(sparse, PartType::EMITTER, MakePart("emitter"));
    AddPart(sparse, PartType::POMMEL, MakePart("pommel", UnlockType::ADS));
    AddPart(sparse, PartType::GRIP, MakePart("grip"));
    EXPECT_EQ(Ids(sparse.GetRandomSaber()), (std::vector<std::string>{"grip", "emitter"}));
}

TEST(PartsLibrary, RandomPicksDrawFromTheWholeKindOrItsUnlockedParts) {
    World world;
    Workshop shop;
    Unlocks unlocks;
    std::set<std::string> anyGrip, unlockedGrip;
    // If the three grips are equally likely, 200 draws miss a given one with a chance of
    // (2/3)^200, which is negligible.
    for (int i = 0; i < 200; ++i) {
        anyGrip.insert(shop.library.GetRandomPartOfType(PartType::GRIP, false)->Id());
        unlockedGrip.insert(shop.library.GetRandomPartOfType(PartType::GRIP, true)->Id());
    }
    EXPECT_EQ(anyGrip, (std::set<std::string>{"grip_owned", "grip_given", "grip_hidden"}));
    EXPECT_EQ(unlockedGrip, (std::set<std::string>{"grip_owned"}));

    // The Unlocks object is still alive, so the new id counts from the next query on without
    // rebuilding the library.
    unlocks.Add("switch_given");
    auto collection = shop.library.GetCollectionOf(PartType::SWITCH, true);
    ASSERT_TRUE(collection);
    EXPECT_EQ(Ids(*collection), (std::vector<std::string>{"switch_owned", "switch_given"}));
    EXPECT_FALSE(shop.library.GetCollectionOf(static_cast<PartType>(7), false));
    EXPECT_EQ(shop.library.GetRandomPartOfType(static_cast<PartType>(7), false), nullptr);

    PartsLibrary empty;
    EXPECT_EQ(empty.GetRandomPartOfType(PartType::CRYSTAL, false), nullptr);
    // The answer keeps one entry for each requested kind, with null where the kind is empty.
    EXPECT_EQ(Ids(empty.GetPartOfEachType({PartType::GRIP})), (std::vector<std::string>{"<none>"}));
    // The answer follows the order of the request, not the kind order of a saber.
    EXPECT_EQ(Types(shop.library.GetPartOfEachType({PartType::EMITTER, PartType::POMMEL})),
              (std::vector{PartType::EMITTER, PartType::POMMEL}));
}

TEST(PartData, UnlockRulesAndRequiredProgress) {
    Unlocks unlocks{"given_unlocked"};
    struct Case {
        UnlockType type;
        std::string id;
        bool unlocked;
        int required;
    };
    const Case cases[] = {
        {UnlockType::DEFAULT, "default", true, 9999},
        {UnlockType::ADS, "ads", false, 9999},  // requiredLevelProgress is ignored
        {UnlockType::GIVEN, "given_locked", false, 6},
        {UnlockType::GIVEN, "given_unlocked", true, 6},
    };
    // Every part is given 6, but only the GIVEN rows report it, locked or not; DEFAULT and ADS
    // report 9999.
    for (const Case& c : cases) {
        auto part = MakePart(c.id, c.type);
        part->requiredLevelProgress = 6;
        EXPECT_EQ(part->Unlocked(), c.unlocked) << c.id;
        EXPECT_EQ(part->RequiredLevelProgress(), c.required) << c.id;
    }
}

TEST(PartData, NamesTakeTheSuffixOfTheirKind) {
    World world;
    auto grip = MakePart("grip");
    grip->name = "Ridged";
    grip->SetType(PartType::GRIP);
    auto crystal = MakePart<CrystalData>("crystal");
    crystal->SetType(PartType::CRYSTAL);
    EXPECT_EQ(grip->FormattedName(false), "Ridged");
    EXPECT_EQ(grip->FormattedName(true), "Ridged Grip");  // construction constants
    EXPECT_EQ(crystal->NameSuffix(), "Crystal");

    engine::Json json = engine::Json::parse(R"({"constants": {"gripSuffix": "Handle"},
        "boxTemplate": "Box", )" + DefaultPartLists() +
                                            "}");
    std::shared_ptr<PartsLibrary> parts =
        PartsLibrary::FromJson(engine::JsonReader(json, "PartsLibrary.json"));
    ASSERT_TRUE(parts);
    // The grip itself does not change between the two checks, so its suffix is looked up when the
    // name is formatted and is not stored in the part.
    AddContentManager([&](ContentManager& m) { m.partsLibrary = parts; });
    EXPECT_EQ(grip->FormattedName(true), "Ridged Handle");  // the content manager's constants
    EXPECT_EQ(grip->BoxTemplate(), "Box");
}

TEST(PartsLibrary, RarityColourFallsBackToCommon) {
    World world;
    engine::Json json = engine::Json::parse(R"({"constants": {"commonColour": "#101010",
        "rareColour": "#200000", "epicColour": "#003000", "legendaryColour": "#000040"},
        "boxTemplate": "Box", )" + DefaultPartLists() +
                                            "}");
    auto parts = PartsLibrary::FromJson(engine::JsonReader(json, "PartsLibrary.json"));
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->GetRarityColour(Rarity::Epic), parts->Constants().epicColour);
    EXPECT_EQ(parts->GetRarityColour(Rarity::Legendary), parts->Constants().legendaryColour);
    EXPECT_EQ(parts->GetRarityColour(static_cast<Rarity>(8)), parts->Constants().commonColour);
}

TEST(PartData, RegenSpeedIsRolledWithinTheRange) {
    World world;
    auto part = MakePart("p");
    // The checks accept both ends of the range, so a roll of exactly 2 or 3 is valid.
    part->powerRegenSpeedRange = {2, 3};
    for (int i = 0; i < 100; ++i) {
        float roll = part->RollRegenSpeed();
        EXPECT_GE(roll, 2.0f);
        EXPECT_LE(roll, 3.0f);
    }
}
