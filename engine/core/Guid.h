#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A 128-bit identifier. Bytes are kept in text order, so comparison follows the text.
class Guid {
public:
    using Bytes = std::array<std::uint8_t, 16>;

    // The all-zero identifier (also what a default-constructed Guid holds).
    static const Guid Empty;

    constexpr Guid() = default;
    constexpr explicit Guid(const Bytes& bytes) : bytes_(bytes) {}

    // A random (version 4) identifier drawn from the operating system's entropy source,
    // never from the seeded game generator. Safe on any thread.
    static Guid NewGuid();

    // Accepts 32 hexadecimal digits, or 36 characters in groups 8-4-4-4-12 joined by
    // hyphens, either optionally in braces; hex digits in either case. Anything else
    // (surrounding blanks included) gives nothing.
    static std::optional<Guid> Parse(std::string_view text);

    // 36 characters: lower-case hexadecimal digits in groups 8-4-4-4-12 joined by hyphens.
    std::string ToString() const;

    const Bytes& bytes() const { return bytes_; }
    constexpr bool IsEmpty() const { return *this == Guid(); }

    friend constexpr auto operator<=>(const Guid&, const Guid&) = default;

private:
    Bytes bytes_{};
};

inline constexpr Guid Guid::Empty{};

}  // namespace engine

template <>
struct std::hash<engine::Guid> {
    std::size_t operator()(const engine::Guid& g) const noexcept;
};
