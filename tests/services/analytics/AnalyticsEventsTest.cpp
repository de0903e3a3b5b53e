/*
 * Checks the names, parameters and formats of the analytics events and which services receive
 * them. An event goes to the analytics SDK in snake_case and, for most kinds, again to the
 * engine's service and the social SDK under a CamelCase name with the same parameters. The tests
 * call the analytics manager's entry points directly and then read the last recorded event of a
 * name. Level events depend on state kept since the level's start, namely the scaled time and the
 * number of revives, so a start has to come before the finish being checked. The last test reads
 * the events back from the file.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "services/analytics/AnalyticsTestSupport.h"

using namespace analyticstest;
using engine::LogType;
using engine::testing::World;

namespace {

// A started scene that sends: the mediator and the social SDK have reported.
struct SendingScene {
    // Start alone leaves the social SDK uninitialised. The extra frame completes that, so the
    // events sent by a test also reach it.
    explicit SendingScene(World& world) : scene(world) {
        scene.Start();
        scene.Step();
    }
    ServicesScene scene;
};

// Returns the parameters of the latest event with this name. If there is none, the test is marked
// as failed but goes on with an empty list, which is static so that the reference stays valid.
// Call it again after sending another event, as the latest one is then a different record.
const EventParams& Params(const char* name) {
    const auto* event = Sdk().Events().Last(name);
    static const EventParams none;
    EXPECT_NE(event, nullptr) << name;
    return event ? event->params : none;
}

}  // namespace

TEST(AnalyticsEvents, LevelParametersAndFormats) {
    World world;
    SendingScene sending(world);
    ServicesScene& scene = sending.scene;
    // The number of attempts comes from the player's record, not from the start event itself:
    // three increments give a level_count of 3.
    for (int i = 0; i < 3; ++i)
        scene.Record().IncrementLevelAttempts();
    scene.analytics->OnSaberLevelStarted(Level(scene, "two_1"));
    const EventParams expected = {
        {"level_name", std::string("two_1")},
        {"level_number", 4},
        {"level_count", 3},
        {"level_loop", 1},
        {"level_random", 0},
        {"level_type", std::string("normal")},
        {"planet_name", std::string("02_two")}};  // the test planet is not numbered
    // All three services must get the identical list; only the event name differs between them.
    EXPECT_EQ(Params("level_start"), expected);
    EXPECT_EQ(EngineService().Events().Last("LevelStart")->params, expected);
    EXPECT_EQ(Social().Events().Last("LevelStart")->params, expected);

    // The number is padded to three digits but not cut: 7 becomes Level007, while 1234 keeps its
    // four digits.
    const std::pair<int, const char*> ids[] = {
        {7, "Level007"}, {0, "Level000"}, {42, "Level042"}, {1234, "Level1234"}};
    for (auto [progress, text] : ids)
        EXPECT_EQ(AnalyticsManager::GetAnalyticsLevelId(progress), text);
}

TEST(AnalyticsEvents, ALevelBeatenAfterTwoRevives) {
    World world;
    SendingScene sending(world);
    ServicesScene& scene = sending.scene;
    AnalyticsManager& analytics = *scene.analytics;
    auto* level = Level(scene, "one_1");
    analytics.OnSaberLevelStarted(level);
    analytics.RewardedAdWatchComplete("Level000", RewardedAdTrigger::ContinueMission,
                                      ShowResult::Finished);
    // This ad pays currency and does not revive the player, so of the three completed ads only two
    // count in the continue parameter.
    analytics.RewardedAdWatchComplete("Level000", RewardedAdTrigger::CurrencyRewardMultiplied,
                                      ShowResult::Finished);
    analytics.RewardedAdWatchComplete("Level000", RewardedAdTrigger::ContinueMission,
                                      ShowResult::Finished);
    // The time is cut to whole seconds: 10.75 is sent as 10, where rounding would give 11.
    scene.StepScaled(10.75f);
    engine::Time::SetTimeScale(0);
    // Forty frames are another 10 s of real time. Measured on the unscaled clock the level would
    // have taken about 20 s.
    scene.Step(40);  // paused time does not count
    analytics.OnSaberLevelComplete(level, 1);
    const EventParams& finish = Params("level_finish");
    std::vector<std::string> keys = Keys(finish);
    // The first seven parameters are the ones that describe the level in its start event; a finish
    // event adds these four after them.
    EXPECT_EQ(std::vector<std::string>(keys.begin() + 7, keys.end()),
              (std::vector<std::string>{"result", "time", "progress", "continue"}));
    EXPECT_EQ(*engine::sdk::FindParam(finish, "result"), ParamValue(std::string("win")));
    EXPECT_EQ(*engine::sdk::FindParam(finish, "time"), ParamValue(10));
    EXPECT_EQ(*engine::sdk::FindParam(finish, "progress"), ParamValue(100));
    EXPECT_EQ(*engine::sdk::FindParam(finish, "continue"), ParamValue(2));
    EXPECT_EQ(EngineService().Events().Last("LevelComplete")->params, finish);

    // progress is the share x 100 truncated; the next start resets the revive count.
    const std::pair<float, int> shares[] = {{0.999f, 99}, {0.5f, 50}, {0, 0}, {1.5f, 100}};
    // The share is limited to 1 before it is sent, so 1.5 gives 100, and 0.999 gives 99 because
    // the fraction is dropped.
    for (auto [share, progress] : shares) {
        analytics.OnSaberLevelComplete(level, share);
        EXPECT_EQ(*engine::sdk::FindParam(Params("level_finish"), "progress"), ParamValue(progress))
            << share;
    }
    // Two revives are still counted from the first run. A start must clear them, or this failure
    // would report 2 instead of 0.
    analytics.OnSaberLevelStarted(level);
    analytics.OnSaberLevelFailed(level);
    EXPECT_EQ(*engine::sdk::FindParam(Params("level_finish"), "continue"), ParamValue(0));
}

TEST(AnalyticsEvents, FailedAndQuitLevels) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, because the lambdas in the table capture nothing.
        void (*call)(AnalyticsManager&, const Orvo::Libraries::PlanetLevelData*);
        const char* result;
        const char* camelCase;
    } cases[] = {
        {"failed", [](AnalyticsManager& a, auto* l) { a.OnSaberLevelFailed(l); }, "lose",
         "LevelFailed"},
        {"quit after failing", [](AnalyticsManager& a, auto* l) { a.OnSaberLevelQuit(l, true); },
         "lose", "LevelQuit"},
        {"quit", [](AnalyticsManager& a, auto* l) { a.OnSaberLevelQuit(l, false); }, "leave",
         "LevelQuit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        SendingScene sending(world);
        auto* level = Level(sending.scene, "one_3");
        sending.scene.analytics->OnSaberLevelStarted(level);
        // Half a second more than the expected 3, which shows that failed and quit levels drop the
        // fraction too.
        sending.scene.StepScaled(3.5f);
        c.call(*sending.scene.analytics, level);
        const EventParams& finish = Params("level_finish");
        EXPECT_EQ(*engine::sdk::FindParam(finish, "result"), ParamValue(std::string(c.result)));
        EXPECT_EQ(*engine::sdk::FindParam(finish, "time"), ParamValue(3));
        // The share reached is not passed to these calls, so a level that was not beaten reports
        // 0.
        EXPECT_EQ(*engine::sdk::FindParam(finish, "progress"), ParamValue(0));
        // Exactly one start and one end. A quit after failing counts as lose in the result but
        // keeps the LevelQuit name.
        EXPECT_EQ(EngineService().Events().Names(),
                  (std::vector<std::string>{"LevelStart", c.camelCase}));
        // Each level event pushes the buffer out at once: one push for the start and one for the
        // end.
        EXPECT_EQ(Sdk().Calls().Count("SendEventsBuffer"), 2);
    }
}

// Levels of a test planet and empty level records send no level events; ad events of such
// a level still go out.
TEST(AnalyticsEvents, TestPlanetAndEmptyLevelRecordsSendNoLevelEvents) {
    World world;
    SendingScene sending(world);
    ServicesScene& scene = sending.scene;
    AnalyticsManager& analytics = *scene.analytics;
    // The cast is needed because the elements of a braced list in a for loop must all have one
    // type, and a bare nullptr has its own.
    for (auto* level :
         {Level(scene, "test_1"), static_cast<Orvo::Libraries::PlanetLevelData*>(nullptr)}) {
        analytics.OnSaberLevelStarted(level);
        analytics.RewardedAdWatchStarted("Level000", RewardedAdTrigger::ContinueMission);
        analytics.RewardedAdWatchComplete("Level000", RewardedAdTrigger::ContinueMission,
                                          ShowResult::Finished);
        analytics.OnSaberLevelComplete(level, 1);
        analytics.OnSaberLevelFailed(level);
        analytics.OnSaberLevelQuit(level, true);
    }
    EXPECT_EQ(Sdk().Events().Count("level_start"), 0);
    EXPECT_EQ(Sdk().Events().Count("level_finish"), 0);
    // One for each of the two passes, so the ad events do not depend on the level.
    EXPECT_EQ(Sdk().Events().Count("video_ads_watch"), 2);
    // The full list of names, in order, also rules out level events under their CamelCase names.
    EXPECT_EQ(EngineService().Events().Names(),
              (std::vector<std::string>{"RewardedAdStarted", "RewardedAdComplete",
                                        "RewardedAdStarted", "RewardedAdComplete"}));
}

TEST(AnalyticsEvents, AdParameters) {
    World world;
    SendingScene sending(world);
    AnalyticsManager& analytics = *sending.scene.analytics;
    // One call sends two events: the first says that an ad was available, the second that it
    // started. They differ only in the result, success against start.
    analytics.InterstitialAdWatchStarted("Level004", InterstitialAdTrigger::NextLevel);
    // The trigger is sent in lower case without separators, so NextLevel becomes nextlevel. The
    // level id passed to the calls does not appear among the parameters.
    auto adParams = [](const char* type, const char* result, const char* placement,
                       bool connection) {
        return EventParams{{"ad_type", std::string(type)},
                           {"result", std::string(result)},
                           {"placement", std::string(placement)},
                           {"connection", connection}};
    };
    EXPECT_EQ(Params("video_ads_available"),
              adParams("interstitial", "success", "nextlevel", true));
    EXPECT_EQ(Params("video_ads_started"), adParams("interstitial", "start", "nextlevel", true));
    EXPECT_EQ(EngineService().Events().Last("InterstitialAdStarted")->params,
              adParams("interstitial", "start", "nextlevel", true));

    // Skipped and Finished both count as watched, and only Failed is cancelled. The cast makes a
    // value outside the named ones, which must give a fixed text rather than a missing parameter.
    const std::pair<ShowResult, const char*> results[] = {
        {ShowResult::Failed, "cancelled"},
        {ShowResult::Skipped, "watched"},
        {ShowResult::Finished, "watched"},
        {static_cast<ShowResult>(7), "invalid value"}};
    for (auto [result, text] : results) {
        analytics.InterstitialAdWatchComplete("Level004", InterstitialAdTrigger::BuildComplete,
                                              result);
        EXPECT_EQ(Params("video_ads_watch"), adParams("interstitial", text, "buildcomplete", true));
    }

    // Reachability is read when an event is sent, so the events from here on carry a connection of
    // false while the earlier ones had true.
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    analytics.RewardedAdWatchStarted("Level004", RewardedAdTrigger::CurrencyDifferenceBuy);
    EXPECT_EQ(Params("video_ads_started"),
              adParams("rewarded", "start", "currencydifferencebuy", false));
    analytics.RewardedAdWatchComplete("Level004", RewardedAdTrigger::ContinueMission,
                                      ShowResult::Finished);
    EXPECT_EQ(Params("video_ads_watch"), adParams("rewarded", "watched", "continuemission", false));
    EXPECT_EQ(EngineService().Events().Last("RewardedAdComplete")->params,
              adParams("rewarded", "watched", "continuemission", false));
    // Unlike level and weapon events, ad events do not push the buffer out; they wait in it.
    EXPECT_EQ(Sdk().Calls().Count("SendEventsBuffer"), 0);
}

TEST(AnalyticsEvents, WeaponEventsCarryTheCyrillicComponentsKey) {
    World world;
    SendingScene sending(world);
    AnalyticsManager& analytics = *sending.scene.analytics;
    // The first letter takes two bytes in UTF-8 and the other nine take one each, hence the size
    // of 11. Typed with a Latin c the key would look the same but be a different parameter, so
    // code should use kComponentsParam. The second escape ends before the o, which is not a hex
    // digit.
    const std::string components = "\xD1\x81omponents";
    ASSERT_EQ(components.size(), 11u);
    EXPECT_EQ(AnalyticsManager::kComponentsParam, components);

    analytics.OnWeaponCreated(3, 2, 1, WeaponType::Saber, {"p0", "A", "D"}, 42, 0);
    // The part names are joined with slashes into one string. A compliance of 0 is a real value
    // and is sent.
    const EventParams created = {{"level_number", 3},
                                 {"weapon_count", 2},
                                 {"cells_count", 1},
                                 {"weapon_type", EnumValue{"Saber", 0}},
                                 {components, std::string("p0/A/D")},
                                 {"time", 42},
                                 {"compliance", 0.0f}};
    EXPECT_EQ(Params("create_weapon"), created);
    EXPECT_EQ(EngineService().Events().Last("CreateWeapon")->params, created);

    // A negative compliance means that there is none, so the parameter is left out altogether. An
    // empty list of parts still sends its key, with an empty string.
    analytics.OnWeaponCreated(3, 3, 0, WeaponType::Saber, {}, 7, -1);
    std::vector<std::string> keys = Keys(Params("create_weapon"));
    EXPECT_EQ(keys, (std::vector<std::string>{"level_number", "weapon_count", "cells_count",
                                              "weapon_type", components, "time"}));
    EXPECT_EQ(*engine::sdk::FindParam(Params("create_weapon"), components),
              ParamValue(std::string()));
    analytics.OnWeaponCreated(3, 4, 0, WeaponType::Saber, {"p0"}, 7, 0.75f);
    EXPECT_EQ(*engine::sdk::FindParam(Params("create_weapon"), "compliance"), ParamValue(0.75f));

    analytics.OnWeaponDeleted(5, 2, WeaponType::Saber, {"p0", "A"});
    EXPECT_EQ(Params("delete_weapon"), (EventParams{{"level_number", 5},
                                                    {"cells_count", 2},
                                                    {"weapon_type", EnumValue{"Saber", 0}},
                                                    {components, std::string("p0/A")}}));
    // Three created weapons and one deleted one: each event pushes the buffer out once.
    EXPECT_EQ(Sdk().Calls().Count("SendEventsBuffer"), 4);
}

TEST(AnalyticsEvents, TutorialRatingPartAndScreenEvents) {
    World world;
    SendingScene sending(world);
    AnalyticsManager& analytics = *sending.scene.analytics;
    // The space before the underscore is part of the name that is sent, so reports that match on
    // it depend on it.
    analytics.OnTutorialStepComplete(TutorialProgress::SliceGameplay, true);
    EXPECT_EQ(Params("technical"), (EventParams{{"step_name", std::string("01 _SliceGameplay")},
                                                {"first_start", true}}));
    // Flags completed together are sent as one event, with their names separated by a comma and a
    // blank.
    analytics.OnTutorialStepComplete(
        TutorialProgress::BuildSaber | TutorialProgress::InventorySlots, false);
    EXPECT_EQ(Params("technical"),
              (EventParams{{"step_name", std::string("02 _BuildSaber, InventorySlots")},
                           {"first_start", false}}));
    EXPECT_EQ(EngineService().Events().size(), 0u);  // no CamelCase twin

    // A rating of 0 must go out like any other and not be taken for a missing answer.
    analytics.OnRateApp(0);
    EXPECT_EQ(Params("rate_us"),
              (EventParams{{"show_reason", std::string("new_player")}, {"rate_result", 0}}));
    EXPECT_EQ(EngineService().Events().Last("RateUs")->params, Params("rate_us"));

    auto* part = Part(sending.scene, "D");
    analytics.OnPartUnlock(*part);
    // The expected name comes from the same formatting call on the part, so the test holds even if
    // the part is renamed in the library.
    EXPECT_EQ(Params("skin_unlock"), (EventParams{{"skin_type", std::string("EMITTER")},
                                                  {"skin_name", part->FormattedName(true)},
                                                  {"unlock_type", std::string("CURRENCY")}}));

    GenericView view("ArmouryScreen");
    ScreenManager::OnScreenChanged.Raise(&view, nullptr);
    // Here the view stands in the second place and the first is null, so no screen opens. The
    // count below must stay at one.
    ScreenManager::OnScreenChanged.Raise(nullptr, &view);
    EXPECT_EQ(EngineService().Events().Last("ScreenOpened")->params,
              (EventParams{{"ScreenName", std::string("ArmouryScreen")}}));
    EXPECT_EQ(EngineService().Events().Count("ScreenOpened"), 1);
}

TEST(AnalyticsEvents, ReachTheEventsFileOneObjectALine) {
    World world;
    SendingScene sending(world);
    sending.scene.analytics->OnWeaponDeleted(1, 0, WeaponType::Saber, {"p0"});
    sending.scene.analytics->OnRateApp(4);
    // The file is read while the scene is still alive, so the events must be written by now and
    // not only at shutdown.
    std::ifstream in(engine::sdk::AnalyticsEventFile::Path());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    // Two events for three services make six lines, so start-up itself has written none.
    ASSERT_EQ(lines.size(), 6u);  // each event, then its twins to the engine and the social SDK
    // Parameters keep the order in which they were added. The enum appears by its name alone,
    // without the number it carries, and the key's first letter is written as raw UTF-8 rather
    // than as an escape.
    EXPECT_EQ(lines[0],
              "{\"service\":\"analytics\",\"event\":\"delete_weapon\",\"params\":{\"level_number\":"
              "1,\"cells_count\":0,\"weapon_type\":\"Saber\",\"\xD1\x81omponents\":\"p0\"}}");
    EXPECT_TRUE(lines[1].starts_with("{\"service\":\"engine\",\"event\":\"DeleteWeapon\""));
    EXPECT_TRUE(lines[2].starts_with("{\"service\":\"social\",\"event\":\"DeleteWeapon\""));
    EXPECT_EQ(lines[3],
              "{\"service\":\"analytics\",\"event\":\"rate_us\",\"params\":{\"show_reason\":"
              "\"new_player\",\"rate_result\":4}}");
}
