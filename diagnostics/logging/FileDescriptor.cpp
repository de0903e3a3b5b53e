/*
 * Gives each descriptor a single owner, with -1 standing for none, and repeats partial writes
 * until the data is out or an error stops them.
 */
#include "diagnostics/logging/FileDescriptor.h"

#include <unistd.h>

#include <cerrno>

namespace Brightforge::Logging {

UniqueFd& UniqueFd::operator=(UniqueFd&& o) noexcept {
    // Without this test, self-assignment would close the descriptor and then keep its stale
    // number.
    if (this != &o) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = o.Release();
    }
    return *this;
}

UniqueFd::~UniqueFd() {
    if (fd_ >= 0) ::close(fd_);
}

int UniqueFd::Release() {
    int fd = fd_;
    fd_ = -1;
    return fd;
}

std::error_code WriteAll(int fd, std::string_view data, std::size_t& written) {
    written = 0;
    while (written < data.size()) {
        ssize_t n = ::write(fd, data.data() + written, data.size() - written);
        if (n < 0) {
            // Nothing was written by this call, so the same range is tried again.
            if (errno == EINTR) continue;
            return {errno, std::system_category()};
        }
        written += static_cast<std::size_t>(n);
    }
    return {};
}

}  // namespace Brightforge::Logging
