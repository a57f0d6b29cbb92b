#pragma once
// The player's progress as one saved-game text in the platform's cloud: the rows of twelve player
// tables of the local player in the form of a reply's sync block. Saved through the sign-in bridge,
// fetched back, compared with the device's state in a pop-up and, when the player takes the cloud
// copy, written over those tables.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/AsyncLoadProcess.h"

class CloudSaveService {
public:
    enum class LoginType { None = 0, AutoLogin = 1, ManualLogin = 2 };
    enum class LoadType { LoginLoad = 0, ManualLoad = 1 };
    using Callback = std::function<void()>;
    using ResultCallback = std::function<void(bool)>;

    // Created on first access, kept for the run.
    static CloudSaveService& Instance();

    // --- automatic saving (device key "IsAutoSave": 1 on, 0 or absent off) ---
    bool _IsAutoSave();
    void _IsAutoSave(bool value);

    // --- saving ---
    // Only while automatic saving is on.
    void GetSaveDate();
    // Saves whatever the flag; `callback` (replacing an earlier one) hears the outcome once.
    std::string ManualSaveDate(ResultCallback callback = nullptr);
    // Saves again after a failed save.
    void RestManualSaveDate();
    // Runs the kept result callback once with the outcome and forgets it.
    void ManualSaveResult(bool success);

    // --- fetching and restoring ---
    // A fetched text: an empty one switches automatic saving on; otherwise, unless the fetch was the
    // start-up check, the player chooses between the device's state and the cloud copy.
    void CheckDif(const std::string& text);
    // Takes the cloud copy (or keeps the device's state after an automatic sign-in that has progress).
    void GetData(const std::string& text);
    void LoadDate();
    // At start while signed in: fetches only while automatic saving is off.
    void CheckServerData();
    // Replaces the twelve tables with the text's rows (table events, then the quit notice).
    void DeletePlayerData(const std::string& text);
    // The same without table events, then the kept sign-in callback.
    void AutoDeletePlayerData(const std::string& text);
    // Writes the text's rows as a reply's sync block; `clearFirst` tables are emptied in the same
    // transaction, so a failed write keeps every old row.
    void WriteData(const std::string& text, Callback succ, const std::vector<std::string>& clearFirst = {});
    void AutoWriteData(const std::string& text, Callback succ,
                       const std::vector<std::string>& clearFirst = {});

    // --- sign-in ---
    // Asked for by the player: no download afterwards.
    void Login();
    // At start: the cloud copy is settled after the sign-in, then `callback` runs once.
    FrameWork::LoadToken AutoLogin(Callback callback);
    void ResetLogin();
    LoginType GetLoginType() const { return loginType; }
    // Runs the kept sign-in callback once and forgets it.
    void LoginCallBack();

    // --- the saved text ---
    // The twelve tables in save order.
    static const std::vector<std::string>& SaveTables();
    // The text of the local player's rows now, as compact JSON.
    std::string BuildSaveText();
    // The whole check of a fetched text before it may touch a table: only "update" items of the
    // twelve tables, only rows of the local player, the schema's field count, values that parse for
    // their columns. "" when it passes, else why not.
    static std::string CheckSavedText(const std::string& text);
    // The comparison summary of a text that passed the check: {level, gold, gem, weapon}.
    static nlohmann::json CloudSummary(const std::string& text);
    // The same of the device's state.
    static nlohmann::json LocalSummary();
    // The pop-up of a failed or refused fetch; its right button fetches again.
    void PopFetchFailed();

    LoginType loginType = LoginType::None;
    LoadType loadtype = LoadType::LoginLoad;
    nlohmann::ordered_json updateArray = nlohmann::ordered_json::array();  // items of the save being built
    nlohmann::ordered_json SaveJson = nlohmann::ordered_json::object();    // the saved-text object
    bool IsAutoSave = false;                                               // mirror of "IsAutoSave"
    Callback loginCallBack;             // one-shot: an automatic sign-in settled the cloud copy
    ResultCallback OnManualSaveResult;  // one-shot: the outcome of the next save
    bool AutoCheck = false;             // a fetch of the start-up check is pending

private:
    CloudSaveService() = default;
    // Builds the text and hands it to the bridge.
    std::string Save();
    // Refuses a text that failed the check: the device keeps every row.
    bool Refused(const std::string& text);
    void Restore(const std::string& text, bool events);
    // The choice of the comparison pop-up, for the fetched text.
    void OnChoice(int choice, const std::string& text);
};
