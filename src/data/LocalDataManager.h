#pragma once
// Reads and writes the device settings under the fixed keys of LocalDataKey, with their defaults,
// and builds the per-player key names. Holds nothing itself: every answer comes from the store.
#include <string>

#include "core/Singleton.h"
#include "data/records/StageSelect.h"

// Operations that store or clear answer true; the named ones leave the save to the store, the
// generic GetValue / SetValue / DeleteValue ask it to save at once.
class LocalDataManager : public FrameWork::Singleton<LocalDataManager> {
public:
    // --- life ---
    bool Init() { return true; }

    // --- player id ---
    int GetCurLoginedActorId() const { return 39; }
    std::string GetKeyWithActorId(const std::string& orginalKey) const;

    // --- game version ---
    std::string GetLocalGameVersion() const;
    bool SaveGameVersion(const std::string& gameVersion);
    bool ClearGameVersion();
    bool ClearGameInfo();

    // --- mission-map selection (per player) ---
    StageSelect GetLastSavedStageSelected() const;
    bool SaveStageSelected(const StageSelect& ss);
    bool ClearStageSelected();

    // --- co-operative revival (per player) ---
    bool SaveCoopPrepareRevivalX1State(int state);
    int GetCoopPrepareRevivalX1State() const;
    bool ClearCoopPrepareRevivalX1State();

    // --- time zone ---
    bool SaveUserTimeZone(int tzOffset);
    int GetUserTimeZone() const;
    bool ClearUserTimeZone();

    // --- chapter story marker (per player and chapter) ---
    std::string GetStoryAutoNewChapterSignKey(int chapterId) const;
    bool SaveStoryAutoNewChapterSign(int chapterId, int isAutoDone);
    bool GetStoryAutoNewChapterSign(int chapterId) const;  // stored value not 0
    // Deletes the marker of every chapter of the configuration table "Chapter".
    bool ClearStoryAutoNewChapterSign();

    // --- one-time flags (per player; set when the stored value is 1) ---
    bool SaveFirstChallengeCompleted(bool isCompleted);
    bool GetIsFirstChallengeCompleted() const;
    bool ClearIsFirstChallengeCompletedSign();
    bool SaveSurvivalFirstClicked(bool isClicked);
    bool IsSurvivalFirstClicked() const;
    bool ClearSurvivalFirstClicked();
    bool SavePvPFirstClicked(bool isClicked);
    bool IsPvPFirstClicked() const;
    bool ClearPvPFirstClicked();
    int GetActivityClickedDay() const;

    // --- audio switches (1 on, 0 off) ---
    int GetSettingMusicState() const;
    int GetSettingSoundState() const;
    bool SaveSettingMusic(int state);
    bool SaveSettingSound(int state);
    bool ClearSettingMusic();

    // --- player data reset: the selection, time zone, chapter markers and one-time flags ---
    bool ClearUserLocalData();

    // --- generic access for keys the features name themselves ---
    // `value` holds the default on the way in and the answer on the way out.
    std::string GetValue(const std::string& key, std::string& value) const;
    int GetValue(const std::string& key, int& value) const;
    float GetValue(const std::string& key, float& value) const;
    bool SetValue(const std::string& key, const std::string& value);
    bool SetValue(const std::string& key, const char* value) { return SetValue(key, std::string(value)); }
    bool SetValue(const std::string& key, int value);
    bool SetValue(const std::string& key, float value);
    bool DeleteValue(const std::string& key);
};
