#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "framework/ui/UIScreen.h"
#include "game/menus/UI3DController.h"

namespace Orvo::UI {

// The screen of a build in progress: its back button abandons the build (the order stays
// active), and while it is shown the interface camera of its layer draws 3D objects.
class BuildScreen : public UIScreen<>, public Utils::IUI3DController {
public:
    void Awake() override;
    // Opens, shows the back button, and fades the full-screen fade back in once open.
    void Load(bool openOnTop) override;
    void HideBackButton();
    void OnBackButtonPressed();

    int UI3DLayer() const override { return uI3DLayer; }
    void Enable3DUI() override;
    void Disable3DUI() override;

    engine::Ref<engine::GameObject> backButtonGO;
    int uI3DLayer = 5;

private:
    std::vector<engine::Subscription> subscriptions;
    engine::Subscription fadeInOnShow;
};

}  // namespace Orvo::UI
