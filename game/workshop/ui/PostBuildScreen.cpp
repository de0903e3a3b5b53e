/*
 * Presents a finished saber and turns a button press into the end of the build. Load stores the
 * data, resets the once-only flags and picks the order or the default controls. Each button
 * handler then starts with OnAnyButton, which locks the canvas group, and goes on to save, reward,
 * bonus level or scene reload. The report comes before the order is completed or cleared, because
 * it reads the open order for its accuracy. A full inventory or an unwatched ad unlocks the
 * buttons again.
 */
#include "game/workshop/ui/PostBuildScreen.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/singletons/MainThreadDispatcher.h"
#include "game/flow/GameManager.h"
#include "game/flow/SceneLoadingManager.h"
#include "game/menus/FullScreenFade.h"
#include "game/menus/UIManager.h"
#include "game/progression/CustomerRequestManager.h"
#include "game/saber/Saber.h"
#include "game/saber/SaberAnimatorParent.h"
#include "game/saber/SaberPartController.h"

namespace Orvo::UI {

using Game::CustomerRequestManager;
using Game::GameManager;

namespace {

bool HasOrder() {
    CustomerRequestManager* orders = CustomerRequestManager::Instance();
    return orders && orders->HasRequest();
}

}  // namespace

void PostBuildScreen::Init() {
    UIScreen<PostBuildScreenData>::Init();
    // Dropping old subscriptions keeps a repeated Init from toggling the 3D layer twice per show.
    subscriptions.clear();
    subscriptions.push_back(OnShow.Subscribe([this] { Enable3DUI(); }));
    subscriptions.push_back(OnHide.Subscribe([this] { Disable3DUI(); }));
}

void PostBuildScreen::Awake() {
    UIScreen<PostBuildScreenData>::Awake();
    if (!canvasGroup) canvasGroup = gameObject().GetComponent<engine::CanvasGroup>();
}

Game::Saber::Saber* PostBuildScreen::Saber() const {
    return screenData ? screenData->saber.Get() : nullptr;
}

void PostBuildScreen::Load(PostBuildScreenData data, bool openOnTop) {
    UIScreen<PostBuildScreenData>::Load(data, openOnTop);
    // The base class has already been given the data, so it may be moved from now; code below must
    // read screenData instead.
    screenData.emplace(std::move(data));
    reported = false;
    orderCompleted = false;
    if (Game::Saber::Saber* saber = Saber()) {
        engine::GameObject* holder =
            saberAnimatorParentTemplate.empty()
                ? nullptr
                : engine::Instantiate(saberAnimatorParentTemplate, saber->transform().position(),
                                      engine::Quaternion::identity());
        saber->DeactivateRotation();
        auto* showcase = holder ? holder->GetComponent<SaberAnimatorParent>() : nullptr;
        // Without a template, a SaberAnimatorParent on it or a pivot, the saber keeps its present
        // parent.
        if (showcase && showcase->Pivot()) saber->transform().SetParent(showcase->Pivot(), true);
    }
    bool order = HasOrder();
    if (defaultGUI) defaultGUI->SetActive(!order);
    if (orderGUI) orderGUI->SetActive(order);
    if (FullScreenFade* fader = screenData->workshopFader.Get())
        fader->Fade(engine::Color::black(), workshopFadeValue, 0, workshopFadeDuration, false, {});
    if (saberGlow) saberGlow->Play();
    // Undoes the lock that a button press left behind in an earlier showing.
    SetInteractable(true);
}

void PostBuildScreen::SetInteractable(bool on) {
    if (canvasGroup) canvasGroup->SetInteractable(on);
}

void PostBuildScreen::OnAnyButton() {
    SetInteractable(false);
    if (saberGlow) saberGlow->Stop();
    if (Game::Saber::Saber* saber = Saber()) saber->ExtinguishBlade(false, {});
}

// Accuracy is -1 without an order, 0 with an order but no part controller to judge, and otherwise
// the order manager's score. When save data is missing nothing is sent and the flag stays clear.
void PostBuildScreen::NotifyGameManagerOfSaberCreation() {
    if (reported || !screenData || !screenData->saberSaveData) return;
    reported = true;
    float accuracy = -1;
    if (HasOrder()) {
        Game::Saber::Saber* saber = Saber();
        auto* parts = saber ? saber->PartController() : nullptr;
        accuracy = parts ? CustomerRequestManager::Instance()->GetBuildAccuracy(parts->Parts()) : 0;
    }
    // The fraction is dropped: 83.9 is reported as 83.
    int timeTaken = static_cast<int>(std::trunc(screenData->ElapsedTime()));
    if (GameManager* game = GameManager::Instance())
        game->OnCreatingSaber(*screenData->saberSaveData, timeTaken, accuracy);
}

void PostBuildScreen::CompleteOrderOnce() {
    if (orderCompleted) return;
    orderCompleted = true;
    if (CustomerRequestManager* orders = CustomerRequestManager::Instance())
        orders->CompleteCustomerRequest();
}

void PostBuildScreen::OnSaveButtonPressed() {
    OnAnyButton();
    GameManager* game = GameManager::Instance();
    Data::UserData* record = game ? game->UserData() : nullptr;
    if (!record || !screenData || !screenData->saberSaveData) return;
    // Tested before the report, so a refused save leaves the creation unreported and the other
    // buttons usable.
    if (!record->EquippedSaber() && record->EmptySaberInventoryCount() == 0) {
        engine::Debug::LogError(
            "PostBuildScreen: every saber inventory slot is full and none is equipped; the saber "
            "was not saved");
        if (UIManager* ui = UIManager::Instance())
            ui->TriggerWarning(std::string(kInventoryFullWarning), 2, {});
        SetInteractable(true);
        return;
    }
    NotifyGameManagerOfSaberCreation();
    SaveSaberDataToInventory(*record);
    game->OnTutorialStepComplete(Data::TutorialProgress::BuildSaber);
    game->OnBuildComplete(false);
}

// With a free slot the equipped saber is kept and an empty slot is selected; with 0 free slots the
// equipped one is removed to make room. The caller has already refused a full inventory with
// nothing equipped, so the first branch does not meet that case.
void PostBuildScreen::SaveSaberDataToInventory(Data::UserData& record) {
    Data::UserData::SaberRecord equipped = record.EquippedSaber();
    if (!equipped || record.EmptySaberInventoryCount() > 0)
        record.SetFirstEmptyInventoryOrDefault();
    else
        record.RemoveSaber(*equipped);
    record.AddSaberToInventory(screenData->saberSaveData, true);
}

void PostBuildScreen::OnGetRewardPressed() {
    OnAnyButton();
    NotifyGameManagerOfSaberCreation();
    CompleteOrderOnce();
    // Cleared only after the report above, which needs the request to compute the accuracy.
    if (CustomerRequestManager* orders = CustomerRequestManager::Instance()) orders->ClearRequest();
    if (GameManager* game = GameManager::Instance()) game->OnBuildComplete(true);
}

void PostBuildScreen::OnBonusLevelRVPressed() {
    OnAnyButton();
    NotifyGameManagerOfSaberCreation();
    CompleteOrderOnce();
    SetInteractable(false);
    GameManager* game = GameManager::Instance();
    if (!game) return;
    engine::Ref<PostBuildScreen> self(this);
    game->ShowRewardedVideo(
        game->LevelProgress(),
        [self](bool watched) {
            // The ad callback need not arrive on the main thread or while the screen still exists,
            // so the work is queued and the reference is tested inside it, just before use.
            // Without a dispatcher it runs at once on the calling thread.
            auto handle = [self, watched] {
                if (self) self->OnAdWatched(watched);
            };
            if (auto* dispatcher = Brightforge::Utils::MainThreadDispatcher::Instance())
                dispatcher->QueueAction(handle);
            else
                handle();
        },
        CustomAnalytics::RewardedAdTrigger::StartBonusLevel);
}

void PostBuildScreen::OnAdWatched(bool watched) {
    if (watched) {
        if (GameManager* game = GameManager::Instance()) game->LoadBonusLevel();
        return;
    }
    // The report and the completion are already done at this point, so pressing Get Reward next
    // skips both, clears the request and ends the build.
    SetInteractable(true);
}

void PostBuildScreen::OnDiscardRetryButtonPressed() {
    OnAnyButton();
    UIManager* ui = UIManager::Instance();
    // Captures nothing and looks the managers up when it runs, so it does not depend on this
    // screen outliving the fade. Discarding neither reports the saber nor touches the order.
    auto reload = [] {
        GameManager* game = GameManager::Instance();
        if (auto* scenes = game ? game->SceneLoadingManager() : nullptr) scenes->ReloadScene();
    };
    if (ui)
        ui->FastFadeOut(reload);
    else
        reload();
}

void PostBuildScreen::Enable3DUI() {
    Utils::UI3DExtensions::Toggle3DUI(*this, true);
}

void PostBuildScreen::Disable3DUI() {
    Utils::UI3DExtensions::Toggle3DUI(*this, false);
}

}  // namespace Orvo::UI
