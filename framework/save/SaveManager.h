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
class SaveManager : public Brightforge::Utils::SingletonComponent<SaveManager> {
public:
    enum class SaveType { PreferenceStore = 0, PersistentDataPath = 1, SPrefs = 2 };

    static constexpr const char* Lowest_Accepted_Version = "0.6.0";
    static constexpr const char* SAVE_KEY = "SaveData";
    static constexpr int kExecutionOrder = -20000;

    static inline engine::Event<const std::string&> OnSave;
    static inline engine::Event<const engine::Json&> OnLoad;

    int ExecutionOrder() const override { return kExecutionOrder; }
    void Init() override;
    void OnApplicationQuit() override;
    void OnApplicationPause(bool paused) override;

    void Save();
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
    std::optional<std::string> ReadStoredText();
    void KeepAside(const std::string& raw, const std::string& problem);
    Entry* Find(const SaveableBehaviour& saveable);

    std::vector<Entry> saveBehaviours;
    engine::Json allData = engine::Json::object();
    bool isInitialised = false;
    bool isLoadComplete = false;
    engine::Ref<SaveMetaData> metaData;
};
