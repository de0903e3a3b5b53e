#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Json.h"
#include "framework/save/SaveableBehaviour.h"
#include "framework/singletons/SingletonComponent.h"

class SaveMetaData;

// Keeps every saveable's saved members as one JSON document under the preference key
// "SaveData": an object whose members are the saveables' UUIDs in registration order and
// whose values are the JSON texts of their records. The document is read once at Init; each
// saveable is loaded when it registers. Wakes before every other game component.
//
// Nothing stored is lost: a store that cannot be read is never taken for "no save", and a
// stored text that cannot be used is kept aside, exactly as read, before anything replaces
// it. In both cases, and when the copy could not be kept, saves of the run do not write over
// the stored text (`SaveProblem` says why) until a later `Load` reads it.
class SaveManager : public Brightforge::Utils::SingletonComponent<SaveManager> {
public:
    enum class SaveType { PreferenceStore = 0, PersistentDataPath = 1, SPrefs = 2 };

    static constexpr const char* Lowest_Accepted_Version = "0.6.0";
    static constexpr const char* SAVE_KEY = "SaveData";
    static constexpr int kExecutionOrder = -20000;

    static inline engine::Event<const std::string&> OnSave;
    static inline engine::Event<const engine::Json&> OnLoad;
    // Raised on a pause just before its save, so saveables can stamp the pause into it.
    static inline engine::Event<> OnPauseSave;

    int ExecutionOrder() const override { return kExecutionOrder; }
    void Init() override;
    void OnApplicationQuit() override;
    void OnApplicationPause(bool paused) override;

    // Whether the store took the document (always true for PersistentDataPath).
    bool Save();
    // Why the last Save stored nothing (empty after a stored save).
    const std::string& SaveProblem() const { return saveProblem; }
    void Load();
    void RegisterToSave(SaveableBehaviour& saveable);
    bool HasData(SaveableBehaviour& saveable);
    // Copies the members of a parsed record into `existing`; members the record lacks keep
    // their values, record members that match nothing are ignored. Throws std::runtime_error
    // (and changes nothing) when a value does not convert.
    static void Copy(SaveableBehaviour& existing, const engine::Json& json);
    void ClearData();
    void ClearDataAndReload();
    void ClearAndQuit();
    // `newData`: an object of UUID to record text.
    void ReplaceSaveData(const engine::Json& newData);
    bool VersionIsAccepted(const std::string& appVersion);

    bool IsLoadComplete() const { return isLoadComplete; }
    SaveMetaData* MetaData() const;
    const engine::Json& AllData() const { return allData; }
    // Called by a destroyed saveable: its last record goes on being saved.
    void KeepLastRecord(SaveableBehaviour& saveable);

    SaveType saveType = SaveType::PreferenceStore;
    bool saveOnPause = true;
    bool saveOnQuit = true;
    bool clearOnAwake = false;
    bool clearOnQuit = false;
    bool isDebugging = false;

private:
    struct Entry {
        engine::Ref<SaveableBehaviour> saveable;
        std::string uuid;
        std::string lastRecord;  // kept when the saveable is destroyed
    };

    static std::string RecordOf(SaveableBehaviour& saveable);
    void LoadInto(SaveableBehaviour& saveable);
    // The document's text; nothing (with `writeRefusal` set) when the store could not be read.
    std::optional<std::string> ReadStoredText();
    void ReadDocument();
    void KeepAside(const std::string& problem);
    void RefuseWrites(const std::string& reason);
    Entry* Find(const SaveableBehaviour& saveable);

    std::vector<Entry> saveBehaviours;
    engine::Json allData = engine::Json::object();
    std::string storedText;    // as read from the store (enciphered for SPrefs)
    bool keptAside = false;    // storedText has been copied aside since it was read
    std::string writeRefusal;  // why saves must not write over the stored text; empty: they may
    std::string saveProblem;
    bool isInitialised = false;
    bool isLoadComplete = false;
    engine::Ref<SaveMetaData> metaData;
};
