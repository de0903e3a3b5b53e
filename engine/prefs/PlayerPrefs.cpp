#include "engine/prefs/PlayerPrefs.h"

#include <charconv>
#include <optional>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/prefs/SqliteDatabase.h"

namespace engine {
namespace {

constexpr int kBusyTimeoutMs = 250;
constexpr std::string_view kStringType = "string";
constexpr std::string_view kIntType = "int";
constexpr std::string_view kFloatType = "float";

constexpr std::string_view kSchema =
    "CREATE TABLE IF NOT EXISTS preferences ("
    " app TEXT NOT NULL, key TEXT NOT NULL,"
    " type TEXT NOT NULL CHECK (type IN ('string', 'int', 'float')),"
    " value TEXT NOT NULL, PRIMARY KEY (app, key)) WITHOUT ROWID";

struct Store {
    std::filesystem::path file;  // empty: DefaultFile() on first use
    std::optional<SqliteDatabase> db;
    std::string app;
    std::string lastError;  // of the last failed open or statement
};

Store& TheStore() {
    static Store store;
    return store;
}

std::string Quoted(const std::filesystem::path& file) {
    return "'" + file.string() + "'";
}

bool OpenStore(const std::filesystem::path& requested) {
    auto& store = TheStore();
    std::error_code ec;
    // Absolute, so the name can never be taken for an SQLite URI.
    std::filesystem::path file = std::filesystem::absolute(requested, ec);
    if (ec) file = requested;
    store.db.reset();
    store.file = file;
    store.app = Application::identifier();
    std::filesystem::create_directories(file.parent_path(), ec);
    std::string error;
    auto db = SqliteDatabase::Open(file, kBusyTimeoutMs, error);
    if (db) {
        auto created = db->Run(kSchema);
        if (!created.ok()) {
            error = *created.error;
            db.reset();
        }
    }
    store.db = std::move(db);
    store.lastError.clear();
    if (!store.db) {
        store.lastError = "cannot open the preference database " + Quoted(file) + ": " + error;
        Debug::LogError("PlayerPrefs: " + store.lastError +
                        "; nothing was read or stored, and the next use tries to open it again");
    }
    return store.db.has_value();
}

// The open connection, opening the store first when needed (again after a failed open).
SqliteDatabase* Connect() {
    auto& store = TheStore();
    if (!store.db) OpenStore(store.file.empty() ? PlayerPrefs::DefaultFile() : store.file);
    return store.db ? &*store.db : nullptr;
}

// Runs one statement whose first parameter is the application identifier, followed by
// `params`. A failure is logged as "cannot <what>" with the file and the problem, and kept
// in the store's `lastError`.
std::optional<SqliteResult> Run(const std::string& what, std::string_view sql,
                                std::initializer_list<std::string_view> params = {}) {
    SqliteDatabase* db = Connect();
    if (!db) return std::nullopt;
    std::vector<std::string_view> bound{TheStore().app};
    bound.insert(bound.end(), params);
    auto result = db->Run(sql, bound);
    if (!result.ok()) {
        TheStore().lastError =
            "cannot " + what + " " + Quoted(TheStore().file) + ": " + *result.error;
        Debug::LogError("PlayerPrefs: " + TheStore().lastError);
        return std::nullopt;
    }
    return result;
}

std::string KeyText(std::string_view key) {
    return "'" + std::string(key) + "'";
}

// The stored type and value text of `key`; nothing when it could not be read.
std::optional<SqliteResult> ReadEntry(std::string_view key) {
    return Run("read " + KeyText(key) + " from",
               "SELECT type, value FROM preferences WHERE app = ?1 AND key = ?2", {key});
}

// The stored value text of `key` when it was set with `type`.
std::optional<std::string> Read(std::string_view key, std::string_view type) {
    auto result = ReadEntry(key);
    if (!result || result->rows.empty() || result->rows[0][0] != type) return std::nullopt;
    return std::move(result->rows[0][1]);
}

bool Write(std::string_view key, std::string_view type, std::string_view value) {
    return Run("store " + KeyText(key) + " in",
               "INSERT INTO preferences (app, key, type, value) VALUES (?1, ?2, ?3, ?4)"
               " ON CONFLICT (app, key) DO UPDATE SET type = excluded.type, value = excluded.value",
               {key, type, value})
        .has_value();
}

template <typename T>
T ReadNumber(std::string_view key, std::string_view type, T defaultValue) {
    auto text = Read(key, type);
    if (!text) return defaultValue;
    T value{};
    const char* end = text->data() + text->size();
    auto [stop, ec] = std::from_chars(text->data(), end, value);
    return ec == std::errc() && stop == end ? value : defaultValue;
}

template <typename T>
bool WriteNumber(std::string_view key, std::string_view type, T value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return Write(key, type, std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
}

}  // namespace

PlayerPrefs::StringRead PlayerPrefs::ReadString(std::string_view key) {
    using State = StringRead::State;
    auto result = ReadEntry(key);
    if (!result) return {State::Failed, {}, TheStore().lastError};
    if (result->rows.empty()) return {};
    auto& row = result->rows[0];
    if (row[0] != kStringType)
        return {State::Failed,
                {},
                KeyText(key) + " holds a value of type " + row[0] + " in " +
                    Quoted(TheStore().file) + ", not a string"};
    return {State::Found, std::move(row[1]), {}};
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Read(key, kStringType).value_or(std::string(defaultValue));
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return ReadNumber(key, kIntType, defaultValue);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return ReadNumber(key, kFloatType, defaultValue);
}

bool PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    return Write(key, kStringType, value);
}

bool PlayerPrefs::SetInt(std::string_view key, int value) {
    return WriteNumber(key, kIntType, value);
}

bool PlayerPrefs::SetFloat(std::string_view key, float value) {
    return WriteNumber(key, kFloatType, value);
}

bool PlayerPrefs::HasKey(std::string_view key) {
    auto result = Run("read " + KeyText(key) + " from",
                      "SELECT 1 FROM preferences WHERE app = ?1 AND key = ?2", {key});
    return result && !result->rows.empty();
}

bool PlayerPrefs::DeleteKey(std::string_view key) {
    return Run("delete " + KeyText(key) + " from",
               "DELETE FROM preferences WHERE app = ?1 AND key = ?2", {key})
        .has_value();
}

bool PlayerPrefs::DeleteAll() {
    return Run("delete this application's preferences from",
               "DELETE FROM preferences WHERE app = ?1")
        .has_value();
}

bool PlayerPrefs::Save() {
    return Connect() != nullptr;
}

std::vector<std::string> PlayerPrefs::Keys() {
    auto result =
        Run("list the keys of", "SELECT key FROM preferences WHERE app = ?1 ORDER BY key");
    std::vector<std::string> keys;
    if (result)
        for (auto& row : result->rows)
            keys.push_back(std::move(row[0]));
    return keys;
}

bool PlayerPrefs::Open(const std::filesystem::path& file) {
    return OpenStore(file);
}

void PlayerPrefs::Close() {
    auto& store = TheStore();
    store.db.reset();
    store.file.clear();
    store.lastError.clear();
}

std::filesystem::path PlayerPrefs::File() {
    const auto& file = TheStore().file;
    return file.empty() ? DefaultFile() : file;
}

std::filesystem::path PlayerPrefs::DefaultFile() {
    return std::filesystem::path(Application::persistentDataPath()) / "prefs.sqlite";
}

}  // namespace engine
