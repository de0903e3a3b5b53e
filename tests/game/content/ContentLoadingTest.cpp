/*
 * Writes small JSON libraries into a content folder under the test world's data path, loads them
 * through Resources and checks the objects or the logged errors. Loading one library also loads
 * those it refers to, so the referenced files are written before the first Load, except where
 * their absence is the point. References to currencies, gifts and powers are compared by address,
 * since they must lead to the shared object. Failures come in two grades: a bad item is usually
 * left out while its library still loads, but a fault in the settings constants or a level, or a
 * missing referenced library, makes Load return null.
 */
#include <gtest/gtest.h>

#include "ContentTestSupport.h"
#include "engine/testing/World.h"
#include "game/content/CustomerRequestLibrary.h"
#include "game/content/GameSettingsLibrary.h"
#include "game/content/GiftLibrary.h"
#include "game/content/LanguageLibrary.h"
#include "game/content/PowerLibrary.h"
#include "game/content/RanksLibrary.h"

using namespace contenttest;
using engine::LogType;
using engine::Resources;
using engine::testing::World;
using Orvo::Game::AbilityRankReward;
using Orvo::Game::CurrencyGift;
using Orvo::Game::CurrencyRankReward;
using Orvo::Game::SaberPartGift;
using Orvo::Game::Saber::CurrencyAssets;

namespace {

// These two ids are the ones that resolve; the tests use others, such as "gold" and "coins", to
// cause errors. The gems entry gives neither a name nor a cap, which lets a test see a default
// value.
constexpr const char* kCurrencies = R"({"currencies": [
    {"ID": "credits", "currencyName": "Credits", "cap": 1000},
    {"ID": "gems", "rarity": "Epic"}]})";

// Returns null when the library cannot be loaded. Repeated calls give the same object, which the
// address comparisons below depend on, until Resources::ClearCache is called.
template <typename T>
std::shared_ptr<T> Load() {
    return Resources::Load<T>(ContentPath<T>());
}

// Gives every library type a function of the same signature, so that the case table below can hold
// a plain pointer to it.
template <typename T>
bool Loads() {
    return Load<T>() != nullptr;
}

// The members of a parts library apart from its grip list, for tests that write that list
// themselves. The text has no outer braces, so whoever uses it adds them and the comma before it.
const std::string kOtherPartLists = R"("boxTemplate": "Box", )" + DefaultPartLists({"grip"});

}  // namespace

TEST(ContentLoading, PartsAreReadWithTheirKindAndSharedCurrency) {
    World world;
    ContentFolder folder(world.dataPath() / "assets");
    folder.Write("CurrencyAssets", kCurrencies);
    // The two lists written out here are named to DefaultPartLists, which fills in the others, so
    // no list appears twice in the object. The detailed part stands first in its list, which is
    // why the checks read at(0).
    folder.Write("PartsLibrary", R"({
        "constants": {"buildOrder": ["CRYSTAL", "GRIP", "EMITTER", "POMMEL", "SWITCH"],
                      "rareColour": "#FF0000"},
        "boxTemplate": "Box",
        "grip": [{"id": "grip_a", "name": "A", "rarity": "Rare", "unlockType": "GIVEN",
                  "requiredLevelProgress": 4, "partTemplate": "Part_Grip_A",
                  "powerRegenSpeedRange": [2, 5]}, )" +
                                     DefaultPart("grip_d") + R"(],
        "crystals": [{"id": "crystal_a", "name": "Azure", "rarity": "Epic",
                      "unlockType": "CURRENCY", "unlockcurrencyCost": 80, "currency": "gems",
                      "partTemplate": "Part_Crystal_A", "crystalMaterial": "CM",
                      "bladeMaterial": "BM", "bladeFX": "FX", "isStarterCrystal": true,
                      "crystalSpriteColor": "#00FF00"}, )" +
                                     DefaultPart("crystal_d") + "], " +
                                     DefaultPartLists({"grip", "crystals"}) + "}");
    auto parts = Load<PartsLibrary>();
    ASSERT_TRUE(parts);
    // A vector comparison, so the order must survive loading exactly as written, with CRYSTAL
    // first.
    EXPECT_EQ(parts->Constants().buildOrder,
              (std::vector{PartType::CRYSTAL, PartType::GRIP, PartType::EMITTER, PartType::POMMEL,
                           PartType::SWITCH}));
    EXPECT_EQ(parts->Constants().rareColour, engine::Color::red());
    EXPECT_EQ(parts->BoxTemplate(), "Box");
    const PartData& grip = *parts->Grips().at(0);
    // The JSON of a part does not state its kind; it follows from the list the part stands in.
    EXPECT_EQ(grip.Type(), PartType::GRIP);
    EXPECT_EQ(grip.RequiredLevelProgress(), 4);
    // The range [2, 5] is read as x = 2 and y = 5.
    EXPECT_EQ(grip.PowerRegenSpeedRange().y, 5.0f);
    EXPECT_EQ(grip.PartTemplate(), "Part_Grip_A");
    const CrystalData& crystal = *parts->Crystals().at(0);
    EXPECT_EQ(crystal.Type(), PartType::CRYSTAL);
    EXPECT_EQ(crystal.UnlockCurrencyCost(), 80);
    EXPECT_EQ(crystal.UnlockCurrency(), Load<CurrencyAssets>()->Find("gems"));  // the one object
    EXPECT_EQ(crystal.BladeFX(), "FX");
    EXPECT_TRUE(crystal.IsStarterCrystal());
    EXPECT_EQ(crystal.CrystalSpriteColor(), engine::Color::green());
}

