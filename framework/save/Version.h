#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// An application version of two to four non-negative 32-bit components (major, minor, build,
// revision). An absent component counts as less than any present one: 0.6 < 0.6.0.
class Version {
public:
    static std::optional<Version> Parse(std::string_view text);
    std::string ToString() const;
    friend bool operator<(const Version& a, const Version& b);
    friend bool operator>=(const Version& a, const Version& b) { return !(a < b); }

private:
    std::vector<int> components;
};
