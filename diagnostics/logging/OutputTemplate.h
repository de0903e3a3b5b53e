#pragma once

#include <string>
#include <string_view>

#include "diagnostics/logging/LogEvent.h"
#include "diagnostics/logging/MessageTemplate.h"

namespace Brightforge::Logging {

// The line separator written for {NewLine}: the platform's, "\n" here.
inline constexpr std::string_view kNewLine = "\n";

// Line layout of a text sink, a message template over the event's fields:
//   {Timestamp[:format]}  the local time (Timestamp.h formats; default round-trip ISO 8601)
//   {Level}               the level name; ":u3" gives the three-letter upper-case form
//   {Message[:l|j|lj]}    the rendered message; "l" unquotes strings, "j" writes JSON
//   {NewLine}             the line separator
//   {Exception}           the exception text and a line separator, or nothing
// Any other name is looked up among the event's properties; alignment applies to every
// field. Unknown names and malformed placeholders are written as they stand.
class OutputTemplate {
public:
    explicit OutputTemplate(std::string_view text);

    void Render(const LogEvent& event, std::string& out) const;
    std::string Render(const LogEvent& event) const;
    const std::string& Text() const { return template_.Text(); }

private:
    MessageTemplate template_;
};

}  // namespace Brightforge::Logging
