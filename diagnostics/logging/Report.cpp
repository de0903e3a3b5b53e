#include "diagnostics/logging/Report.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace Brightforge::Debugger::Components {
namespace {

std::size_t Characters(const std::string& text) {
    return std::count_if(text.begin(), text.end(),
                         [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

}  // namespace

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

std::string ReportCardText(const Report& report) {
    std::size_t longest = 0;
    for (const auto& row : report.Info)
        longest = std::max(longest, Characters(row.Title()));
    std::string text = "<color=#C0C0C0>" + report.Title + "</color>\n";
    for (const auto& row : report.Info) {
        text += row.Title();
        text.append(longest + 4 - Characters(row.Title()), ' ');
        text += row.Content();
        text += '\n';
    }
    return text;
}

}  // namespace Brightforge::Debugger::Components
