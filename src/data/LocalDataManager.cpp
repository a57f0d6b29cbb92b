/*
 * Turns each named setting into one read, write or delete on the device settings store, so nothing
 * is cached and a saved value is read back from the store on the next call. A setting is saved,
 * read and cleared under the same key, either bare or extended with the player id by
 * GetKeyWithActorId. Clearing deletes the entry, after which the getter answers its default again.
 * ClearUserLocalData chains several of these clear methods, and the generic methods at the end
 * work on the key exactly as the caller gives it.
 */
#include "data/LocalDataManager.h"

#include "core/CommonConstants.h"
#include "data/DAO.h"
#include "data/LocalDataKey.h"
#include "data/records/StageRecords.h"
#include "engine/device/Settings.h"

using engine::Settings;

// Savers, getters and clearers of one per-player setting must all go through here, since the bare
// key names a different entry. For example, LDK_LevelTypeSelected becomes
// LDK_LevelTypeSelected_39.
std::string LocalDataManager::GetKeyWithActorId(const std::string& orginalKey) const {
    return orginalKey + "_" + std::to_string(GetCurLoginedActorId());
}

// --- game version ---

std::string LocalDataManager::GetLocalGameVersion() const {
    // Until a version is saved, and again after ClearGameVersion, the built-in constant is the
    // answer, so callers can't tell the two cases apart.
    return Settings::GetString(LocalDataKey::GameVersion, Wexlo::CommonConstants::STRING_GAME_VERSION);
}

bool LocalDataManager::SaveGameVersion(const std::string& gameVersion) {
    Settings::SetString(LocalDataKey::GameVersion, gameVersion);
    return true;
}

bool LocalDataManager::ClearGameVersion() {
    Settings::DeleteKey(LocalDataKey::GameVersion);
    return true;
}

bool LocalDataManager::ClearGameInfo() {
    return ClearGameVersion();
}

// --- mission-map selection ---

StageSelect LocalDataManager::GetLastSavedStageSelected() const {
    // The four values are read independently, and each falls back by itself. With nothing stored
    // the result is chapter 1 of type 1 and level 1 of type 0.
    StageSelect ss;
    ss.cIndex = Settings::GetInt(GetKeyWithActorId(LocalDataKey::ChapterIndexSelected), 1);
    ss.cType = Settings::GetInt(GetKeyWithActorId(LocalDataKey::ChapterTypeSelected), 1);
    ss.lIndex = Settings::GetInt(GetKeyWithActorId(LocalDataKey::LevelIndexSelected), 1);
    ss.lType = Settings::GetInt(GetKeyWithActorId(LocalDataKey::LevelTypeSelected), 0);
    return ss;
}

bool LocalDataManager::SaveStageSelected(const StageSelect& ss) {
    // The same four keys appear in GetLastSavedStageSelected and ClearStageSelected; a field added
    // to the selection has to be added in all three.
    Settings::SetInt(GetKeyWithActorId(LocalDataKey::ChapterIndexSelected), ss.cIndex);
    Settings::SetInt(GetKeyWithActorId(LocalDataKey::ChapterTypeSelected), ss.cType);
    Settings::SetInt(GetKeyWithActorId(LocalDataKey::LevelIndexSelected), ss.lIndex);
    Settings::SetInt(GetKeyWithActorId(LocalDataKey::LevelTypeSelected), ss.lType);
    return true;
}

bool LocalDataManager::ClearStageSelected() {
    // The list holds pointers so that the key strings are not copied; the keys themselves are
    // static and outlive the loop. Only the entries of the current player id are removed.
    for (const std::string* key : {&LocalDataKey::ChapterIndexSelected, &LocalDataKey::ChapterTypeSelected,
                                   &LocalDataKey::LevelIndexSelected, &LocalDataKey::LevelTypeSelected})
        Settings::DeleteKey(GetKeyWithActorId(*key));
    return true;
}

// --- co-operative revival ---

