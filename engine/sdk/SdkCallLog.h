#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::sdk {

// What a stand-in SDK was asked, with its arguments as text, in call order. Secret
// arguments (keys, ad-unit ids) are kept as `kHidden`.
struct SdkCall {
    std::string name;
    std::vector<std::string> args;
    int frame = 0;
};

// "true" or "false".
inline std::string ArgText(bool value) {
    return value ? "true" : "false";
}

class SdkCallLog {
public:
    static constexpr std::string_view kHidden = "•••";

    void Record(std::string name, std::vector<std::string> args = {});
    const std::vector<SdkCall>& Calls() const { return calls_; }
    int Count(std::string_view name) const;
    // The latest call of `name`; null when there was none.
    const SdkCall* Last(std::string_view name) const;
    // The call names in order (a compact view for comparing sequences).
    std::vector<std::string> Names() const;
    void Clear() { calls_.clear(); }

private:
    std::vector<SdkCall> calls_;
};

}  // namespace engine::sdk
