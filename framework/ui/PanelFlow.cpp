#include "framework/ui/PanelFlow.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

using engine::CanvasGroup;

namespace {

auto Matches(const CanvasGroup* panel) {
    return [panel](const engine::Ref<CanvasGroup>& entry) { return entry.Get() == panel; };
}

}  // namespace

int PanelFlow::CurrentPanelIndex() const {
    CanvasGroup* current = currentPanel.Get();
    if (!current) return 0;
    auto it = std::find_if(panels.begin(), panels.end(), Matches(current));
    return it == panels.end() ? -1 : static_cast<int>(it - panels.begin());
}

void PanelFlow::Start() {
    if (!openAtStart) return;
    for (std::size_t i = 1; i < panels.size(); ++i)
        SetShown(panels[i].Get(), false);
    GoToPanel(openAtStart.Get());
}

void PanelFlow::GoToPanel(CanvasGroup* panel) {
    if (!panel) {
        engine::Debug::LogError("PanelFlow '" + name() +
                                "': GoToPanel was given no panel; assign the panel in the scene");
        return;
    }
    if (currentPanel) panelHistory.push_back(currentPanel);
    SwitchTo(panel);
}

void PanelFlow::GoBackToPanel(CanvasGroup* panel) {
    if (!panel) return;
    auto it = std::find_if(panelHistory.begin(), panelHistory.end(), Matches(panel));
    if (it == panelHistory.end()) return;
    panelHistory.erase(it, panelHistory.end());
    SwitchTo(panel);
}

void PanelFlow::GoToNextPanel() {
    auto it = std::find_if(panels.begin(), panels.end(), Matches(currentPanel.Get()));
    if (!currentPanel || it == panels.end() || it + 1 == panels.end()) return;
    GoToPanel((it + 1)->Get());
}

void PanelFlow::GoToPreviousPanel() {
    if (panelHistory.empty()) return;
    engine::Ref<CanvasGroup> last = panelHistory.back();
    panelHistory.pop_back();
    SwitchTo(last.Get());
}

void PanelFlow::ResetToFirstPanel() {
    if (!panelHistory.empty()) {
        engine::Ref<CanvasGroup> first = panelHistory.front();
        panelHistory.clear();
        SetShown(currentPanel.Get(), false);
        currentPanel = nullptr;
        GoToPanel(first.Get());
    } else if (openAtStart) {
        GoToPanel(openAtStart.Get());
    }
}

void PanelFlow::SwitchTo(CanvasGroup* panel) {
    SetShown(currentPanel.Get(), false);
    SetShown(panel, true);
    currentPanel = panel;
    OnPanelChanged.Raise();
}

void PanelFlow::SetShown(CanvasGroup* panel, bool shown) {
    if (panel) panel->gameObject().SetActive(shown);
}
