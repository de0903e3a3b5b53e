/*
 * Builds the planet list and guides the player to the current planet. Load fills a pool of entries
 * from the planet library, lays them out, draws a line between each two neighbours, then scrolls
 * to the current planet and starts the hand prompt. Entries and lines are kept and reused by later
 * loads. The prompt is one routine whose handle is held, so that defocus can stop it and refocus
 * can begin it again from the start.
 */
#include "game/menus/LevelSelectScreen.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/cameras/CameraManager.h"
#include "game/content/ContentManager.h"
#include "game/content/PlanetLibraryExtensions.h"
#include "game/flow/GameManager.h"
#include "game/menus/SaberUIExtensions.h"
#include "game/menus/UIManager.h"

namespace Orvo::UI {

using Game::GameManager;

namespace {

Tutorials::TutorialHand* Hand() {
    UIManager* ui = UIManager::Instance();
    return ui ? ui->TutorialHand() : nullptr;
}

}  // namespace

void LevelSelectScreen::Init() {
    // A second call must do nothing, or each view event would be subscribed twice.
    if (screenInitialised) return;
    screenInitialised = true;
    UIScreen<>::Init();
    AssignCallbacks();
    FormatScrollViewContentGroup();
}

// The subscriptions are members: they end with the screen.
void LevelSelectScreen::AssignCallbacks() {
    viewEvents.push_back(OnShow.Subscribe([this] { Enable3DUI(); }));
    viewEvents.push_back(OnHide.Subscribe([this] { Disable3DUI(); }));
    viewEvents.push_back(OnDefocus.Subscribe([this] { StopPromptRoutine(); }));
    // Refocus starts the prompt afresh, with its wait and its full delay, instead of resuming
    // where defocus stopped it.
    viewEvents.push_back(OnRefocus.Subscribe([this] {
        StartPromptRoutine();
        FormatOverlays();
    }));
}

void LevelSelectScreen::FormatScrollViewContentGroup() {
    auto* scaler = GetComponentInParent<engine::CanvasScaler>();
    auto* group = scrollRectContentGroup.Get();
    if (!scaler || !group) return;
    // A third of the reference height goes above and below the list, so the first and last planets
    // can be scrolled towards the middle: a height of 1920 gives 640 at each end.
    int padding = static_cast<int>(std::nearbyint(scaler->referenceResolution().y / 3));
    group->padding.top = padding;
    group->padding.bottom = padding;
}

void LevelSelectScreen::Load(bool openOnTop) {
    if (GameManager* game = GameManager::Instance()) game->Progression().UpdateRankWidget();
    // The entries are filled before the scroll and prompt routines start, as both look up their
    // planet in the pool.
    GetLevels();
    UIScreen<>::Load(openOnTop);
    StartRoutine(CR_ScrollToCurrentPlanet());
    StartPromptRoutine();
    FormatOverlays();
    // The state is read after the base Load. While the screen is opening, the fade-in is tied to
    // its showing through fadeOnShow; in any other state it is requested at once.
    if (State() == AnimState::Opening)
        SaberUIExtensions::TryFadeInOnShow(*this, fadeOnShow);
    else
        SaberUIExtensions::FadeInIfFaded(*this, {});
}

void LevelSelectScreen::Enable3DUI() {
    Utils::UI3DExtensions::Toggle3DUI(*this, true);
}

void LevelSelectScreen::Disable3DUI() {
    Utils::UI3DExtensions::Toggle3DUI(*this, false);
}

void LevelSelectScreen::GetLevels() {
    // Every pooled entry is hidden first, so one that gets no planet this time stays hidden.
    for (const auto& entry : planetGUIPool)
        if (entry) entry->gameObject().SetActive(false);
    GameManager* game = GameManager::Instance();
    Libraries::PlanetLibrary* planets = game ? game->PlanetLibrary() : nullptr;
    if (!planets) return;
    engine::Transform* content = scrollRect ? scrollRect->content.Get() : nullptr;
    std::vector<Libraries::PlanetData*> list =
        Libraries::PlanetLibraryExtensions::GetAllPlanets(*planets, true);
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i]->IsTestPlanet()) continue;
        if (i == planetGUIPool.size()) {
            engine::GameObject* go =
                engine::Instantiate(levelGUIPrefab, content ? content : &transform());
            PlanetGUI* entry = go ? go->GetComponent<PlanetGUI>() : nullptr;
            if (!entry) {
                engine::Debug::LogError("LevelSelectScreen: the planet entry template '" +
                                        levelGUIPrefab + "' holds no PlanetGUI");
                return;
            }
            planetGUIPool.emplace_back(entry);
        }
        PlanetGUI* entry = planetGUIPool[i].Get();
        if (!entry) continue;
        entry->Initialise(list[i], static_cast<int>(i));
        entry->gameObject().SetActive(true);
    }
    // The lines are drawn between the entries where the layout puts them.
    if (scrollRectContentGroup) scrollRectContentGroup->Relayout();
    UpdateLevelPath();
}

