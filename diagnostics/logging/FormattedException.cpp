#include "diagnostics/logging/FormattedException.h"

#include <sstream>

#include "diagnostics/logging/LogPipeline.h"
#include "diagnostics/logging/TextSinks.h"

namespace Brightforge::Logging {
namespace {

std::string Trim(const std::string& text) {
    constexpr const char* kBlanks = " \t\r\n\f\v";
    auto first = text.find_first_not_of(kBlanks);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

FormattedException::FormattedException(std::string messageTemplate,
                                       std::vector<LogValue> propertyValues)
    : FormattedException(nullptr, std::move(messageTemplate), std::move(propertyValues)) {}

FormattedException::FormattedException(std::exception_ptr innerException,
                                       std::string messageTemplate,
                                       std::vector<LogValue> propertyValues)
    : ApplicationError(Render(messageTemplate, propertyValues), std::move(innerException)),
      messageTemplate_(std::move(messageTemplate)),
      propertyValues_(std::move(propertyValues)) {}

std::string FormattedException::Render(std::string_view messageTemplate,
                                       const std::vector<LogValue>& propertyValues) {
    std::ostringstream text;
    LogPipeline::Builder()
        .WriteTo(std::make_unique<TextWriterSink>(text, "{Message}"))
        .Build()
        ->Write(LogLevel::Error, messageTemplate, propertyValues);
    return Trim(text.str());
}

}  // namespace Brightforge::Logging
