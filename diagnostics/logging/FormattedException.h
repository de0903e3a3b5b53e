#pragma once

#include <exception>
#include <string>
#include <vector>

#include "diagnostics/logging/Exceptions.h"
#include "diagnostics/logging/LogValue.h"

namespace Brightforge::Logging {

// An application failure whose message is rendered from a message template and its values
// (strings quoted, as the "{Message}" line field writes them), trimmed of surrounding white
// space. The structured logger writes the template itself in the exception chain.
class FormattedException : public ApplicationError {
public:
    FormattedException(std::string messageTemplate, std::vector<LogValue> propertyValues);
    FormattedException(std::exception_ptr innerException, std::string messageTemplate,
                       std::vector<LogValue> propertyValues);

    const std::string& MessageTemplate() const { return messageTemplate_; }
    const std::vector<LogValue>& PropertyValues() const { return propertyValues_; }

    static std::string Render(std::string_view messageTemplate,
                              const std::vector<LogValue>& propertyValues);

private:
    std::string messageTemplate_;
    std::vector<LogValue> propertyValues_;
};

}  // namespace Brightforge::Logging
