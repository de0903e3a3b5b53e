/*
 * Pins the JSON form of the saved records for sabers, powers and currencies. The tests compare the
 * exact text and read records back, so a renamed or moved key fails here. Damaged input must throw
 * a JSON exception; the one gap accepted here is a saber without its part list.
 */
#include <gtest/gtest.h>

#include <optional>

#include "framework/save/SaveValue.h"
#include "game/content/Currency.h"
#include "game/content/PowerSaveData.h"
#include "game/content/SaberSaveData.h"

using namespace Orvo::Game::Saber;
using engine::Json;

namespace {

// Dereferenced unchecked while the program starts, so the text must be a well-formed guid.
const engine::Guid kGuid = *engine::Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");

}  // namespace

TEST(SaberSaveData, WritesGuidThenPartIdsAndReadsBackInOrder) {
    // The repeated grip is there to show that duplicates and the order of parts both survive.
    SaberSaveData record(kGuid, {"emitter_focus", "grip_ridged", "grip_ridged"});
    Json json = record;
    EXPECT_EQ(json.dump(), R"({"guid":"0f8fad5b-d9cb-469f-a165-70867728950e",)"
                           R"("partIDs":["emitter_focus","grip_ridged","grip_ridged"]})");
    SaberSaveData back = json.get<SaberSaveData>();
    EXPECT_EQ(back.Guid(), kGuid);
    EXPECT_EQ(back.PartIDs(), record.PartIDs());

    // An empty list is written out as [], even though reading also accepts a record without the
    // key.
    EXPECT_EQ(Json(SaberSaveData(kGuid)).dump(),
              R"({"guid":"0f8fad5b-d9cb-469f-a165-70867728950e","partIDs":[]})");
}

TEST(SaberSaveData, ReadingToleratesAMissingListButNotABadGuid) {
    SaberSaveData record =
        Json::parse(R"({"guid":"0f8fad5b-d9cb-469f-a165-70867728950e"})").get<SaberSaveData>();
    EXPECT_TRUE(record.PartIDs().empty());
    // The three bad records have a malformed guid, no guid, and a number as part id. Each must
    // throw rather than give a half-filled record.
    EXPECT_THROW(Json::parse(R"({"guid":"nope","partIDs":[]})").get<SaberSaveData>(),
                 nlohmann::json::exception);
    EXPECT_THROW(Json::parse(R"({"partIDs":[]})").get<SaberSaveData>(), nlohmann::json::exception);
    EXPECT_THROW(Json::parse(R"({"guid":"0f8fad5b-d9cb-469f-a165-70867728950e","partIDs":[3]})")
                     .get<SaberSaveData>(),
                 nlohmann::json::exception);
}

TEST(SaberSaveData, AnEmptyInventorySlotStaysEmptyThroughTheSaveStore) {
    std::vector<std::optional<SaberSaveData>> inventory = {SaberSaveData(kGuid, {"a"}),
                                                           std::nullopt};
    Json json = SaveValue::ToJson(inventory);
    // An empty slot is written as null and not left out, so the slots after it would keep their
    // positions.
    EXPECT_TRUE(json[1].is_null());
    std::vector<std::optional<SaberSaveData>> back;
    SaveValue::FromJson(json, back);
    ASSERT_EQ(back.size(), 2u);
    ASSERT_TRUE(back[0]);
    EXPECT_EQ(back[0]->Guid(), kGuid);
    EXPECT_EQ(back[0]->PartIDs(), (std::vector<std::string>{"a"}));
    EXPECT_FALSE(back[1]);
}

TEST(PowerSaveData, KeysAreIdChargesUnlockedAndReadStrictly) {
    // The constructor takes the charges first, while the JSON starts with the id.
    PowerSaveData record(3, "shockwave", true);
    EXPECT_EQ(Json(record).dump(), R"({"id":"shockwave","charges":3,"unlocked":true})");
    PowerSaveData back = Json(record).get<PowerSaveData>();
    EXPECT_EQ(back.id, "shockwave");
    EXPECT_EQ(back.Charges(), 3);
    EXPECT_TRUE(back.Unlocked());
    // Nothing is converted to fit: 1.5 is not cut to 1, 99999999999 does not fit into 32 bits,
    // missing charges do not become 0, and 1 does not count as true.
    for (const char* bad :
         {R"({"id":"x","charges":1.5,"unlocked":true})",
          R"({"id":"x","charges":99999999999,"unlocked":true})", R"({"id":"x","unlocked":true})",
          R"({"id":"x","charges":1,"unlocked":1})"})
        EXPECT_THROW(Json::parse(bad).get<PowerSaveData>(), nlohmann::json::exception) << bad;
}

TEST(CurrencySaveData, KeysAreAmountThenCurrencyID) {
    CurrencySaveData record("credits", 250);
    EXPECT_EQ(Json(record).dump(), R"({"Amount":250,"currencyID":"credits"})");
    CurrencySaveData back = Json(record).get<CurrencySaveData>();
    EXPECT_EQ(back.Amount, 250);
    EXPECT_EQ(back.CurrencyID(), "credits");
    // The text "1" is not turned into a number either.
    EXPECT_THROW(Json::parse(R"({"Amount":"1","currencyID":"c"})").get<CurrencySaveData>(),
                 nlohmann::json::exception);
}
