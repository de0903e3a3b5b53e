/*
 * Gathers the records of registered saveables into one JSON document, stores it through the chosen
 * preference layer, and hands each record back to its saveable on load. Init reads the document
 * before a saveable is registered, and registration then loads that saveable alone, while a later
 * Load rereads the store and refreshes all live ones. ReadDocument, LoadInto and KeepAside share
 * storedText, keptAside and writeRefusal, which together decide whether Save may replace what is
 * stored. With PersistentDataPath no store is read or written, and only the in-memory document and
 * the events are used.
 */
#include "framework/save/SaveManager.h"

#include <ctime>
#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/save/SPrefs.h"
#include "framework/save/SaveMetaData.h"
#include "framework/save/Version.h"

using engine::Debug;
using engine::Json;

namespace {

constexpr const char* kPreferenceInterfaceName = "PlayerPrefs";

// UTC time as 20261226T081011Z, for the names of kept-aside files.
std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

}  // namespace

// Clearing has to come before Load, or the old document would still be read into allData. A second
// call does nothing.
void SaveManager::Init() {
    if (isInitialised) return;
    if (clearOnAwake) ClearData();
    metaData = GetComponent<SaveMetaData>();
    isLoadComplete = false;
    Load();
    isInitialised = true;
}

void SaveManager::OnApplicationQuit() {
    SingletonComponent::OnApplicationQuit();
    // Clearing wins over saving: a save here would write back the very data that was to go.
    if (clearOnQuit)
        ClearData();
    else if (saveOnQuit)
        Save();
}

void SaveManager::OnApplicationPause(bool paused) {
    if (!paused || !saveOnPause) return;
    OnPauseSave.Raise();
    Save();
}

SaveMetaData* SaveManager::MetaData() const {
    return metaData.Get();
}

