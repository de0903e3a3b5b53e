#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelBoot.h"
#include "assets/scenes/Scenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guid.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/cameras/CameraManager.h"
#include "framework/ui/ScreenManager.h"
#include "framework/ui/UIView.h"
#include "game/content/ContentManager.h"
#include "game/content/ContentTestSupport.h"
#include "game/content/CustomerRequestLibrary.h"
#include "game/flow/GameManager.h"
#include "game/menus/ArmouryScreen.h"
#include "game/menus/FullScreenFade.h"
#include "game/menus/PopupWarning.h"
#include "game/menus/UIManager.h"
#include "game/progression/CustomerRequestManager.h"
#include "game/progression/PartUnlockManager.h"
#include "game/progression/UserData.h"
#include "game/saber/Saber.h"
#include "game/saber/SaberPart.h"
#include "game/saber/SaberPartController.h"
#include "game/slice/level/SliceGameController.h"
#include "game/workshop/BuildGameController.h"
#include "game/workshop/CrystalCage.h"
#include "game/workshop/PartPreviewer.h"
#include "game/workshop/SaberPartSpawner.h"
#include "game/workshop/ui/PostBuildScreen.h"

namespace {

using engine::testing::World;
using Orvo::Game::GameManager;
using namespace Orvo::Game::Saber;

UIView* OpenView() {
    auto* ui = Orvo::UI::UIManager::Instance();
    auto* view = ui ? dynamic_cast<UIView*>(ui->ScreenManager()->CurrentView()) : nullptr;
    return view && view->HasFinishedOpening() ? view : nullptr;
}

bool IsOpen(const std::string& name) {
    UIView* view = OpenView();
    return view && view->Name() == name;
}

// The game booted to the level select, then sent to the workshop as the armoury's build
// button does, until the build screen is open.
struct WorkshopRun {
    explicit WorkshopRun(World& world) : world(world) {
        contenttest::RegisterTestPowerKinds({"ForcePush", "SaberThrow"});
        Scenes::RegisterAll();
        world.LoadScene(Scenes::kStartScene);
        EXPECT_TRUE(world.FramesUntil([] { return IsOpen("LevelSelectScreen"); }));
        GameManager::Instance()->ArmouryScreen_OnBuildButtonPressed();
        EXPECT_TRUE(world.FramesUntil([] {
            auto* fade = Orvo::UI::UIManager::Instance()->ScreenFade();
            return IsOpen("BuildScreen") && !fade->IsActive();
        }));
        controller = dynamic_cast<BuildGameController*>(GameManager::Instance()->Controller());
    }

