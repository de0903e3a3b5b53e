#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace engine {

// Outcome of one statement: every column of every row as text, or SQLite's message.
struct SqliteResult {
    std::vector<std::vector<std::string>> rows;
    std::optional<std::string> error;

    bool ok() const { return !error; }
};

// One SQLite connection. Statements take their values as bound parameters only, and each
// runs in its own implicit transaction, so a statement is committed whole or not at all.
// Nothing throws: failures come back as SQLite's message.
class SqliteDatabase {
public:
    // Opens `file` for reading and writing, creating it when missing. A statement that meets
    // a lock held by another connection waits up to `busyTimeoutMs`, then fails.
    static std::optional<SqliteDatabase> Open(const std::filesystem::path& file, int busyTimeoutMs,
                                              std::string& error);

    SqliteResult Run(std::string_view sql, const std::vector<std::string_view>& params = {});

private:
    struct Closer {
        void operator()(sqlite3* db) const;
    };
    explicit SqliteDatabase(sqlite3* db) : db_(db) {}

    std::unique_ptr<sqlite3, Closer> db_;
};

}  // namespace engine