bool LocalDataManager::SaveCoopPrepareRevivalX1State(int state) {
    Settings::SetInt(GetKeyWithActorId(LocalDataKey::CoopPrepareRevivalX1State), state);
    return true;
}

int LocalDataManager::GetCoopPrepareRevivalX1State() const {
    // A state that was never stored, or was cleared, reads as 1 and not as 0.
    return Settings::GetInt(GetKeyWithActorId(LocalDataKey::CoopPrepareRevivalX1State), 1);
}

bool LocalDataManager::ClearCoopPrepareRevivalX1State() {
    Settings::DeleteKey(GetKeyWithActorId(LocalDataKey::CoopPrepareRevivalX1State));
    return true;
}

// --- time zone ---

bool LocalDataManager::SaveUserTimeZone(int tzOffset) {
    Settings::SetInt(LocalDataKey::UserTimeZone, tzOffset);
    return true;
}

int LocalDataManager::GetUserTimeZone() const {
    // The key carries no player id, so one offset serves the whole device; -1 is the answer when
    // none is stored.
    return Settings::GetInt(LocalDataKey::UserTimeZone, -1);
}

bool LocalDataManager::ClearUserTimeZone() {
    Settings::DeleteKey(LocalDataKey::UserTimeZone);
    return true;
}

// --- chapter story marker ---

std::string LocalDataManager::GetStoryAutoNewChapterSignKey(int chapterId) const {
    // The prefix ends in "_" itself, so the key carries a double underscore.
    return LocalDataKey::StoryAutoNewChapterSignPre + "_" + std::to_string(GetCurLoginedActorId()) + "_" +
           std::to_string(chapterId);
}

bool LocalDataManager::SaveStoryAutoNewChapterSign(int chapterId, int isAutoDone) {
    Settings::SetInt(GetStoryAutoNewChapterSignKey(chapterId), isAutoDone);
    return true;
}

bool LocalDataManager::GetStoryAutoNewChapterSign(int chapterId) const {
    // Any value other than 0 counts as done, so a stored 2 does too, while the one-time flags
    // below accept only 1.
    return Settings::GetInt(GetStoryAutoNewChapterSignKey(chapterId), 0) != 0;
}

bool LocalDataManager::ClearStoryAutoNewChapterSign() {
    // Marker keys contain the chapter id, so the ids have to come from the table to rebuild each
    // key. If the table gives no list, nothing is deleted and the answer is still true.
    if (auto chapters = Wexlo::DAO<Wexlo::Chapter>::GetAllInfos("Chapter")) {
        for (const Wexlo::Chapter* chapter : *chapters)
            Settings::DeleteKey(GetStoryAutoNewChapterSignKey(chapter->id));
    }
    return true;
}

// --- one-time flags ---

bool LocalDataManager::SaveFirstChallengeCompleted(bool isCompleted) {
    // The flag is stored as 1 or 0 because its getter compares with 1; saving false and deleting
    // the key read back the same.
    Settings::SetInt(GetKeyWithActorId(LocalDataKey::IsFirstChallengeCompleted), isCompleted ? 1 : 0);
    return true;
}

bool LocalDataManager::GetIsFirstChallengeCompleted() const {
    return Settings::GetInt(GetKeyWithActorId(LocalDataKey::IsFirstChallengeCompleted), 0) == 1;
}

bool LocalDataManager::ClearIsFirstChallengeCompletedSign() {
    Settings::DeleteKey(GetKeyWithActorId(LocalDataKey::IsFirstChallengeCompleted));
    return true;
}

bool LocalDataManager::SaveSurvivalFirstClicked(bool isClicked) {
    Settings::SetInt(GetKeyWithActorId(LocalDataKey::FirstSurvivalBtnClicked), isClicked ? 1 : 0);
    return true;
}

bool LocalDataManager::IsSurvivalFirstClicked() const {
    return Settings::GetInt(GetKeyWithActorId(LocalDataKey::FirstSurvivalBtnClicked), 0) == 1;
}