TEST(ContentLoading, BadItemsAreLeftOutNamingTheItemAndTheField) {
    // One faulty library text together with the messages that loading it must log.
    struct Case {
        const char* library;
        bool (*load)();
        // The whole file, which replaces the plain one written for the same library, if there is
        // one.
        std::string text;
        // Part of a message is enough: the language case stops after "AF, SQ" although there are
        // more codes. The list must still cover each logged entry, because one left over fails the
        // case.
        std::vector<std::string> errors;
    };
    // A field's fault is followed by the message that leaves out its item. Indexes are positions
    // in the file: "g3" is still $.grip[1] although "g2" before it was dropped. One item can
    // report several faults, as "g3" does for rarity and unlockType, while an unknown kind, as in
    // gift "a", is reported without any look at the other fields. Of two currencies with the ID
    // "c" the second is dropped, and the one without an ID can be named only by its position.
    const Case cases[] = {
        {"PartsLibrary",
         &Loads<PartsLibrary>,
         std::string(R"({"grip": [{"id": "g1", "name": "G", "rarity": "Common",
            "unlockType": "CURRENCY", "unlockcurrencyCost": 5, "currency": "gold",
            "partTemplate": "T"}, )") +
             DefaultPart("g0") + "], " + kOtherPartLists + "}",
         {"PartsLibrary.json: $.grip[0].currency: expected the id of a currency in "
          "Content/CurrencyAssets (there is no \"gold\")",
          "PartsLibrary.json: $.grip[0]: the part \"g1\" is left out of the library"}},
        {"PartsLibrary",
         &Loads<PartsLibrary>,
         std::string(R"({"grip": [{"id": "g2", "name": "G", "rarity": "Common",
            "unlockType": "CURRENCY", "unlockcurrencyCost": 5, "partTemplate": "T"},
            {"id": "g3", "name": "G", "rarity": "Shiny", "unlockType": "FREE",
             "partTemplate": "T"}, )") +
             DefaultPart("g0") + "], " + kOtherPartLists + "}",
         {"$.grip[0].currency: expected an id (a string) (member is missing)",
          "the part \"g2\" is left out",
          "$.grip[1].rarity: expected one of Common, Rare, Epic, Legendary (found \"Shiny\")",
          "$.grip[1].unlockType: expected one of DEFAULT, ADS, CURRENCY, GIFTED, GIVEN, "
          "NOTINCLUDED (found \"FREE\")",
          "the part \"g3\" is left out"}},
        {"GiftLibrary",
         &Loads<GiftLibrary>,
         R"({"gifts": [{"kind": "PartGift", "id": "a", "giftTemplate": "G"},
            {"kind": "SaberPartGift", "id": "b"},
            {"kind": "CurrencyGift", "id": "c", "giftTemplate": "G",
             "currencyAndAmount": {"currency": "gems"}}]})",
         {"$.gifts[0].kind: expected one of CurrencyGift, SaberPartGift (found \"PartGift\")",
          "the gift \"a\" is left out", "$.gifts[1].partID: expected a string (member is missing)",
          "$.gifts[1].giftTemplate: expected a string (member is missing)",
          "the gift \"b\" is left out",
          "$.gifts[2].currencyAndAmount.amount: expected an integer (member is missing)",
          "the gift \"c\" is left out"}},
        {"RanksLibrary",
         &Loads<RanksLibrary>,
         R"({"content": [{"id": "r", "title": "R", "rankColour": "GOLD", "reachedAtLevel": 0,
            "reward": {"kind": "AbilityRankReward", "id": "w", "power": "fly"}},
            {"id": "s", "title": "S", "rankColour": "PLATINUM", "reachedAtLevel": 1}]})",
         {"$.content[0].reward.power: expected the id of a power in Content/PowerLibrary (there "
          "is no \"fly\")",
          "the rank \"r\" is left out",
          "$.content[1].rankColour: expected one of GOLD, SILVER, BRONZE (found \"PLATINUM\")",
          "the rank \"s\" is left out"}},
        {"PowerLibrary",
         &Loads<PowerLibrary>,
         R"({"content": [{"kind": "Teleport", "id": "t", "powerName": "T"},
            {"kind": "ForcePush", "id": "p", "powerName": "P", "startingCharges": -1}]})",
         {"$.content[0].kind: expected the name of a power kind (\"Teleport\"; registered: "
          "ForcePush, SaberThrow)",
          "the power \"t\" is left out", "$.content[1].startingCharges: expected 0 or more charges",
          "the power \"p\" is left out"}},
        {"CurrencyAssets",
         &Loads<CurrencyAssets>,
         R"({"currencies": [{"ID": "c"}, {"ID": "c"}, {"ID": "d", "cap": -1}, {"cap": 3}]})",
         {"$.currencies[1].ID: expected an ID no other currency has",
          "$.currencies[1]: the currency \"c\" is left out",
          "$.currencies[2].cap: expected a cap of 0 or more", "the currency \"d\" is left out",
          "$.currencies[3].ID: expected a string (member is missing)",
          "$.currencies[3]: the currency is left out"}},
        {"CustomerRequestLibrary",
         &Loads<CustomerRequestLibrary>,
         R"({"content": [{"id": "o", "minReward": -5, "maxReward": 10, "bonusLevel": "B"},
            {"id": "q", "maxReward": 10, "bonusLevel": "B"}]})",
         {"$.content[0].minReward: expected a reward of 0 or more", "the order \"o\" is left out",
          "$.content[1].minReward: expected an integer (member is missing)",
          "the order \"q\" is left out"}},
        {"LanguageLibrary",
         &Loads<LanguageLibrary>,
         R"({"content": [{"id": "x", "languageCode": "Klingon", "icon": "i"}]})",
         {"$.content[0].languageCode: expected one of AF, SQ", "the language \"x\" is left out"}},
    };
    for (const Case& c : cases) {
        // Each case gets a world and a folder of its own, so files and log entries do not carry
        // over from the case before.
        World world;
        ContentFolder folder(world.dataPath() / "assets");
        RegisterTestPowerKinds({"ForcePush", "SaberThrow"});
        // The plain libraries come first and the case's text last, because it may overwrite one of
        // them, as the gift, power and currency cases do. Those not overwritten serve as targets
        // for references: the rank case looks for "fly" in an empty PowerLibrary and so gets the
        // error about the id, not one about a missing file.
        folder.Write("CurrencyAssets", kCurrencies);
        folder.Write("GiftLibrary", R"({"gifts": []})");
        folder.Write("PowerLibrary", R"({"content": []})");
        folder.Write(c.library, c.text);
        std::string name = c.library;
        EXPECT_TRUE(c.load()) << name << ": a bad item does not make the library unreadable";
        for (const std::string& error : c.errors)
            EXPECT_TRUE(world.ExpectLog(LogType::Error, error)) << name << ": " << error;
        // Looks for entries no ExpectLog call has matched, such as a complaint about the good part
        // "g0" or a fault reported a second time.
        for (const auto& entry : world.Logs())
            if (!entry.expected) ADD_FAILURE() << name << ": unexpected " << entry.message;
        // The entries have been judged above, so they are dropped before the world goes out of
        // scope.
        world.ClearLogs();
    }
}

