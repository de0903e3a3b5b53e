#include "framework/utils/TextUtils.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Utf8.h"
#include "framework/utils/EnumerableExtensions.h"

namespace Brightforge::Utils {
namespace {

// Lowercase letters (\p{Ll}) of the scripts names are written in: ASCII, Latin-1, Latin
// Extended-A, Greek and Cyrillic. Other code points count as not lowercase.
bool IsLower(char32_t c) {
    if (c < 0x80) return c >= 'a' && c <= 'z';
    if (c < 0x100) return c == 0xB5 || (c >= 0xDF && c != 0xF7);
    if (c < 0x180) {
        if (c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F) return true;
        if (c == 0x130 || c == 0x178) return false;
        bool oddIsLower = c < 0x139 || (c > 0x149 && c < 0x179);
        return (c % 2 == 1) == oddIsLower;
    }
    if (c >= 0x3AC && c <= 0x3CE) return true;                      // Greek
    if (c >= 0x430 && c <= 0x45F) return true;                      // Cyrillic
    if (c >= 0x460 && c <= 0x4FF) return c % 2 == 1 && c != 0x4C0;  // Cyrillic pairs
    return false;
}

// A character of the text: where its bytes are and whether it is a lowercase letter. A
// malformed byte is a character of its own.
struct Char {
    std::size_t at, size;
    bool lower;
};

std::vector<Char> Chars(const std::string& s) {
    std::vector<Char> chars;
    for (std::size_t i = 0; i < s.size();) {
        std::size_t at = i;
        char32_t c = engine::DecodeUtf8(s, i);
        chars.push_back({at, i - at, IsLower(c)});
    }
    return chars;
}

// One pass of "(A)(B...)" -> "$1 $2" over the text's characters, left to right without
// overlap: `matchLength` tells how many characters a match at character i spans (0: none);
// the blank goes after its first character. Characters are copied whole.
template <typename Pattern>
std::string InsertBlanks(const std::string& s, Pattern matchLength) {
    const std::vector<Char> chars = Chars(s);
    std::string out;
    auto copy = [&](const Char& c) { out.append(s, c.at, c.size); };
    std::size_t i = 0;
    while (i < chars.size()) {
        std::size_t length = matchLength(chars, i);
        copy(chars[i]);
        if (length == 0) {
            ++i;
            continue;
        }
        out += ' ';
        for (std::size_t k = i + 1; k < i + length; ++k)
            copy(chars[k]);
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
    using Chars = std::vector<Char>;
    std::string first = InsertBlanks(str, [](const Chars& c, std::size_t i) -> std::size_t {
        return i + 2 < c.size() && !c[i].lower && !c[i + 1].lower && c[i + 2].lower ? 3 : 0;
    });
    return InsertBlanks(first, [](const Chars& c, std::size_t i) -> std::size_t {
        return i + 1 < c.size() && c[i].lower && !c[i + 1].lower ? 2 : 0;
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
