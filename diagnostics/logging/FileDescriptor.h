#pragma once

#include <cstddef>
#include <string_view>
#include <system_error>

namespace Brightforge::Logging {

// Owns an open file descriptor and closes it on destruction.
class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : fd_(fd) {}
    UniqueFd(UniqueFd&& o) noexcept : fd_(o.Release()) {}
    UniqueFd& operator=(UniqueFd&& o) noexcept;
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    ~UniqueFd();

    int Get() const { return fd_; }
    int Release();

private:
    int fd_ = -1;
};

// Writes all of `data` with as few write calls as the system allows, retrying short and
// interrupted writes. `written` receives the bytes that reached the file, also on failure.
std::error_code WriteAll(int fd, std::string_view data, std::size_t& written);

}  // namespace Brightforge::Logging
