// fuzz-deps: game_content engine_testing GTest::gtest
// fuzz-seeds: assets/Resources/Content/*.json
#include "FuzzSupport.h"
#include "engine/core/Resources.h"
#include "engine/testing/World.h"
#include "game/content/CurrencyAssets.h"
#include "game/content/CustomerRequestLibrary.h"
#include "game/content/GameSettingsLibrary.h"
#include "game/content/GiftLibrary.h"
#include "game/content/LanguageLibrary.h"
#include "game/content/PartsLibrary.h"
#include "game/content/PlanetLibrary.h"
#include "game/content/PowerLibrary.h"
#include "game/content/RanksLibrary.h"
#include "tests/game/content/ContentTestSupport.h"

// Every library reader on every input; references resolve against the built-in content.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The initialiser runs on the first input only, so later inputs share this world, the asset
    // root and the registered kinds.
    static engine::testing::World* world = [] {
        auto* w = new engine::testing::World;  // lives for the whole run
        engine::Resources::SetRoot(std::string(BF_SOURCE_DIR) + "/assets");
        // BasePower::FromJson stops at a kind that is not registered, so the names an input may
        // use have to be in place before the first read.
        contenttest::RegisterTestPowerKinds({"ForcePush", "SaberThrow"});
        return w;
    }();
    using namespace Orvo::Libraries;
    // One document goes through all the readers in turn, so a file shaped for one library also
    // tests how the others take a shape they do not expect.
    fuzz::WithJson(data, size, [](const engine::JsonReader& reader) {
        Orvo::Game::Saber::CurrencyAssets::FromJson(reader);
        PlanetLibrary::FromJson(reader);
        PartsLibrary::FromJson(reader);
        GameSettingsLibrary::FromJson(reader);
        PowerLibrary::FromJson(reader);
        RanksLibrary::FromJson(reader);
        CustomerRequestLibrary::FromJson(reader);
        GiftLibrary::FromJson(reader);
        LanguageLibrary::FromJson(reader);
    });
    // The world outlives the input, so its logs are emptied here instead of growing over the run.
    world->ClearLogs();
    return 0;
}