// Builds the record from the current member values and returns it as compact JSON text. The plain
// dump is tried first because it throws type_error on invalid UTF-8, so the slower search for the
// culprit runs only then.
std::string SaveManager::RecordOf(SaveableBehaviour& saveable) {
    SaveMembers members;
    saveable.DescribeSaved(members);
    Json record = Json::object();
    for (const auto* m : members.All())
        record[m->name] = m->write();
    try {
        return record.dump();
    } catch (const Json::type_error&) {
        // A text member that is not valid UTF-8: find it, then store it with U+FFFD.
    }
    // Dumping each value on its own shows which members are at fault, so the warning can name
    // them.
    for (auto& [name, value] : record.items()) {
        try {
            (void)value.dump();
        } catch (const Json::type_error&) {
            Debug::LogWarning("[SaveManager]::Save: the member '" + name + "' of " +
                              saveable.UUID() +
                              " holds text that is not valid UTF-8; it is saved with the "
                              "invalid bytes replaced");
        }
    }
    return record.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Matches by address, not by UUID. The pointer points into saveBehaviours, so a registration that
// grows the vector invalidates it.
SaveManager::Entry* SaveManager::Find(const SaveableBehaviour& saveable) {
    for (auto& e : saveBehaviours)
        if (e.saveable.Get() == &saveable) return &e;
    return nullptr;
}

// Rebuilds allData from live members, falling back to lastRecord for destroyed saveables. Each
// value is a JSON text, not a nested object: a record {"a":1} under the UUID X gives
// {"X":"{\"a\":1}"}. OnSave is raised only on success; for PersistentDataPath it carries an empty
// text.
bool SaveManager::Save() {
    allData = Json::object();
    for (auto& entry : saveBehaviours) {
        if (SaveableBehaviour* s = entry.saveable.Get()) entry.lastRecord = RecordOf(*s);
        allData[entry.uuid] = entry.lastRecord;
    }
    std::string text;
    saveProblem.clear();
    if (saveType != SaveType::PersistentDataPath) {
        text = allData.dump();
        // Checked after allData is rebuilt, so a refused save still refreshes the in-memory
        // document and each lastRecord.
        if (!writeRefusal.empty()) {
            saveProblem = writeRefusal;
            return false;
        }
        bool stored = saveType == SaveType::SPrefs ? SPrefs::SetString(SAVE_KEY, text)
                                                   : engine::PlayerPrefs::SetString(SAVE_KEY, text);
        if (!stored) {
            saveProblem = "the store did not take the save document (see the error above)";
            Debug::LogError("[SaveManager]::Save could not store the save document");
            return false;
        }
        if (isDebugging)
            Debug::Log(std::string("[SaveManager]::Data saved to ") + kPreferenceInterfaceName);
    }
    OnSave.Raise(text);
    return true;
}

std::optional<std::string> SaveManager::ReadStoredText() {
    if (saveType == SaveType::PreferenceStore) {
        auto read = engine::PlayerPrefs::ReadString(SAVE_KEY);
        if (read.state == engine::PlayerPrefs::StringRead::State::Failed) {
            RefuseWrites("the stored save could not be read: " + read.error);
            return std::nullopt;
        }
        // Copied before the move below empties read.text; KeepAside needs the text as it was read.
        storedText = read.text;
        return std::move(read.text);
    }
    SPrefs::StringEntry entry = SPrefs::TryGetString(SAVE_KEY);
    storedText = entry.stored;
    switch (entry.state) {
        case SPrefs::StringEntry::State::Failed:
            RefuseWrites("the stored save could not be read: " + entry.error);
            return std::nullopt;
        case SPrefs::StringEntry::State::Undecipherable:
            // KeepAside writes out the enciphered text set above. The empty result then makes
            // ReadDocument go on as if there were no document.
            KeepAside("the stored save could not be deciphered");
            return std::string();
        default:
            return std::move(entry.text);
    }
}

// The three resets must precede the read, since reading may itself set them again. Clearing
// writeRefusal is what lets a later Load lift an earlier refusal.
void SaveManager::ReadDocument() {
    storedText.clear();
    keptAside = false;
    writeRefusal.clear();
    allData = Json::object();
    std::string text = ReadStoredText().value_or("");
    if (text.empty()) return;
    std::string error;
    auto parsed = engine::TryParseJson(text, &error);
    bool shapeOk = parsed && parsed->is_object();
    // Every value must be a text, because LoadInto takes it as a string reference, or null, which
    // HasData counts as no data. The walk stops at the first other value, and one such value sets
    // the whole document aside. If the shape is already wrong, shapeOk keeps parsed->end() from
    // being evaluated.
    for (auto it = shapeOk ? parsed->begin() : Json::iterator(); shapeOk && it != parsed->end();
         ++it)
        shapeOk = it->is_string() || it->is_null();
    if (shapeOk)
        allData = std::move(*parsed);
    else
        KeepAside(parsed ? "the stored save is not an object of record texts"
                         : "the stored save is not JSON (" + error + ")");
}

void SaveManager::Load() {
    if (saveType != SaveType::PersistentDataPath) ReadDocument();
    // By index: a hook may register another saveable, which is then loaded by its registration.
    for (std::size_t i = 0, count = saveBehaviours.size(); i < count; ++i)
        if (SaveableBehaviour* s = saveBehaviours[i].saveable.Get()) LoadInto(*s);
    if (isDebugging) {
        std::string from =
            saveType == SaveType::PreferenceStore ? kPreferenceInterfaceName
            : saveType == SaveType::SPrefs
                ? "SPrefs"
                : engine::Application::persistentDataPath() + "/" + SAVE_KEY + ".dat";
        Debug::Log("[SaveManager]::Finished loading from " + from);
    }
    OnLoad.Raise(allData);
    isLoadComplete = true;
}

// Gives the saveable its record, or calls OnFirstLoad when it has none or the record fails. The
// catch also covers exceptions thrown by OnLoadComplete, at which point the members have already
// been assigned.
void SaveManager::LoadInto(SaveableBehaviour& saveable) {
    if (!HasData(saveable)) {
        saveable.OnFirstLoad();
    } else {
        const std::string& text = allData[saveable.UUID()].get_ref<const std::string&>();
        std::string error;
        auto record = engine::TryParseJson(text, &error);
        try {
            if (!record) throw std::runtime_error("the record is not JSON (" + error + ")");
            if (!record->is_object()) throw std::runtime_error("the record is not a JSON object");
            Copy(saveable, *record);
            saveable.OnLoadComplete();
        } catch (const std::exception& e) {
            // The whole stored text is kept, not just this record, because the next save replaces
            // the document, this record included.
            KeepAside("the record of " + saveable.UUID() + " does not convert: " + e.what());
            saveable.OnFirstLoad();
        }
    }
    // A saveable destroyed before its first save still saves what it loaded. Looked up again:
    // the hooks may have registered others.
    if (Entry* entry = Find(saveable)) entry->lastRecord = RecordOf(saveable);
}

void SaveManager::RefuseWrites(const std::string& reason) {
    writeRefusal = reason;
    Debug::LogError("[SaveManager]::" + reason +
                    "; the game starts without it, and saves of this run will not write over it");
}

// Writes storedText to a new file at most once per read. A second bad record from the same
// document is only logged, since the existing copy already contains it.
void SaveManager::KeepAside(const std::string& problem) {
    if (keptAside) {
        Debug::LogError("[SaveManager]::" + problem + "; starting without it");
        return;
    }
    auto folder = std::filesystem::path(engine::Application::persistentDataPath());
    auto file = folder / ("SaveData.unreadable-" + UtcStamp() + ".txt");
    std::error_code ec;
    // Two copies within one second would share a name, so the second gets "-2", the third "-3",
    // and no earlier copy is overwritten.
    for (int n = 2; std::filesystem::exists(file, ec); ++n)
        file = folder / ("SaveData.unreadable-" + UtcStamp() + "-" + std::to_string(n) + ".txt");
    std::ofstream out(file, std::ios::binary);
    out << storedText;
    // Closing flushes the buffer, so a late write error, such as a full disk, shows in the stream
    // state tested next.
    out.close();
    keptAside = static_cast<bool>(out);
    if (keptAside) {
        Debug::LogError("[SaveManager]::" + problem +
                        "; starting without it. The stored text was kept in " + file.string());
        return;
    }
    RefuseWrites(problem + ", and the stored text could not be copied to " + file.string());
}

// Initialises on demand, so the document has been read before the first saveable asks for its
// record. Registering the same object again adds no entry but loads it once more. A refused
// duplicate gets neither its record nor OnFirstLoad.
void SaveManager::RegisterToSave(SaveableBehaviour& saveable) {
    if (!isInitialised) Init();
    const std::string& uuid = saveable.UUID();
    if (!Find(saveable)) {
        for (auto& entry : saveBehaviours) {
            if (entry.uuid == uuid) {
                Debug::LogError(
                    "[SaveManager]::RegisterToSave refused a second saveable with the UUID " +
                    uuid + " on '" + saveable.name() + "'; it will not be saved");
                return;
            }
        }
        // The entry must exist before LoadInto, because HasData answers false for an unregistered
        // saveable.
        saveBehaviours.push_back({&saveable, uuid, "{}"});
    }
    LoadInto(saveable);
}

bool SaveManager::HasData(SaveableBehaviour& saveable) {
    if (!Find(saveable)) return false;
    auto it = allData.find(saveable.UUID());
    return it != allData.end() && !it->is_null();
}

// Works in two passes: all values are converted first, and the assignments run only if none threw.
// With {"a":1,"b":"x"} and an integer b, the error names b and a keeps its old value.
void SaveManager::Copy(SaveableBehaviour& existing, const Json& json) {
    SaveMembers members;
    existing.DescribeSaved(members);
    std::vector<std::function<void()>> assignments;
    for (const auto* m : members.All()) {
        auto it = json.find(m->name);
        if (it == json.end()) continue;
        try {
            assignments.push_back(m->read(*it));
        } catch (const std::exception& e) {
            throw std::runtime_error("member '" + m->name + "': " + e.what());
        }
    }
    for (auto& assign : assignments)
        assign();
}

void SaveManager::KeepLastRecord(SaveableBehaviour& saveable) {
    if (Entry* e = Find(saveable)) e->lastRecord = RecordOf(saveable);
}

// DeleteAll removes every preference, not just the save document. The in-memory allData stays as
// it was.
void SaveManager::ClearData() {
    if (saveType == SaveType::PersistentDataPath) return;
    if (!engine::PlayerPrefs::DeleteAll())
        Debug::LogError("[SaveManager]::ClearData could not clear the preferences");
}

// Resets live saveables to the field values of a newly made object of the same class, then calls
// OnFirstLoad. Properties are not reset here.
void SaveManager::ClearDataAndReload() {
    ClearData();
    allData = Json::object();
    // Iterating over a copy of the references keeps the loop valid if OnFirstLoad registers
    // another saveable.
    std::vector<engine::Ref<SaveableBehaviour>> snapshot;
    for (auto& e : saveBehaviours)
        snapshot.push_back(e.saveable);
    for (auto& ref : snapshot) {
        SaveableBehaviour* saveable = ref.Get();
        if (!saveable) continue;
        std::unique_ptr<SaveableBehaviour> fresh = saveable->NewOfSameClass();
        SaveMembers freshMembers, members;
        fresh->DescribeSaved(freshMembers);
        saveable->DescribeSaved(members);
        // Fields pair up by index, which relies on both objects describing themselves in the same
        // order. read() only returns a pending assignment; the final call carries it out.
        for (size_t i = 0; i < members.fields.size() && i < freshMembers.fields.size(); ++i)
            members.fields[i].read(freshMembers.fields[i].write())();
        saveable->OnFirstLoad();
    }
}

// The flag makes OnApplicationQuit clear the data instead of saving it.
void SaveManager::ClearAndQuit() {
    clearOnQuit = true;
    engine::Application::Quit();
}

void SaveManager::ReplaceSaveData(const Json& newData) {
    std::string text = newData.dump();
    if (saveType == SaveType::SPrefs)
        SPrefs::SetString(SAVE_KEY, text);
    else if (saveType == SaveType::PreferenceStore)
        engine::PlayerPrefs::SetString(SAVE_KEY, text);
    // Going back through the store puts the new document through the usual checks and reloads
    // every live registered saveable.
    Load();
}

// Only answers; deleting is left to the caller. An unparsable lowest version accepts everything,
// so a bad constant cannot cost players their saves. Otherwise an empty or unparsable version is
// rejected, and one equal to the lowest is accepted.
bool SaveManager::VersionIsAccepted(const std::string& appVersion) {
    auto lowest = Version::Parse(Lowest_Accepted_Version);
    if (!lowest) {
        Debug::LogError(std::string("Lowest_Accepted_Version: ") + Lowest_Accepted_Version +
                        " is not a valid version key, and therefore we can't delete any old save "
                        "data. Please fix immediately.");
        return true;
    }
    if (appVersion.empty()) {
        Debug::LogWarning("app version was null or empty. Clearing save data");
        return false;
    }
    auto parsed = Version::Parse(appVersion);
    if (!parsed) {
        Debug::LogWarning("failed to parse version string " + appVersion +
                          " to version object. Clearing data");
        return false;
    }
    if (*parsed >= *lowest) return true;
    Debug::LogWarning("version " + parsed->ToString() + " less than " + lowest->ToString() +
                      ", and will be deleted.");
    return false;
}