    engine::Vector2 Screen(engine::Vector3 world) const {
        engine::Camera* camera = Orvo::Cameras::CameraManager::Instance()->MainCamera();
        engine::Vector3 p = camera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    SaberPartController& Parts() const { return *controller->Saber()->PartController(); }
    static SaberPart* TrayPart(PartType type) { return SaberPartSpawner::LoosePartOfType(type); }
    // A finger from the part to the stand, through the touch events.
    void Drag(SaberPart& part) {
        // The finger rests on the stand until the held part, which follows it, has caught up.
        world.Drag(Screen(part.transform().position()), Screen(Scenes::kStandPosition), 12, 0, 20);
        world.Frames(2);
    }

    // Drags the tray's part of each hilt type onto the stand; returns their ids in order.
    std::vector<std::string> BuildHilt() {
        std::vector<std::string> ids;
        for (PartType type :
             {PartType::GRIP, PartType::SWITCH, PartType::POMMEL, PartType::EMITTER}) {
            SaberPart* part = TrayPart(type);
            if (!part) return ids;
            ids.push_back(part->Data()->Id());
            Drag(*part);
        }
        return ids;
    }
    Orvo::UI::PostBuildScreen* PostBuild() const {
        return dynamic_cast<Orvo::UI::PostBuildScreen*>(OpenView());
    }
    // Done, then frames until the post-build screen is open.
    Orvo::UI::PostBuildScreen* Finish() {
        controller->OnDonePressed();
        if (!world.FramesUntil([] { return IsOpen("PostBuildScreen"); }, 600)) return nullptr;
        return PostBuild();
    }

    World& world;
    BuildGameController* controller = nullptr;
};

Orvo::Data::UserData& Record() {
    return *GameManager::Instance()->UserData();
}

TEST(WorkshopScene, AWholeBuildThroughThePointerPathSavesTheAttachedParts) {
    World world;
    WorkshopRun run(world);
    ASSERT_NE(run.controller, nullptr);
    std::vector<std::string> attached;
    for (PartType type : {PartType::GRIP, PartType::SWITCH, PartType::POMMEL, PartType::EMITTER}) {
        SaberPart* part = run.TrayPart(type);
        ASSERT_NE(part, nullptr) << kPartTypeNames[static_cast<int>(type)];
        attached.push_back(part->Data()->Id());
        run.Drag(*part);
        EXPECT_EQ(run.Parts().GetPart(type, false), part) << part->Data()->Id();
    }
    EXPECT_EQ(run.controller->SaberRecord()->PartIDs(), attached);
    ASSERT_TRUE(run.controller->nextButton->activeSelf());
    world.Click(*run.controller->nextButton->GetComponent<engine::Button>());
    EXPECT_FALSE(run.controller->nextButton->activeSelf());  // hidden by the crystal ghost
    world.Seconds(1.5f);
    ASSERT_EQ(run.controller->crystalCage->CageState(), CrystalCage::State::OPENED);
    SaberPart* crystal = run.TrayPart(PartType::CRYSTAL);
    ASSERT_NE(crystal, nullptr);
    attached.push_back(crystal->Data()->Id());
    run.Drag(*crystal);
    EXPECT_EQ(run.Parts().GetPart(PartType::CRYSTAL, false), crystal);
    ASSERT_TRUE(run.controller->battleButton->activeSelf());
    world.Click(*run.controller->battleButton->GetComponent<engine::Button>());
    ASSERT_TRUE(world.FramesUntil([] { return IsOpen("PostBuildScreen"); }));
    auto* post = dynamic_cast<Orvo::UI::PostBuildScreen*>(OpenView());
    engine::GameObject* save = nullptr;
    for (auto* button : post->defaultGUI->GetComponentsInChildren<engine::Button>())
        if (button->gameObject().name == "SaveButton") save = &button->gameObject();
    ASSERT_NE(save, nullptr);
    world.Click(*save->GetComponent<engine::Button>());
    ASSERT_TRUE(world.FramesUntil([] { return IsOpen("ArmouryScreen"); }, 1200));
    world.Frames(30);
    auto* armoury = dynamic_cast<Orvo::UI::ArmouryScreen*>(OpenView());
    ASSERT_NE(armoury, nullptr);
    EXPECT_TRUE(armoury->battleButton->IsInteractable());
    auto equipped = GameManager::Instance()->UserData()->EquippedSaber();
    ASSERT_TRUE(equipped);
    EXPECT_EQ(equipped->PartIDs(), attached);
}

// The workshop's cameras go with its scene: in the level played next, the level's camera is
// the main camera and the saber it carries is there.
TEST(WorkshopScene, TheLevelAfterTheWorkshopSeesThroughItsOwnCamera) {
    World world;
    WorkshopRun run(world);
    SliceGameController* level = levelboot::PlayToGo(world);
    ASSERT_NE(level, nullptr);
    engine::Camera* camera = Orvo::Cameras::CameraManager::Instance()->MainCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->gameObject().name, "LevelCamera");
    EXPECT_NE(level->Saber(), nullptr);
}

TEST(WorkshopScene, AHeldPartShowsItsGhostAndLettingGoRestoresThePreviousPart) {
    World world;
    WorkshopRun run(world);
    std::vector<std::string> ids = run.BuildHilt();
    ASSERT_EQ(ids.size(), 4u);
    SaberPart* ridged = run.Parts().GetPart(PartType::GRIP, false);
    Orvo::Game::PartUnlockManager::Instance()->Unlock("grip_wrapped", true);
    world.Frames(2);  // unlocked at the end of the frame, spawned into the grip tray
    SaberPart* wrapped = nullptr;
    for (SaberPartSpawner* spawner : engine::FindObjectsOfType<SaberPartSpawner>())
        for (const auto& part : spawner->SpawnedParts())
            if (part->Data()->Id() == "grip_wrapped") wrapped = part.Get();
    ASSERT_NE(wrapped, nullptr);
    EXPECT_TRUE(engine::FindObjectOfType<SaberPartSpawner>() != nullptr);

    auto* previewer = engine::FindObjectOfType<PartPreviewer>();
    engine::Vector2 from = run.Screen(wrapped->transform().position());
    engine::Vector2 away = run.Screen(Scenes::TrayPosition(4) + engine::Vector3{0, 0.3f, 0});
    world.FingerDown(0, from);
    world.Frames(2);
    ASSERT_NE(previewer->Preview(), nullptr);
    EXPECT_EQ(previewer->Preview()->Data()->Id(), "grip_wrapped");
    EXPECT_EQ(run.Parts().GetPart(PartType::GRIP, true), previewer->Preview());
    EXPECT_FALSE(ridged->gameObject().activeSelf());
    world.FingerMove(0, away);
    world.Frames(2);
    world.FingerUp(0, away);
    world.Frames(2);
    EXPECT_EQ(previewer->Preview(), nullptr);
    EXPECT_EQ(run.Parts().GetPart(PartType::GRIP, true), ridged);
    EXPECT_TRUE(ridged->gameObject().activeSelf());
    // The grip came back last.
    EXPECT_EQ(run.controller->SaberRecord()->PartIDs(),
              (std::vector<std::string>{ids[1], ids[2], ids[3], ids[0]}));
}

TEST(WorkshopScene, APartBelowTheTableRespawnsAtItsOwnSpawner) {
    World world;
    WorkshopRun run(world);
    SaberPart* grip = run.TrayPart(PartType::GRIP);
    ASSERT_NE(grip, nullptr);
    SaberPartSpawner* own = nullptr;
    for (SaberPartSpawner* spawner : engine::FindObjectsOfType<SaberPartSpawner>())
        if (spawner->Handles(PartType::GRIP)) own = spawner;
    grip->transform().SetParent(nullptr, true);
    grip->transform().SetPosition({0, -2.5f, 0});
    ASSERT_TRUE(
        world.FramesUntil([&] { return grip->transform().parent() == &own->transform(); }, 120));
    engine::Vector3 offset = grip->transform().position() - own->transform().position();
    EXPECT_LE(std::abs(offset.x), own->spawnVolume.x * 0.5f + 0.2f);
    EXPECT_LE(std::abs(offset.z), own->spawnVolume.z * 0.5f + 0.2f);
    EXPECT_GT(grip->transform().position().y, -1.0f);
}

TEST(WorkshopScene, DoneWithANeverOpenedCageShowsTheSaberAndARepeatIsIgnored) {
    World world;
    WorkshopRun run(world);
    run.BuildHilt();
    int completes = 0;
    engine::Subscription counted = BuildGameController::OnComplete.Subscribe([&] { ++completes; });
    ASSERT_EQ(run.controller->crystalCage->CageState(), CrystalCage::State::CLOSED);
    Orvo::UI::PostBuildScreen* post = run.Finish();
    ASSERT_NE(post, nullptr);
    run.controller->OnDonePressed();
    world.Frames(5);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(post->ScreenData()->saberSaveData, run.controller->SaberRecord());
}

TEST(WorkshopScene, AnOrderIsReportedAndCompletedOncePerShowing) {
    World world;
    WorkshopRun run(world);
    auto* orders = Orvo::Game::CustomerRequestManager::Instance();
    auto* order =
        Orvo::Game::ContentManager::Instance()->CustomerLibrary()->Content().front().get();
    orders->OnOrderAccept(*order);
    run.BuildHilt();
    Orvo::UI::PostBuildScreen* post = run.Finish();
    ASSERT_NE(post, nullptr);
    EXPECT_TRUE(post->orderGUI->activeSelf());
    EXPECT_FALSE(post->defaultGUI->activeSelf());
    int created = Record().TotalSabersCreated();
    int completed = 0;
    engine::Subscription counted = Orvo::Game::CustomerRequestManager::OnOrderComplete.Subscribe(
        [&](const auto&) { ++completed; });
    post->OnBonusLevelRVPressed();  // no ad is served here: declined, the buttons respond again
    world.Frames(5);
    post->OnBonusLevelRVPressed();
    world.Frames(5);
    EXPECT_EQ(Record().TotalSabersCreated(), created + 1);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(orders->HasRequest());  // kept for the bonus level
}

TEST(WorkshopScene, TheRewardButtonPaysTheOrderAndClearsIt) {
    World world;
    WorkshopRun run(world);
    auto* orders = Orvo::Game::CustomerRequestManager::Instance();
    auto* order =
        Orvo::Game::ContentManager::Instance()->CustomerLibrary()->Content().front().get();
    orders->OnOrderAccept(*order);
    run.BuildHilt();
    Orvo::UI::PostBuildScreen* post = run.Finish();
    ASSERT_NE(post, nullptr);
    int before = Record().GetCurrencyAmount(*orders->currency);
    int value = orders->GetSaberValue(run.Parts().Parts());
    post->OnGetRewardPressed();
    world.Seconds(3);
    EXPECT_FALSE(orders->HasRequest());
    EXPECT_EQ(Record().GetCurrencyAmount(*orders->currency), before + value);
    ASSERT_TRUE(Record().CompleteOrders());
    EXPECT_EQ(Record().CompleteOrders()->size(), 1u);
    EXPECT_EQ(Record().SaberInventoryCount(), 0);  // an order's saber is not stored
}

TEST(WorkshopScene, SavingWithEveryslotFullAndNoneEquippedKeepsTheBuildUnsaved) {
    World world;
    WorkshopRun run(world);
    Orvo::Data::UserData& record = Record();
    auto& slots = *record.SaberInventory();
    for (auto& slot : slots)
        slot = std::make_shared<SaberSaveData>(engine::Guid::NewGuid());
    record.SetEquippedSaberIndex(-1);
    run.BuildHilt();
    Orvo::UI::PostBuildScreen* post = run.Finish();
    ASSERT_NE(post, nullptr);
    int created = record.TotalSabersCreated();
    post->OnSaveButtonPressed();
    world.Frames(2);
    EXPECT_GE(world.CountLogs(engine::LogType::Error, "none is equipped"), 1);
    while (world.ExpectLog(engine::LogType::Error, "none is equipped")) {
    }  // the run's logger echoes engine errors
    auto* popup = Orvo::UI::UIManager::Instance()->PopupWarning();
    EXPECT_TRUE(popup->gameObject().activeSelf());
    EXPECT_EQ(popup->warningDialogue->text(), Orvo::UI::PostBuildScreen::kInventoryFullWarning);
    for (auto& slot : slots)
        EXPECT_NE(slot->Guid(), run.controller->SaberRecord()->Guid());
    EXPECT_EQ(record.TotalSabersCreated(), created);
    EXPECT_TRUE(IsOpen("PostBuildScreen"));
}

}  // namespace
