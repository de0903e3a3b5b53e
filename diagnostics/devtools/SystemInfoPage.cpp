/*
 * Turns the built reports into cards: the container and template are checked, then each report's
 * card is looked up by title and filled. A title with no live card gets one instantiated from the
 * template. The title-keyed map outlives a run, so a later run refills the same cards instead of
 * adding duplicates.
 */
#include "diagnostics/devtools/SystemInfoPage.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace Brightforge::Debugger::Components {

void SystemInfoPage::RunReports() {
    reports_.BuildReports();
    if (!CanMakeCards()) return;
    for (const Report& report : reports_.Reports()) {
        ReportCard* card = CardFor(report.Title);
        // One template serves the whole run, so a failure here would repeat for the remaining
        // reports.
        if (!card) return;
        card->Run(report);
    }
}

bool SystemInfoPage::CanMakeCards() const {
    std::string page = "SystemInfoPage '" + gameObject().name + "': ";
    if (!reportContainer) {
        engine::Debug::LogError(page +
                                "reportContainer is not set, so no report cards are shown; set it "
                                "to the page's layout container");
        return false;
    }
    if (!engine::Templates::IsRegistered(reportCardTemplate)) {
        engine::Debug::LogError(page + "the card template '" + reportCardTemplate +
                                "' is not registered; register it or fix reportCardTemplate");
        return false;
    }
    return true;
}

ReportCard* SystemInfoPage::CardFor(const std::string& title) {
    // A new title inserts an empty reference, which takes the same path as one whose card was
    // destroyed.
    engine::Ref<ReportCard>& stored = cards_[title];
    if (stored) return stored.Get();
    engine::GameObject* made =
        engine::Instantiate(reportCardTemplate, &reportContainer->transform());
    if (!made) return nullptr;
    auto* card = made->GetComponent<ReportCard>();
    if (!card) {
        engine::Debug::LogError("SystemInfoPage '" + gameObject().name + "': the card template '" +
                                reportCardTemplate + "' has no ReportCard on its root");
        engine::Destroy(made);
        // Removes the empty entry inserted above. `stored` refers into that entry and must not be
        // used after this.
        cards_.erase(title);
        return nullptr;
    }
    stored = card;
    return card;
}

}  // namespace Brightforge::Debugger::Components
