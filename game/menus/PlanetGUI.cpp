/*
 * Fills one planet entry and keeps its button in step with the game's progress and the screen's
 * focus. PlanetGUI::Initialise is the entry point: it builds the lasting parts once, then passes
 * the planet's data on to the pip ring, the details and the model at each call. Between those
 * calls, events of the level-select screen switch the button off and on. The state of a planet is
 * asked of GameManager each time and not stored here, so an entry shows new progress only after
 * another Initialise or, for the button alone, a show or refocus event.
 */
#include "game/menus/PlanetGUI.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "game/content/ContentManager.h"
#include "game/content/PlanetLibrary.h"
#include "game/flow/GameManager.h"
#include "game/menus/UIManager.h"

namespace Orvo::UI {

using Game::GameManager;

// ---------------------------------------------------------------- PlanetDetails

void PlanetDetails::Initialise(const Libraries::PlanetData& planetData) {
    GameManager* game = GameManager::Instance();
    bool current = game && game->IsPlanetCurrent(&planetData);
    // Current wins over complete, so the two flags are never both true; when neither is, the
    // planet is treated as locked.
    bool complete = !current && game && game->IsPlanetComplete(&planetData);
    if (engine::CanvasGroup* group = canvasGroup.Get())
        group->SetAlpha(current ? 1.0f : disabledAlpha);
    if (engine::Image* image = progressImage.Get()) {
        if (current) image->gameObject().SetActive(false);
        if (complete) image->gameObject().SetActive(true);
        image->sprite = current ? std::string() : complete ? completeLevelImage : lockedLevelImage;
    }
    if (engine::Text* text = levelDetails.Get()) {
        // A locked planet's name is still written, but its text object stays hidden.
        text->gameObject().SetActive(current || complete);
        text->SetText(engine::Format(Level_Details_Format, planetData.Name()));
    }
    ShowModifiers(planetData);
}

// Reuses the icons made by earlier calls. All are hidden first, then one is shown per modifier:
// with three pooled icons and one modifier, the first comes back and the other two stay hidden.
void PlanetDetails::ShowModifiers(const Libraries::PlanetData& planetData) {
    for (const auto& icon : planetModifiers)
        if (icon) icon->gameObject().SetActive(false);
    auto* content = Game::ContentManager::Instance();
    Libraries::PlanetLibrary* library = content ? content->PlanetLibrary() : nullptr;
    engine::Transform* parent =
        levelModifierLayout ? &levelModifierLayout->transform() : &transform();
    std::size_t k = 0;
    for (Libraries::LevelModifiers modifier : planetData.GetModifiers()) {
        // Since k grows by one per modifier, it can reach the pool's size but never pass it; a new
        // icon is made just at that point.
        if (k == planetModifiers.size()) {
            engine::GameObject* go = engine::Instantiate(levelModifierPrefab, parent);
            engine::Image* icon = go ? go->GetComponent<engine::Image>() : nullptr;
            if (!icon) return;
            planetModifiers.emplace_back(icon);
        }
        engine::Image* icon = planetModifiers[k++].Get();
        if (!icon) continue;
        icon->sprite = library ? library->GetLevelModifierSprite(modifier) : std::string();
        icon->gameObject().SetActive(true);
    }
}

std::vector<engine::Image*> PlanetDetails::ModifierIcons() const {
    std::vector<engine::Image*> active;
    // Pooled icons left over from a longer modifier list are inactive and are skipped here.
    for (const auto& icon : planetModifiers)
        if (icon && icon->gameObject().activeSelf()) active.push_back(icon.Get());
    return active;
}

// ---------------------------------------------------------------- PlanetGUI

void PlanetGUI::OnEnable() {
    // Without a UI manager or level-select screen nothing is subscribed, and the button keeps the
    // state Initialise gave it.
    UIManager* ui = UIManager::Instance();
    UIView* screen = ui ? ui->LevelSelectScreen() : nullptr;
    if (!screen) return;
    auto off = [this] { DisableInteractivity(); };
    auto on = [this] { EnableInteractivity(); };
    screenEvents.push_back(screen->OnHiding.Subscribe(off));
    screenEvents.push_back(screen->OnDefocus.Subscribe(off));
    screenEvents.push_back(screen->OnShow.Subscribe(on));
    screenEvents.push_back(screen->OnRefocus.Subscribe(on));
}

void PlanetGUI::OnDisable() {
    // The handlers capture this entry, so their subscriptions must not outlast its enabled time;
    // clearing them also keeps the next OnEnable from doubling them.
    screenEvents.clear();
}

void PlanetGUI::Initialise(Libraries::PlanetData* planet, int index) {
    // Must be set before the button is refreshed, because IsCurrentPlanet reads it.
    planetData = planet;
    if (engine::Button* planetButton = button.Get()) {
        planetButton->SetInteractable(IsCurrentPlanet());
        planetButton->SetEnabled(true);
    }
    // Guards the work that must not be repeated, as a second pass would instantiate another model.
    // A null planet leaves the flag unset, so a later call with a planet still does the setup.
    // After that, the model, tint and pips belong to the first planet, and later calls need to
    // pass the same one.
    if (!initialised && planetData) {
        OffsetPosition(index);
        CreatePlanet();
        if (auto* pips = ProgressPipController.Get()) pips->Initialise(planetData);
        for (const auto& graphic : planetGraphics)
            if (graphic) graphic->SetColor(planetData->GUIColour());
        initialised = true;
    }
    if (auto* pips = ProgressPipController.Get()) pips->UpdateGUI();
    if (!planetData) return;
    if (PlanetDetails* details = levelDetails.Get()) details->Initialise(*planetData);
    // On the first call this already reaches the model CreatePlanet has just stored. The parameter
    // hides the member of the same name, hence `this->`.
    if (Behaviours::Planet* model = this->planet.Get()) model->Initialise(*planetData);
}

// Alternates the entries left and right for a zigzag path: with an offset of 64, indices 0, 1 and
// 2 get x = 64, -64 and 64.
void PlanetGUI::OffsetPosition(int index) {
    if (engine::RectTransform* rect = buttonRect.Get())
        rect->SetLocalPosition({index % 2 == 0 ? initialOffset : -initialOffset, 0, 0});
}

// Needs a non-null planetData, which Initialise checks first. Parenting the model to the button's
// rect makes it follow the sideways offset.
void PlanetGUI::CreatePlanet() {
    engine::Transform* parent = buttonRect ? buttonRect.Get() : &transform();
    engine::GameObject* model = engine::Instantiate(planetData->PlanetTemplate(), parent);
    if (!model) return;
    planet = model->GetComponent<Behaviours::Planet>();
    model->transform().SetLocalScale({uIScale, uIScale, uIScale});
}

bool PlanetGUI::IsCurrentPlanet() const {
    GameManager* game = GameManager::Instance();
    return game && game->IsPlanetCurrent(planetData);
}

void PlanetGUI::OnLevelSelect() {
    if (GameManager* game = GameManager::Instance()) game->OnLevelSelect();
}

// Asks again whether the planet is current instead of simply switching the button on, so other
// planets' buttons stay inert when the screen returns.
void PlanetGUI::EnableInteractivity() {
    if (engine::Button* planetButton = button.Get())
        planetButton->SetInteractable(IsCurrentPlanet());
}

void PlanetGUI::DisableInteractivity() {
    if (engine::Button* planetButton = button.Get()) planetButton->SetInteractable(false);
}

}  // namespace Orvo::UI
