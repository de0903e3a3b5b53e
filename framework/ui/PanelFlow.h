#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"

// Shows one panel of a fixed set at a time (showing and hiding mean activating and
// deactivating the panel's object) and keeps the panels left by GoToPanel, so the user can
// step back as in a multi-page dialog. OnPanelChanged follows every change of the current
// panel. The current panel and the history change only through the five operations.
class PanelFlow : public engine::Behaviour {
public:
    using PanelChangedDelegate = std::function<void()>;

    std::vector<engine::Ref<engine::CanvasGroup>> panels;  // forward order
    engine::Ref<engine::CanvasGroup> openAtStart;          // may be empty: then Start does nothing
    engine::Event<> OnPanelChanged;

    engine::CanvasGroup* CurrentPanel() const { return currentPanel.Get(); }
    // 0 without a current panel; otherwise its position in `panels`, -1 when not among them.
    int CurrentPanelIndex() const;
    const std::vector<engine::Ref<engine::CanvasGroup>>& PanelHistory() const {
        return panelHistory;
    }

    // Hides every panel from the second one on, then goes to openAtStart (when set).
    void Start() override;
    // Shows `panel`; the current panel, even `panel` itself, is hidden and appended to the
    // history.
    virtual void GoToPanel(engine::CanvasGroup* panel);
    // Returns to a panel of the history, dropping its first occurrence and all after it;
    // nothing when it is not in the history.
    virtual void GoBackToPanel(engine::CanvasGroup* panel);
    // The panel after the current one in `panels`; nothing on the last one or when the
    // current panel is not among them.
    virtual void GoToNextPanel();
    // Returns to the last panel of the history and removes it from there.
    virtual void GoToPreviousPanel();
    // Returns to the first panel of the history with the history cleared; with an empty
    // history, goes to openAtStart.
    virtual void ResetToFirstPanel();

    void OnDestroy() override { OnPanelChanged.Clear(); }

private:
    // Hides the current panel, shows `panel` as current and raises OnPanelChanged.
    void SwitchTo(engine::CanvasGroup* panel);
    static void SetShown(engine::CanvasGroup* panel, bool shown);

    engine::Ref<engine::CanvasGroup> currentPanel;
    std::vector<engine::Ref<engine::CanvasGroup>> panelHistory;  // oldest first
};
