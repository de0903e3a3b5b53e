#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "diagnostics/devtools/Report.h"
#include "diagnostics/devtools/ReportCard.h"
#include "diagnostics/devtools/SystemInfoReports.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/LayoutGroup.h"

namespace Brightforge::Debugger::Components {

// The developer panel's system information page: one card per report, made from the card
// template under the report container. Every enable runs the reports.
class SystemInfoPage : public engine::Behaviour {
public:
    explicit SystemInfoPage(
        SystemInfoReports::Sources sources = SystemInfoReports::MachineSources())
        : reports_(std::move(sources)) {}

    // Set in the scene: the layout the cards go under, and the registered template of a card
    // (an object with a ReportCard).
    engine::Ref<engine::LayoutGroup> reportContainer;
    std::string reportCardTemplate;

    // Builds the reports on the first run, then fills each report's card, making the cards
    // that do not exist yet (a destroyed card is made anew). The reports are built even when
    // the cards cannot be made (no container, unknown template: logged).
    void RunReports();

    // Empty until the first run.
    const std::vector<Report>& Reports() const { return reports_.Reports(); }
    const std::map<std::string, engine::Ref<ReportCard>>& ReportCards() const { return cards_; }

    static std::string GetBytesReadable(std::int64_t bytes, std::string_view format) {
        return SystemInfoReports::GetBytesReadable(bytes, format);
    }

    void OnEnable() override { RunReports(); }

private:
    bool CanMakeCards() const;
    ReportCard* CardFor(const std::string& title);

    SystemInfoReports reports_;
    std::map<std::string, engine::Ref<ReportCard>> cards_;
};

}  // namespace Brightforge::Debugger::Components
