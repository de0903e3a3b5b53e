#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Brightforge::Debugger::Components {

// One titled report of label and value rows, shown as a card on the system information
// page and serialised into the debug report as {"Title": ..., "Info": [...]}.
class Report {
public:
    // A row: its label and a value read through a provider on every read. Serialised as
    // {"Title": ..., "Content": <the value at that moment>}.
    class ReportInfo {
    public:
        using Provider = std::function<std::string()>;

        ReportInfo(std::string title, std::string content);
        ReportInfo(std::string title, Provider provider);

        const std::string& Title() const { return title_; }
        std::string Content() const { return provider_(); }

    private:
        std::string title_;
        Provider provider_;
    };

    Report(std::string title, std::vector<ReportInfo> info)
        : Title(std::move(title)), Info(std::move(info)) {}

    std::string Title;
    std::vector<ReportInfo> Info;
};

void to_json(nlohmann::ordered_json& json, const Report::ReportInfo& info);
void to_json(nlohmann::ordered_json& json, const Report& report);

}  // namespace Brightforge::Debugger::Components
