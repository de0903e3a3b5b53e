#include "framework/utils/TextUtils.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "framework/utils/EnumerableExtensions.h"

namespace Brightforge::Utils {
namespace {

// Lowercase letters as the \p{Ll} class sees them, for ASCII text (names of types and screens).
bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}

// One pass of "(A)(B)" -> "$1 $2" over the text, scanning left to right without overlap:
// `pattern` tells how many characters a match at position i spans (0: no match).
template <typename Pattern>
std::string InsertBlanks(const std::string& s, size_t firstGroup, Pattern matchLength) {
    std::string out;
    size_t i = 0;
    while (i < s.size()) {
        size_t length = matchLength(s, i);
        if (length == 0) {
            out += s[i++];
            continue;
        }
        out.append(s, i, firstGroup);
        out += ' ';
        out.append(s, i + firstGroup, length - firstGroup);
        i += length;
    }
    return out;
}

void CollectTagged(engine::Transform& t, const std::vector<std::string>& tags,
                   std::vector<engine::Transform*>& out) {
    if (std::find(tags.begin(), tags.end(), t.gameObject().tag) != tags.end()) out.push_back(&t);
    for (engine::Transform* child : t.children())
        CollectTagged(*child, tags, out);
}

}  // namespace

std::string StringExtensions::SplitCamelCase(const std::string& str) {
    // (\P{Ll})(\P{Ll}\p{Ll}), then (\p{Ll})(\P{Ll}).
    std::string first = InsertBlanks(str, 1, [](const std::string& s, size_t i) -> size_t {
        return i + 2 < s.size() && !IsLower(s[i]) && !IsLower(s[i + 1]) && IsLower(s[i + 2]) ? 3
                                                                                             : 0;
    });
    return InsertBlanks(first, 1, [](const std::string& s, size_t i) -> size_t {
        return i + 1 < s.size() && IsLower(s[i]) && !IsLower(s[i + 1]) ? 2 : 0;
    });
}

double UnixTime::GetUnixTime() {
    return ToUnixTime(engine::DateTime::UtcNow());
}

double UnixTime::ToUnixTime(const engine::DateTime& date) {
    return static_cast<double>(date.Ticks() - engine::DateTime::UnixEpoch.Ticks()) /
           static_cast<double>(engine::TimeSpan::TicksPerSecond);
}

engine::DateTime UnixTime::ToDateTime(double unixTimeStamp) {
    return engine::DateTime::UnixEpoch.Add(engine::TimeSpan::FromSeconds(unixTimeStamp))
        .ToLocalTime();
}

std::vector<engine::Transform*> TransformExtensions::FindChildrenByTag(
    engine::Transform* trans, bool includeSelf, const std::vector<std::string>& tags) {
    std::vector<engine::Transform*> out;
    if (!trans || !engine::Ref<engine::Transform>(trans)) return out;
    if (includeSelf) {
        CollectTagged(*trans, tags, out);
    } else {
        for (engine::Transform* child : trans->children())
            CollectTagged(*child, tags, out);
    }
    return out;
}

void TransformExtensions::DestroyChildren(engine::Transform& transform) {
    for (engine::Transform* child : transform.children())
        engine::Destroy(&child->gameObject());
}

engine::RandomGenerator& ListExtensions::Generator() {
    static engine::RandomGenerator generator(
        static_cast<std::uint64_t>(engine::DateTime::UtcNow().Ticks()));
    return generator;
}

}  // namespace Brightforge::Utils