void LevelSelectScreen::UpdateLevelPath() {
    std::vector<PlanetGUI*> active;
    for (const auto& entry : planetGUIPool)
        if (entry && entry->gameObject().activeSelf()) active.push_back(entry.Get());
    // Each line joins an active entry to the next, so four planets need three lines and a single
    // one needs none. Writing k + 1 on the left keeps an empty list from wrapping round, which
    // size() - 1 would do with an unsigned type.
    for (std::size_t k = 0; k + 1 < active.size(); ++k) {
        // Lines are pooled by their place in the path; a later call moves the existing ones and
        // creates only those still lacking.
        if (k == lineRendererList.size()) {
            engine::Transform* parent =
                planetPathContainer ? planetPathContainer.Get() : &transform();
            engine::GameObject* go = engine::Instantiate(lineRendererPrefab, parent);
            auto* line = go ? go->GetComponent<engine::LineGraphic>() : nullptr;
            if (!line) {
                engine::Debug::LogError("LevelSelectScreen: the line template '" +
                                        lineRendererPrefab + "' holds no line widget");
                return;
            }
            go->SetActive(true);
            lineRendererList.emplace_back(line);
        }
        if (engine::LineGraphic* line = lineRendererList[k].Get())
            DrawPath(*line, *active[k], *active[k + 1]);
    }
}

void LevelSelectScreen::DrawPath(engine::LineGraphic& line, const PlanetGUI& start,
                                 const PlanetGUI& end) {
    line.points.clear();
    engine::Vector2 screen = Cameras::CameraManager::ScreenSize();
    // Points are stored as fractions of the screen: x 270 on a width of 1080 becomes 0.25. A
    // screen side of zero gives 0 instead of a division by zero.
    auto fraction = [screen](engine::Vector2 p) {
        return engine::Vector2{screen.x != 0 ? p.x / screen.x : 0,
                               screen.y != 0 ? p.y / screen.y : 0};
    };
    // The two calls swap their arguments, so each end of the line is moved from its own planet
    // towards the other.
    line.points.push_back(fraction(GetLinePosition(start, end)));
    line.points.push_back(fraction(GetLinePosition(end, start)));
}

// Two planets at one point give no direction: the line starts at the planet itself.
engine::Vector2 LevelSelectScreen::GetLinePosition(const PlanetGUI& a, const PlanetGUI& b) {
    engine::Vector2 pa = GetPlanetScreenPosition(a);
    engine::Vector2 pb = GetPlanetScreenPosition(b);
    engine::Vector2 d{pb.x - pa.x, pb.y - pa.y};
    float length = std::sqrt(d.x * d.x + d.y * d.y);
    // Written as a negation so that a length that is not a number is caught along with zero; the
    // second test catches infinity.
    if (!(length > 0) || !std::isfinite(length)) return pa;
    // The start moves from the centre towards the other planet by half the button's width. For
    // planets at (100, 100) and (400, 500) the distance is 500; with a width of 80 the line starts
    // at (124, 132).
    float half = a.ButtonRect() ? a.ButtonRect()->rect().width / 2 : 0;
    return {pa.x + d.x / length * half, pa.y + d.y / length * half};
}