TEST(ContentLoading, AMissingReferencedLibraryIsOneError) {
    World world;
    ContentFolder folder(world.dataPath() / "assets");
    // Two parts ask for a currency while the currency file does not exist. The problem must be
    // reported once for the file, not once for each part, and the parts must not be treated as bad
    // items.
    folder.Write("PartsLibrary",
                 std::string(R"({"grip": [{"id": "g", "name": "G", "rarity": "Common",
                    "unlockType": "CURRENCY", "unlockcurrencyCost": 5, "currency": "credits",
                    "partTemplate": "T"}, {"id": "h", "name": "H", "rarity": "Common",
                    "unlockType": "CURRENCY", "unlockcurrencyCost": 5, "currency": "gems",
                    "partTemplate": "T"}], )") +
                     kOtherPartLists + "}");
    EXPECT_EQ(Load<PartsLibrary>(), nullptr);
    EXPECT_TRUE(world.ExpectLog(LogType::Error,
                                "CurrencyAssets.json: the resource "
                                "'Content/CurrencyAssets' does not exist"));
    // A matched entry stays in the log, so the expected error is the one counted here.
    EXPECT_EQ(world.Logs().size(), 1u);
}

TEST(ContentLoading, LevelsRankRewardsAndGiftsReferToTheSharedAssets) {
    World world;
    ContentFolder folder(world.dataPath() / "assets");
    // Must happen before the first Load, since ranks refer to powers and a power of an unknown
    // kind would be dropped.
    RegisterTestPowerKinds({"SaberThrow"});
    folder.Write("CurrencyAssets", kCurrencies);
    folder.Write("PowerLibrary", R"({"constants": {"defaultPowerId": "throw"}, "content": [
        {"kind": "SaberThrow", "id": "throw", "powerName": "Throw", "disruptInput": true,
         "startingUnlockState": true, "startingCharges": 2, "cooldown": 3.5,
         "powerButtonSprite": "btn", "maxDistance": 18}]})");
    // The order matters to the checks below, which reach for g_cash as entry 0 and g_part as entry
    // 1.
    folder.Write("GiftLibrary", R"({"gifts": [
        {"kind": "CurrencyGift", "id": "g_cash", "giftTemplate": "Box",
         "currencyAndAmount": {"currency": "credits", "amount": 300}},
        {"kind": "SaberPartGift", "id": "g_part", "giftTemplate": "Box", "partID": "grip_a"}]})");
    folder.Write("PartsLibrary", R"({"boxTemplate": "Box", "grip": [)" + DefaultPart("grip_a") +
                                     "], " + DefaultPartLists({"grip"}) + "}");
    folder.Write("CustomerRequestLibrary", R"({"content": [
        {"id": "o", "minReward": 1, "maxReward": 2, "bonusLevel": "B"}]})");
    // The first level names a gift by its id, and the second has an explicit null for the gift but
    // names an order. The checks on levelData use them as entries 0 and 1.
    folder.Write("PlanetLibrary", R"({"constants": {"buildlevelId": "Workshop"}, "content": [
        {"id": "p", "name": "P", "planetTemplate": "Planet_P", "gUIColour": "#0000FF",
         "levelModifiers": ["Gas", "Ice"], "tilt": 5, "levelData": [
            {"id": "p_1", "levelScene": "Level_P_1", "gift": "g_part", "destructionPercent": 0.5},
            {"id": "p_2", "levelScene": "Level_P_2", "gift": null, "hasOrder": true,
             "orderId": "o"}]}]})");
    // The rewards cover three forms: null, a power and an amount of currency. The ranks do not
    // state an index, so rankIndex has to come from their position.
    folder.Write("RanksLibrary", R"({"content": [
        {"id": "r0", "title": "R0", "rankColour": "BRONZE", "reachedAtLevel": 0, "reward": null},
        {"id": "r1", "title": "R1", "rankColour": "SILVER", "reachedAtLevel": 2, "reward":
            {"kind": "AbilityRankReward", "id": "w1", "heading": "H", "power": "throw"}},
        {"id": "r2", "title": "R2", "rankColour": "GOLD", "reachedAtLevel": 4, "reward":
            {"kind": "CurrencyRankReward", "id": "w2", "description": "D",
             "currencyAndAmount": {"currency": "gems", "amount": 5}}}]})");

    // The planets are loaded before this test asks for the gifts, so the gift reference must bring
    // in its library by itself. The later Load has to return the same objects, or the address
    // comparisons fail.
    auto planets = Load<PlanetLibrary>();
    auto gifts = Load<GiftLibrary>();
    auto ranks = Load<RanksLibrary>();
    auto powers = Load<PowerLibrary>();
    auto currencies = Load<CurrencyAssets>();
    ASSERT_TRUE(planets && gifts && ranks && powers && currencies);

    const PlanetData& planet = *planets->Content().at(0);
    // The flags are combined, so it makes no difference that the file lists Gas before Ice.
    EXPECT_EQ(planet.LevelModifiers(), LevelModifiers::Ice | LevelModifiers::Gas);
    EXPECT_EQ(planet.GUIColour(), engine::Color::blue());
    EXPECT_EQ(planet.levelData.at(0)->gift, gifts->Gifts().at(1));
    EXPECT_EQ(planet.levelData.at(0)->LevelIndex(), 0);  // numbered on load
    EXPECT_EQ(planet.levelData.at(1)->LevelIndex(), 1);
    EXPECT_FALSE(planet.levelData.at(1)->HasGift());
    // An order is kept as its id, whereas the gift above has already become a pointer to the
    // shared object.
    EXPECT_EQ(planet.levelData.at(1)->orderId, "o");
    // The static casts here and below rely on the kinds written above: entry 1 is a SaberPartGift
    // and entry 0 a CurrencyGift. Like an order, the part is kept as an id.
    EXPECT_EQ(static_cast<SaberPartGift&>(*gifts->Gifts().at(1)).partID, "grip_a");
    EXPECT_EQ(static_cast<CurrencyGift&>(*gifts->Gifts().at(0)).currencyAndAmount.currency,
              currencies->Find("credits"));

    const BasePower& power = *powers->Content().at(0);
    EXPECT_EQ(powers->Constants().DefaultPowerId(), "throw");
    EXPECT_TRUE(power.DisruptInput());
    EXPECT_TRUE(power.StartingUnlockState());
    EXPECT_EQ(power.StartingCharges(), 2);
    EXPECT_FLOAT_EQ(power.Cooldown(), 3.5f);
    EXPECT_FLOAT_EQ(dynamic_cast<const TestPower&>(power).maxDistance, 18.0f);  // the kind's own

    EXPECT_EQ(ranks->Content().at(0)->reward, nullptr);
    EXPECT_EQ(ranks->Content().at(2)->rankIndex, 2);
    // A reward of the wrong kind throws std::bad_cast here and so fails the test, instead of being
    // read as something it is not.
    auto& ability = dynamic_cast<AbilityRankReward&>(*ranks->Content().at(1)->reward);
    EXPECT_EQ(ability.power, powers->Content().at(0));
    EXPECT_EQ(ability.Heading(), "H");
    // The reward's JSON has no icon; "btn" is the powerButtonSprite of the power it refers to.
    EXPECT_EQ(ability.Icon(), "btn");
    auto& cash = dynamic_cast<CurrencyRankReward&>(*ranks->Content().at(2)->reward);
    EXPECT_EQ(cash.currencyAndAmount.currency, currencies->Find("gems"));
    EXPECT_EQ(cash.currencyAndAmount.amount, 5);
    EXPECT_EQ(cash.Description(), "D");
    EXPECT_EQ(currencies->Find("gems")->currencyName, "Gold");  // construction value
    EXPECT_EQ(currencies->Find("gems")->rarity, Rarity::Epic);
}

