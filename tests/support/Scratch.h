/*
 * Both helpers work through their lifetime. A ScratchFolder creates a randomly named folder when
 * constructed and removes it with its contents when destroyed. A LogRecorder collects messages
 * from its construction on, so it has to exist before the code whose log is checked.
 */
#pragma once

// Test helpers: a temporary folder removed at the end of the test, and a recorder of the
// engine log.

#include <filesystem>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace testsupport {

class ScratchFolder {
public:
    ScratchFolder() {
        std::random_device random;
        path_ = std::filesystem::temp_directory_path() /
                ("bf-test-" + std::to_string(random()) + "-" + std::to_string(random()));
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        // The error_code overload reports failure without throwing, which matters in a destructor;
        // a folder that can't be removed is left behind.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would delete the folder while the other object still uses it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Joins the path only; nothing is created on disk.
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

class LogRecorder {
public:
    struct Message {
        engine::LogType type;
        std::string text;
    };

    LogRecorder()
        : subscription_(engine::Debug::messageReceived.Subscribe(
              [this](const std::string& text, const std::string&, engine::LogType type) {
                  // The callback holds this, so the recorder must stay at the address where it was
                  // constructed.
                  messages_.push_back({type, text});
              })) {}

    const std::vector<Message>& messages() const { return messages_; }
    // Returns copies, which outlive a later clear().
    std::vector<std::string> errors() const {
        std::vector<std::string> texts;
        for (const auto& m : messages_)
            if (m.type == engine::LogType::Error) texts.push_back(m.text);
        return texts;
    }
    bool anyContains(const std::string& part) const {
        for (const auto& m : messages_)
            if (m.text.find(part) != std::string::npos) return true;
        return false;
    }
    void clear() { messages_.clear(); }

private:
    std::vector<Message> messages_;
    // Declared after messages_, so it is created once the list exists and destroyed before it.
    engine::Subscription subscription_;
};

}  // namespace testsupport
