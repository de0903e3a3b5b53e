#include "diagnostics/logging/OutputTemplate.h"

namespace Brightforge::Logging {
namespace {

std::string_view LevelText(LogLevel level, std::string_view format) {
    return format == "u3" ? LevelShortName(level) : LevelName(level);
}

// Writes the event field named by `token`; false when the name is no field.
bool RenderField(const LogEvent& event, const PropertyToken& token, std::string& out) {
    const std::string& name = token.name;
    if (name == "Timestamp")
        FormatTimestamp(event.timestamp,
                        token.format.empty() ? kRoundTripTimestampFormat : token.format, out);
    else if (name == "Level")
        out += LevelText(event.level, token.format);
    else if (name == "Message")
        event.RenderMessage(ValueFormat::Parse(token.format), out);
    else if (name == "NewLine")
        out += kNewLine;
    else if (name == "Exception") {
        if (event.exception) {
            out += *event.exception;
            out += kNewLine;
        }
    } else if (const LogValue* value = event.FindProperty(name))
        RenderValue(*value, ValueFormat::Parse(token.format), out);
    else
        return false;
    return true;
}

}  // namespace

OutputTemplate::OutputTemplate(std::string_view text) : template_(MessageTemplate::Parse(text)) {}

void OutputTemplate::Render(const LogEvent& event, std::string& out) const {
    std::string field;
    for (const auto& t : template_.Tokens()) {
        if (auto* text = std::get_if<TextToken>(&t)) {
            out += text->text;
            continue;
        }
        const auto& token = std::get<PropertyToken>(t);
        if (token.width == 0) {
            if (!RenderField(event, token, out)) out += token.rawText;
            continue;
        }
        field.clear();
        if (RenderField(event, token, field))
            token.Align(field, out);
        else
            out += token.rawText;
    }
}

std::string OutputTemplate::Render(const LogEvent& event) const {
    std::string out;
    Render(event, out);
    return out;
}

}  // namespace Brightforge::Logging