bool LocalDataManager::ClearSurvivalFirstClicked() {
    Settings::DeleteKey(GetKeyWithActorId(LocalDataKey::FirstSurvivalBtnClicked));
    return true;
}

bool LocalDataManager::SavePvPFirstClicked(bool isClicked) {
    Settings::SetInt(GetKeyWithActorId(LocalDataKey::FirstPvPBtnClicked), isClicked ? 1 : 0);
    return true;
}

bool LocalDataManager::IsPvPFirstClicked() const {
    return Settings::GetInt(GetKeyWithActorId(LocalDataKey::FirstPvPBtnClicked), 0) == 1;
}

bool LocalDataManager::ClearPvPFirstClicked() {
    Settings::DeleteKey(GetKeyWithActorId(LocalDataKey::FirstPvPBtnClicked));
    return true;
}

// This class has no named saver for the day. Code that writes it with SetValue must pass the key
// built by GetKeyWithActorId, or this read won't find it.
int LocalDataManager::GetActivityClickedDay() const {
    return Settings::GetInt(GetKeyWithActorId(LocalDataKey::ActivityBtnClickedDay), 0);
}

// --- audio switches ---

int LocalDataManager::GetSettingMusicState() const {
    // Music counts as on until a 0 is stored. The number is returned as stored, without being
    // limited to 0 and 1.
    return Settings::GetInt(LocalDataKey::SettingMusicKey, 1);
}

int LocalDataManager::GetSettingSoundState() const {
    return Settings::GetInt(LocalDataKey::SettingSoundKey, 1);
}

bool LocalDataManager::SaveSettingMusic(int state) {
    Settings::SetInt(LocalDataKey::SettingMusicKey, state);
    return true;
}

bool LocalDataManager::SaveSettingSound(int state) {
    Settings::SetInt(LocalDataKey::SettingSoundKey, state);
    return true;
}

bool LocalDataManager::ClearSettingMusic() {
    // With the entry gone GetSettingMusicState answers 1, so clearing switches the music back on.
    Settings::DeleteKey(LocalDataKey::SettingMusicKey);
    return true;
}

// --- player data reset ---

bool LocalDataManager::ClearUserLocalData() {
    // The steps use separate keys, so their order doesn't matter. The time zone key is not per
    // player, so it is dropped for the device. The revival state, the activity day, the audio
    // switches and the game version stay.
    ClearStageSelected();
    ClearUserTimeZone();
    ClearStoryAutoNewChapterSign();
    ClearIsFirstChallengeCompletedSign();
    ClearSurvivalFirstClicked();
    ClearPvPFirstClicked();
    return true;
}

// --- generic access ---

std::string LocalDataManager::GetValue(const std::string& key, std::string& value) const {
    // The incoming value is read as the default before it is overwritten, so the caller must set
    // it first. With a missing key it keeps what it held.
    value = Settings::GetString(key, value);
    return value;
}

int LocalDataManager::GetValue(const std::string& key, int& value) const {
    value = Settings::GetInt(key, value);
    return value;
}

float LocalDataManager::GetValue(const std::string& key, float& value) const {
    value = Settings::GetFloat(key, value);
    return value;
}

bool LocalDataManager::SetValue(const std::string& key, const std::string& value) {
    Settings::SetString(key, value);
    Settings::Save();
    return true;
}

bool LocalDataManager::SetValue(const std::string& key, int value) {
    Settings::SetInt(key, value);
    Settings::Save();
    return true;
}

// A plain 0.5 is a double and fits the int and float overloads equally well, which does not
// compile; callers write 0.5f.
bool LocalDataManager::SetValue(const std::string& key, float value) {
    Settings::SetFloat(key, value);
    Settings::Save();
    return true;
}

// The key is used as given, so a per-player entry needs its full name, with the player id.
bool LocalDataManager::DeleteValue(const std::string& key) {
    Settings::DeleteKey(key);
    Settings::Save();
    return true;
}