engine::Vector2 LevelSelectScreen::GetPlanetScreenPosition(const PlanetGUI& entry) {
    const engine::Transform* model = entry.Planet() ? &entry.Planet()->transform() : nullptr;
    // An entry without a planet model is placed by its button, and without a button by its own
    // transform.
    if (!model) model = entry.ButtonRect() ? entry.ButtonRect() : &entry.transform();
    engine::Vector3 world = model->position();
    auto* cameras = Cameras::CameraManager::Instance();
    if (engine::Camera* camera = cameras ? cameras->UICamera() : nullptr) {
        engine::Vector3 point = camera->WorldToScreenPoint(world);
        return {point.x, point.y};
    }
    return engine::RectTransformUtility::WorldToScreenPoint(world);
}

engine::Routine LevelSelectScreen::CR_ScrollToCurrentPlanet() {
    // Lets the frame in which the entries were filled finish before the list is centred.
    co_await engine::WaitForEndOfFrame{};
    GameManager* game = GameManager::Instance();
    int index = game ? game->GetCurrentPlanetIndex() : -1;
    if (planetGUIPool.empty()) co_return;
    // Any index ends up inside the pool: with five entries, -1 gives the first, 2 gives the third,
    // and 5 or more gives the last. The pool was checked for being empty above, so size() - 1
    // cannot wrap.
    std::size_t target = 0;
    if (index < 0) {
        if (engine::Application::isDevelopmentBuild())
            engine::Debug::LogError(
                "Trying to scroll to non-existent planet! Scrolling to first planet");
    } else if (static_cast<std::size_t>(index) < planetGUIPool.size()) {
        target = static_cast<std::size_t>(index);
    } else {
        if (engine::Application::isDevelopmentBuild())
            engine::Debug::LogWarning("Player has finished all levels - scrolling to last");
        target = planetGUIPool.size() - 1;
    }
    PlanetGUI* entry = planetGUIPool[target].Get();
    auto* rect = entry ? dynamic_cast<engine::RectTransform*>(&entry->transform()) : nullptr;
    if (scrollHelper && rect) scrollHelper->CentreOnItem(*rect);
}

void LevelSelectScreen::StartPromptRoutine() {
    // Stopping the earlier routine first keeps at most one prompt running, the one whose handle is
    // held.
    StopPromptRoutine();
    promptRoutine = StartRoutine(CR_PromptRoutine());
}

void LevelSelectScreen::StopPromptRoutine() {
    // The handle stays set after the routine has run to its end, so a later stop still detaches a
    // hand that is already looping.
    if (!promptRoutine) return;
    StopRoutine(*promptRoutine);
    promptRoutine.reset();
    DetachHand();
}

void LevelSelectScreen::DetachHand() {
    if (Tutorials::TutorialHand* hand = Hand()) hand->AttachToUI(this, nullptr, false);
}

engine::Routine LevelSelectScreen::CR_PromptRoutine() {
    DetachHand();
    // The prompt holds back while the player can unlock a next part. Without a manager the wait
    // ends at once.
    co_await engine::WaitUntil{[] {
        GameManager* game = GameManager::Instance();
        return !game || !game->Progression().PlayerCanUnlockNextPart();
    }};
    // The delay is worked out only after the wait, so tutorial progress made in the meantime
    // counts.
    co_await engine::WaitForSeconds{GetPromptDelay()};
    if (Tutorials::TutorialHand* hand = Hand()) {
        hand->AttachToUI(this, GetCurrentPlanetGUITransform(), false);
        hand->LoopAnimation();
    }
}

float LevelSelectScreen::GetPromptDelay() const {
    GameManager* game = GameManager::Instance();
    Data::UserData* record = game ? game->UserData() : nullptr;
    // Until the slicing tutorial is recorded the hand comes without delay, and the same holds when
    // there is no record; afterwards promptDelay applies.
    return record && record->HasTutorialProgress(Data::TutorialProgress::SliceGameplay)
               ? promptDelay
               : 0.0f;
}

void LevelSelectScreen::FormatOverlays() {
    // Runs on each load and refocus, which makes the hand the last sibling again if others were
    // added after it.
    if (Tutorials::TutorialHand* hand = Hand()) hand->transform().SetAsLastSibling();
}

engine::Transform* LevelSelectScreen::GetCurrentPlanetGUITransform() const {
    // The first entry marked as current wins; null means that no entry is.
    for (const auto& entry : planetGUIPool)
        if (entry && entry->IsCurrentPlanet()) return entry->ButtonRect();
    return nullptr;
}

}  // namespace Orvo::UI