TEST(ContentLoading, SettingsConstantsResolveCurrenciesOrFailTheLibrary) {
    World world;
    ContentFolder folder(world.dataPath() / "assets");
    folder.Write("CurrencyAssets", kCurrencies);
    folder.Write("GameSettingsLibrary", R"({"constants": {"fallbackScene": "Fallback",
        "startingCurrenciesAndAmounts": [{"currency": "credits", "amount": 500}],
        "sliceGameCurrencyEarningsMultipliers": [{"currency": "gems", "multiplier": 2.5}],
        "privacyURL": ""}})");
    auto settings = Load<GameSettingsLibrary>();
    ASSERT_TRUE(settings);
    const GameSettingsConstants& c = settings->Constants();
    EXPECT_EQ(c.GetStartingCurrencyAmount(*Load<CurrencyAssets>()->Find("credits")), 500);
    // The multiplier must hold the shared currency object, not a copy with the same values.
    EXPECT_EQ(c.SliceGameCurrencyEarningsMultipliers().at(0).Currency(),
              Load<CurrencyAssets>()->Find("gems"));
    EXPECT_FLOAT_EQ(c.SliceGameCurrencyEarningsMultipliers().at(0).Multiplier(), 2.5f);
    EXPECT_EQ(c.FallbackScene(), "Fallback");
    EXPECT_EQ(c.PrivacyURL(), "");
    // The JSON above gives neither this value nor the next, so both show what the constants hold
    // when a member is absent.
    EXPECT_EQ(c.FeedbackEmailSubject(), "{0} v{1} - Feedback");
    EXPECT_EQ(c.PurchaseAidRVCurrencyReward(), 250);

    // Without this the next Load could return the library already in the cache and the new text
    // would not be read. The first library stays alive through the settings pointer, so the
    // reference c remains valid.
    Resources::ClearCache();
    // There is no "coins" in kCurrencies. The fault lies in the constants, where there is no item
    // to leave out, so the library as a whole must fail.
    folder.Write("GameSettingsLibrary", R"({"constants": {"fallbackScene": "Fallback",
        "startingCurrenciesAndAmounts": [{"currency": "coins", "amount": 500}]}})");
    EXPECT_EQ(Load<GameSettingsLibrary>(), nullptr);
    EXPECT_TRUE(world.ExpectLog(LogType::Error,
                                "GameSettingsLibrary.json: $.constants.startingCurrenciesAndAmounts"
                                "[0].currency: expected the id of a currency in "
                                "Content/CurrencyAssets (there is no \"coins\")"));
}

