/*
 * Shows a report on a card: Run names the object after the report, finds a text component and
 * fills it with the string that ReportCardText lays out in two columns.
 */
#include "diagnostics/devtools/ReportCard.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Brightforge::Debugger::Components {
namespace {

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx), so a two-byte letter counts
// once.
std::size_t Characters(const std::string& text) {
    return std::count_if(text.begin(), text.end(),
                         [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

}  // namespace

ReportCard& ReportCard::Run(const Report& report) {
    gameObject().name = report.Title;
    // The text set on the card wins; otherwise one on the same object is used.
    engine::Text* text = reportText ? reportText.Get() : GetComponent<engine::Text>();
    if (text)
        text->SetText(ReportCardText(report));
    else
        engine::Debug::LogError("ReportCard '" + report.Title +
                                "': no text to fill; set reportText in the card template or add "
                                "a Text to the card's object");
    return *this;
}

std::string ReportCardText(const Report& report) {
    std::size_t longest = 0;
    for (const auto& row : report.Info)
        longest = std::max(longest, Characters(row.Title()));
    std::string text = "<color=#C0C0C0>" + report.Title + "</color>\n";
    for (const auto& row : report.Info) {
        text += row.Title();
        // Pads to the longest title plus 4: with a longest of 6, a title of 2 gets 8 spaces.
        text.append(longest + 4 - Characters(row.Title()), ' ');
        text += row.Content();
        text += '\n';
    }
    return text;
}

}  // namespace Brightforge::Debugger::Components
