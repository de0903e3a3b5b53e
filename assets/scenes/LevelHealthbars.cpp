/*
 * Prepares a level's health bars in two parts: a template that builds one bar, and a canvas whose
 * spawner is given that template's name, the canvas to use and the controller of the level.
 */
#include <string>

#include "assets/scenes/LevelScene.h"
#include "assets/scenes/MenuWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/slice/damage/Healthbars.h"
#include "game/slice/level/SliceGameController.h"
#include "game/slice/level/UITransformFollower.h"

namespace Scenes {
namespace {

using engine::GameObject;

// A small bar that follows its target's marker on screen.
void BuildTargetHealthbar(GameObject& root) {
    Widgets::Rect(root).SetSizeDelta({160, 20});
    auto& bar = root.AddComponent<Orvo::Game::DamageableHealthbar>();
    bar.progressBar = &Widgets::ProgressBar(root);
    // The follower sits on the bar's root, so the progress bar beneath moves along with it.
    bar.uiTransformFollower = &root.AddComponent<Orvo::Game::UITransformFollower>();
}

}  // namespace

void BuildTargetHealthbars(Orvo::Game::Saber::SliceGameController& controller) {
    // Lets this function run for one level after another while registering the template just once.
    // The root is created with a RectTransform because BuildTargetHealthbar sets its size straight
    // away.
    if (!engine::Templates::IsRegistered(kTargetHealthbar))
        engine::Templates::RegisterWith<engine::RectTransform>(std::string(kTargetHealthbar),
                                                               BuildTargetHealthbar);
    GameObject& canvasObject = GameObject::CreateWith<engine::RectTransform>("HealthbarCanvas");
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    auto& spawner = canvasObject.AddComponent<Orvo::Game::DamageableHealthbarSpawner>();
    spawner.healthbarTemplate = kTargetHealthbar;
    spawner.canvas = &canvas;
    spawner.levelController = &controller;
}

}  // namespace Scenes
