#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"

// Records the engine log messages raised on this thread while it lives.
class LogCapture {
public:
    LogCapture()
        : subscription_(engine::Debug::messageReceived.Subscribe(
              [this](const std::string& text, const std::string&, engine::LogType type) {
                  if (type == engine::LogType::Warning)
                      warnings.push_back(text);
                  else
                      others.push_back(text);
              })) {}

    std::vector<std::string> warnings;
    std::vector<std::string> others;

private:
    engine::Subscription subscription_;
};
