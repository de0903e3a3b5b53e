#pragma once

// A small start scene for the player-record tests: the save manager, a content manager with
// two currencies, two powers, a few parts and two planets, the game manager object with its
// player record, and optionally the wallet and the part-unlock manager, built in the start
// scene's order. Times are fixed and local time is UTC, so saved texts are exact.

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/testing/World.h"
#include "framework/save/SaveManager.h"
#include "framework/save/SaveMetaData.h"
#include "game/content/ContentTestSupport.h"
#include "game/flow/GameManager.h"
#include "game/progression/CurrencyManager.h"
#include "game/progression/PartUnlockManager.h"
#include "game/progression/UserData.h"

namespace progressiontest {

using namespace contenttest;
using engine::DateTime;
using engine::DateTimeKind;
using Orvo::Data::UserData;
using Orvo::Game::CurrencyManager;
using Orvo::Game::GameManager;
using Orvo::Game::PartUnlockManager;
using Orvo::Game::Saber::Currency;

// Local time follows the POSIX TZ `rule` for the life of this object.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* rule) {
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", rule, 1);
        tzset();
    }
    ~ScopedTimeZone() {
        if (old_)
            setenv("TZ", old_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::optional<std::string> old_;
};

// Local time is UTC for the life of this object.
class UtcZone : public ScopedTimeZone {
public:
    UtcZone() : ScopedTimeZone("UTC0") {}
};

inline const DateTime kNow{2025, 3, 14, 15, 9, 26, DateTimeKind::Local};

struct SceneOptions {
    bool wallet = false;
    bool partUnlocks = false;
    int startingInventorySlots = 2;
};

class ProgressionScene {
public:
    explicit ProgressionScene(engine::testing::World& world, SceneOptions options = {})
        : world_(world), options_(options) {
        DateTime::SetClockForTests(kNow);
    }

    // The stored save document the save manager will read.
    static void Store(const std::string& document) {
        engine::PlayerPrefs::SetString("SaveData", document);
    }
    // A save document holding only this player record text.
    static void StoreRecord(const std::string& record) {
        Store(engine::Json{{"UserData", record}}.dump());
    }
    static std::string Stored() { return engine::PlayerPrefs::GetString("SaveData"); }
    // The player record text of the stored document.
    static std::string StoredRecord() {
        return engine::Json::parse(Stored()).at("UserData").get<std::string>();
    }

    void Build() {
        world_.Build([this] {
            engine::GameObject& save = engine::GameObject::Create("SaveManager");
            save.AddComponent<SaveManager>();
            save.AddComponent<SaveMetaData>();
            content = &AddContentManager([this](ContentManager& m) { FillContent(m); });
            engine::GameObject& game = engine::GameObject::Create("GameManager");
            gameManager = &game.AddComponent<GameManager>();
            userData = &game.AddComponent<UserData>();
            userData->allCurrencies = {credits, gems};
            if (options_.wallet) {
                wallet = &engine::GameObject::Create("Wallet").AddComponent<CurrencyManager>();
                wallet->currenciesAndGUIs = {{credits, nullptr}, {gems, nullptr}};
            }
            if (options_.partUnlocks)
                unlocks = &engine::GameObject::Create("Unlocks").AddComponent<PartUnlockManager>();
        });
    }

    // Builds and runs frames until the record is validated and its last notice raised.
    void Start() {
        Build();
        world_.Frames(2);
    }

    std::shared_ptr<Currency> credits = MakeCurrency("credits", 1000);
    std::shared_ptr<Currency> gems = MakeCurrency("gems", 50);
    ContentManager* content = nullptr;
    GameManager* gameManager = nullptr;
    UserData* userData = nullptr;
    CurrencyManager* wallet = nullptr;
    PartUnlockManager* unlocks = nullptr;

    // Parts: DEFAULT pommel "p0"; GIVEN grips "A" (3), "B" (8) and switch "C" (8); CURRENCY
    // emitter "D"; NOTINCLUDED grip "N".
    // Planets: "one" (3 levels), test planet "test" (1 level), "two" (2 levels).

private:
    static std::shared_ptr<Currency> MakeCurrency(const std::string& id, int cap) {
        auto currency = std::make_shared<Currency>();
        currency->ID = id;
        currency->currencyName = id;
        currency->cap = cap;
        return currency;
    }

    static std::shared_ptr<PartData> Given(const std::string& id, int requirement) {
        auto part = MakePart(id, UnlockType::GIVEN);
        part->requiredLevelProgress = requirement;
        return part;
    }

    void FillContent(ContentManager& m) {
        m.currencyAssets = std::make_shared<Orvo::Game::Saber::CurrencyAssets>();
        m.currencyAssets->currencies = {credits, gems};
        struct SettingsLibrary : GameSettingsLibrary {
            using GameSettingsLibrary::SetConstants;
        };
        auto settingsLibrary = std::make_shared<SettingsLibrary>();
        GameSettingsConstants settings;
        settings.startingCurrenciesAndAmounts = {{credits, 100}};
        settings.startingInventorySlots = options_.startingInventorySlots;
        settingsLibrary->SetConstants(settings);
        m.gameSettingsLibrary = settingsLibrary;
        m.powerLibrary = std::make_shared<PowerLibrary>();
        auto push = std::make_shared<TestPower>();
        push->SetId("push");
        push->startingCharges = 3;
        push->startingUnlockState = true;
        auto toss = std::make_shared<TestPower>();
        toss->SetId("toss");
        toss->startingCharges = 2;
        m.powerLibrary->SetContent({push, toss});
        m.partsLibrary = std::make_shared<PartsLibrary>();
        AddPart(*m.partsLibrary, PartType::POMMEL, MakePart("p0"));
        AddPart(*m.partsLibrary, PartType::GRIP, Given("A", 3));
        AddPart(*m.partsLibrary, PartType::GRIP, Given("B", 8));
        AddPart(*m.partsLibrary, PartType::GRIP, MakePart("N", UnlockType::NOTINCLUDED));
        AddPart(*m.partsLibrary, PartType::SWITCH, Given("C", 8));
        AddPart(*m.partsLibrary, PartType::EMITTER, MakePart("D", UnlockType::CURRENCY));
        m.planetLibrary = MakePlanetLibrary(
            {MakePlanet("one", 3), MakePlanet("test", 1, true), MakePlanet("two", 2)});
    }

    engine::testing::World& world_;
    SceneOptions options_;
    UtcZone zone_;
};

// Counts a static no-argument event's raises while alive, with a probe run at each raise.
class RaiseCounter {
public:
    explicit RaiseCounter(engine::Event<>& event, std::function<void()> probe = {})
        : subscription_(event.Subscribe([this, probe] {
              ++count;
              if (probe) probe();
          })) {}
    int count = 0;

private:
    engine::Subscription subscription_;
};

}  // namespace progressiontest
