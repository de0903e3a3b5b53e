/*
 * Appends rendered events to one locked file and keeps its size in memory to enforce the limit.
 * The constructor opens, locks and then measures the file, and throws if a step fails. Emit
 * renders outside the mutex, then checks the limit, writes and updates the size under it.
 */
#include "diagnostics/logging/FileSink.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace Brightforge::Logging {
namespace {

[[noreturn]] void Fail(int error, const std::string& message) {
    throw std::system_error(error, std::system_category(), message);
}

}  // namespace

FileSink::FileSink(std::filesystem::path path, FileSinkOptions options)
    : path_(std::move(path)),
      template_(options.outputTemplate),
      limit_(options.sizeLimitBytes),
      fd_(::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644)) {
    const std::string name = "log file " + path_.string();
    // The descriptor already has its owner, so a throw from here on closes it and gives up the
    // lock.
    if (fd_.Get() < 0) Fail(errno, "Cannot open " + name);
    if (::flock(fd_.Get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) Fail(errno, "The " + name + " is in use by another writer");
        Fail(errno, "Cannot lock " + name);
    }
    struct stat info {};
    if (::fstat(fd_.Get(), &info) != 0) Fail(errno, "Cannot read the size of " + name);
    size_ = static_cast<std::uint64_t>(info.st_size);
}

void FileSink::Emit(const LogEvent& event) {
    std::string line;
    template_.Render(event, line);
    std::lock_guard lock(mutex_);
    if (full_) return;
    // With a limit of 100 and 90 bytes used, a 10-byte line still fits, but an 11-byte line marks
    // the sink full. Shorter events after it are dropped too, so the log ends at one point instead
    // of having gaps.
    if (limit_ && size_ + line.size() > *limit_) {
        full_ = true;
        return;
    }
    std::size_t written = 0;
    std::error_code error = WriteAll(fd_.Get(), line, written);
    if (!error) {
        size_ += written;
        return;
    }
    // A write cut short (a full disk) takes its part back, so the file never holds half an
    // entry; only when that fails too is the part counted.
    if (written > 0 && ::ftruncate(fd_.Get(), static_cast<off_t>(size_)) != 0) size_ += written;
    throw std::system_error(error, "Cannot write log file " + path_.string());
}

std::uint64_t FileSink::Size() const {
    std::lock_guard lock(mutex_);
    return size_;
}

bool FileSink::IsFull() const {
    std::lock_guard lock(mutex_);
    return full_;
}

}  // namespace Brightforge::Logging
