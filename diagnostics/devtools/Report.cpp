/*
 * Builds report rows and turns reports into JSON whose keys keep their written order. Converting a
 * report converts its rows in turn, and each row asks its provider for the value then.
 */
#include "diagnostics/devtools/Report.h"

#include <nlohmann/json.hpp>

namespace Brightforge::Debugger::Components {

// Fixed text becomes a provider too, so Content() needs no second case.
Report::ReportInfo::ReportInfo(std::string title, std::string content)
    : title_(std::move(title)), provider_([content = std::move(content)] { return content; }) {}

Report::ReportInfo::ReportInfo(std::string title, Provider provider)
    : title_(std::move(title)), provider_(std::move(provider)) {}

void to_json(nlohmann::ordered_json& json, const Report::ReportInfo& info) {
    json = nlohmann::ordered_json{{"Title", info.Title()}, {"Content", info.Content()}};
}

void to_json(nlohmann::ordered_json& json, const Report& report) {
    json = nlohmann::ordered_json{{"Title", report.Title}, {"Info", report.Info}};
}

}  // namespace Brightforge::Debugger::Components
