#include "engine/prefs/SqliteDatabase.h"

#include <sqlite3.h>

namespace engine {
namespace {

struct Finalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalizer>;

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = sqlite3_column_text(statement, column);
    if (!text) return {};
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

}  // namespace

void SqliteDatabase::Closer::operator()(sqlite3* db) const {
    sqlite3_close(db);
}

std::optional<SqliteDatabase> SqliteDatabase::Open(const std::filesystem::path& file,
                                                   int busyTimeoutMs, std::string& error) {
    sqlite3* raw = nullptr;
    int rc =
        sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    SqliteDatabase db(raw);
    if (rc != SQLITE_OK) {
        error = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
        return std::nullopt;
    }
    sqlite3_busy_timeout(raw, busyTimeoutMs);
    return db;
}

SqliteResult SqliteDatabase::Run(std::string_view sql,
                                 const std::vector<std::string_view>& params) {
    SqliteResult result;
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db_.get(), sql.data(), static_cast<int>(sql.size()), &raw, nullptr) !=
        SQLITE_OK) {
        result.error = sqlite3_errmsg(db_.get());
        return result;
    }
    Statement statement(raw);
    int index = 1;
    for (std::string_view param : params) {
        // A null pointer would bind SQL NULL; an empty view is the empty text.
        const char* text = param.data() ? param.data() : "";
        if (sqlite3_bind_text(raw, index++, text, static_cast<int>(param.size()),
                              SQLITE_TRANSIENT) != SQLITE_OK) {
            result.error = sqlite3_errmsg(db_.get());
            return result;
        }
    }
    int rc;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        auto& row = result.rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(raw); ++column)
            row.push_back(ColumnText(raw, column));
    }
    if (rc != SQLITE_DONE) {
        result.error = sqlite3_errmsg(db_.get());
        result.rows.clear();
    }
    return result;
}

}  // namespace engine