TEST(ContentLoading, OrdersAndLanguages) {
    World world;
    ContentFolder folder(world.dataPath() / "assets");
    // The two dialogue ranges meet at 0.5, and the second has no dialogue list. Both are read back
    // further down.
    folder.Write("CustomerRequestLibrary", R"({"constants": {"accuracyColours": {
        "colorKeys": [{"color": "#000000", "time": 0}, {"color": "#FFFFFF", "time": 1}]}},
        "content": [{"id": "o", "avatar": "A", "orderDialogue": "Hi\nthere", "minReward": 100,
            "maxReward": 300, "bonusLevel": "Bonus_O", "includeLockedCrystals": true,
            "partsOverride": ["p1"], "buildDialogue": [
                {"accuracyRange": [0, 0.5], "dialogue": ["meh"]},
                {"accuracyRange": [0.5, 1]}]}]})");
    // The order's partsOverride names "p1", so the folder also holds a parts library with that
    // part, and the currencies beside it.
    folder.Write("CurrencyAssets", kCurrencies);
    folder.Write("PartsLibrary", R"({"boxTemplate": "Box", "pommels": [)" + DefaultPart("p1") +
                                     "], " + DefaultPartLists({"pommels"}) + "}");
    folder.Write("LanguageLibrary",
                 R"({"content": [{"id": "pt", "languageCode": "PT_BR", "icon": "Flag_PT"}]})");
    auto orders = Load<CustomerRequestLibrary>();
    auto languages = Load<LanguageLibrary>();
    ASSERT_TRUE(orders && languages);
    // Halfway between the black key at 0 and the white key at 1, each channel is 0.5.
    EXPECT_EQ(orders->GetAccuracyColour(0.5f), engine::Color(0.5f, 0.5f, 0.5f));
    const CustomerRequestData& order = *orders->FindItemById("o");
    // In the raw string above, the backslash and the n are two characters; the JSON reader turns
    // them into the line break expected here.
    EXPECT_EQ(order.OrderDialogue(), "Hi\nthere");
    EXPECT_EQ(order.BonusLevelName(), "Bonus_O");
    // Absent from the JSON, so this is the default, while includeLockedCrystals on the next line
    // was written as true.
    EXPECT_TRUE(order.includeLockedParts);
    EXPECT_TRUE(order.includeLockedCrystals);
    EXPECT_EQ(order.partsOverride, (std::vector<std::string>{"p1"}));
    // An accuracy of 0.2 falls in the range from 0 to 0.5 and gets its line. For 0.7 the second
    // range applies, which has no lines to offer.
    EXPECT_EQ(order.GetBuildDialogue(0.2f), "meh");
    EXPECT_EQ(order.GetBuildDialogue(0.7f), "");
    EXPECT_EQ(languages->FindItemById("pt")->languageCode, LanguageCode::PT_BR);
    // Pins the numbers behind the codes, so a change to the enum that shifts either of these two
    // fails here.
    EXPECT_EQ(static_cast<int>(LanguageCode::PT_BR), 79);
    EXPECT_EQ(static_cast<int>(LanguageCode::ZU), 123);
}

