#pragma once

#include <string_view>

#include "diagnostics/logging/TypeCatalogue.h"

namespace Brightforge::Logging {

// Module name under which this library's types join the type catalogue.
inline constexpr std::string_view kLoggingModule = "diagnostics_logging";

// Marks a catalogued class (implementing LogSink, default constructible) that every
// structured logger creates and adds as a sink.
class LogSinkAttribute : public Attribute {};

// Marks a catalogued class (implementing LogEnricher, default constructible) that every
// structured logger creates and adds as an enricher.
class LogEnricherAttribute : public Attribute {};

}  // namespace Brightforge::Logging
