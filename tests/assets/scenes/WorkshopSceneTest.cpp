#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/scenes/Scenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/testing/World.h"
#include "framework/cameras/CameraManager.h"
#include "framework/ui/ScreenManager.h"
#include "framework/ui/UIView.h"
#include "game/content/ContentTestSupport.h"
#include "game/flow/GameManager.h"
#include "game/menus/FullScreenFade.h"
#include "game/menus/UIManager.h"
#include "game/saber/Saber.h"
#include "game/saber/SaberPart.h"
#include "game/saber/SaberPartController.h"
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
    // The first part lying in the tray of `type`.
    SaberPart* TrayPart(PartType type) const {
        for (SaberPartSpawner* spawner : engine::FindObjectsOfType<SaberPartSpawner>())
            if (spawner->Handles(type))
                for (const auto& part : spawner->SpawnedParts())
                    if (part && !part->IsConnected() && part->gameObject().activeInHierarchy())
                        return part.Get();
        return nullptr;
    }
    // A finger from the part to the stand, through the touch events.
    void Drag(SaberPart& part) {
        world.Drag(Screen(part.transform().position()), Screen(Scenes::kStandPosition), 12);
        world.Frames(2);
    }

    World& world;
    BuildGameController* controller = nullptr;
};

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
    run.controller->OnNextPressed();
    world.Seconds(1.5f);
    ASSERT_EQ(run.controller->crystalCage->CageState(), CrystalCage::State::OPENED);
    SaberPart* crystal = run.TrayPart(PartType::CRYSTAL);
    ASSERT_NE(crystal, nullptr);
    attached.push_back(crystal->Data()->Id());
    run.Drag(*crystal);
    EXPECT_EQ(run.Parts().GetPart(PartType::CRYSTAL, false), crystal);
    ASSERT_TRUE(run.controller->battleButton->activeSelf());
    run.controller->OnDonePressed();
    run.controller->OnDonePressed();  // ignored
    ASSERT_TRUE(world.FramesUntil([] { return IsOpen("PostBuildScreen"); }));
    auto* post = dynamic_cast<Orvo::UI::PostBuildScreen*>(OpenView());
    post->OnSaveButtonPressed();
    world.Seconds(3);
    auto equipped = GameManager::Instance()->UserData()->EquippedSaber();
    ASSERT_TRUE(equipped);
    EXPECT_EQ(equipped->PartIDs(), attached);
}

}  // namespace