TEST(ContentLoading, APlanetOrLevelWithAFaultFailsThePlanetLibrary) {
    World world;
    ContentFolder folder(world.dataPath() / "assets");
    // The gift library exists but is empty, so the gift "nope" is reported as an unknown id and
    // not as a missing file.
    folder.Write("GiftLibrary", R"({"gifts": []})");
    // Planet "p" carries the faults: an unknown gift, an order without an id, a destruction share
    // of 0 and an unknown modifier. Planet "q" has no levels and no modifiers, and no message is
    // expected for it.
    folder.Write("PlanetLibrary",
                 R"({"constants": {"buildlevelId": "W"}, "content": [{"id": "p", "name": "P",
            "planetTemplate": "T", "levelModifiers": ["Fog", "Smoke"], "levelData": [
            {"id": "l1", "levelScene": "S", "gift": "nope"},
            {"id": "l2", "levelScene": "S", "hasOrder": true},
            {"id": "l3", "levelScene": "S", "destructionPercent": 0}]},
            {"id": "q", "name": "Q", "planetTemplate": "T", "levelData": []}]})");
    // Unlike the libraries in the case table, this one does not drop the faulty item and carry on.
    EXPECT_FALSE(Loads<PlanetLibrary>());
    // The fault in "l1" must not stop the reading, since faults in "l2", "l3" and the modifiers
    // are expected from the same load. The message that the library cannot be loaded is listed for
    // "l1" only; the same message for another level would be left unmatched and fail the loop
    // below.
    for (const char* error :
         {"$.content[0].levelData[0].gift: expected the id of a gift in Content/GiftLibrary "
          "(there is no \"nope\")",
          "PlanetLibrary.json: $.content[0].levelData[0]: the level \"l1\" has a fault, so the "
          "library cannot be loaded",
          "$.content[0].levelData[1].orderId: expected a string (member is missing)",
          "$.content[0].levelData[2].destructionPercent: expected a share above 0 and at most 1",
          "$.content[0].levelModifiers[1]: expected one of Fog, Ice, Fire, Gas (found \"Smoke\")"})
        EXPECT_TRUE(world.ExpectLog(LogType::Error, error)) << error;
    for (const auto& entry : world.Logs())
        if (!entry.expected) ADD_FAILURE() << "unexpected " << entry.message;
}

TEST(ContentLoading, ALaterItemWithAnIdAlreadyUsedIsLeftOut) {
    World world;
    ContentFolder folder(world.dataPath() / "assets");
    RegisterTestPowerKinds({"ForcePush", "SaberThrow"});
    // The two powers differ in kind but share an id, which shows that ids must be unique across
    // the kinds of one library.
    folder.Write("PowerLibrary", R"({"content": [
        {"kind": "ForcePush", "id": "p", "powerName": "First"},
        {"kind": "SaberThrow", "id": "p", "powerName": "Second"}]})");
    auto powers = Load<PowerLibrary>();
    ASSERT_TRUE(powers);
    // An ASSERT, so that a wrong size ends the test before the first element is read.
    ASSERT_EQ(powers->Content().size(), 1u);
    EXPECT_EQ(powers->Content()[0]->Name(), "First");
    EXPECT_TRUE(world.ExpectLog(
        LogType::Error, "$.content[1].id: expected an id no other power of the library has"));
    // The position tells the two apart, since the power that was kept has the id "p" as well.
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "$.content[1]: the power \"p\" is left out"));
}
