#pragma once
// The fixed keys of the device key/value store, in declaration order. Each comment gives the
// value's type and the default its reader passes; "per player" keys are stored as the key, "_"
// and the player id (LDK_ChapterIndexSelected_39). Keys no operation reads or writes are kept for
// the names they reserve.
#include <string>

class LocalDataKey {
public:
    static inline const std::string EnterCgMoviePlay =
        "LDK_EnterCgMoviePlay";                                       // int, 0; 1 once the intro played
    static inline const std::string GameVersion = "LDK_GameVersion";  // text, "1.0.4"
    static inline const std::string ChapterIndexSelected = "LDK_ChapterIndexSelected";  // int, 1, per player
    static inline const std::string ChapterTypeSelected = "LDK_ChapterTypeSelected";    // int, 1, per player
    static inline const std::string LevelIndexSelected = "LDK_LevelIndexSelected";      // int, 1, per player
    static inline const std::string LevelTypeSelected = "LDK_LevelTypeSelected";        // int, 0, per player
    static inline const std::string BattlePrepareGood_1 = "LDK_BattlePrepareGood_1";    // unused
    static inline const std::string BattlePrepareGood_2 = "LDK_BattlePrepareGood_2";    // unused
    static inline const std::string BattlePrepareGood_3 = "LDK_BattlePrepareGood_3";    // unused
    static inline const std::string CoopPrepareRevivalX1State =
        "CoopPrepareRevivalX1State";                                                   // int, 1, per player
    static inline const std::string UserTimeZone = "UserTimeZone";                     // int, -1
    static inline const std::string UserWeaponTimeZone = "UserWeaponTimeZone";         // unused
    static inline const std::string ChapterStoryShowPre = "LDK_ChapterStoryShowPre_";  // unused
    // int, 0, per player and chapter: "LDK_StoryAutoNewChapterSignPre__39_3" for chapter 3.
    static inline const std::string StoryAutoNewChapterSignPre = "LDK_StoryAutoNewChapterSignPre_";
    static inline const std::string IsFirstChallengeCompleted =
        "LDK_IsFirstChallengeCompleted";  // int, 0, per player
    static inline const std::string FirstSurvivalBtnClicked =
        "LDK_FirstSurvivalBtnClicked";                                                // int, 0, per player
    static inline const std::string FirstPvPBtnClicked = "LDK_FirstPvPBtnClicked";    // int, 0, per player
    static inline const std::string ActivityBtnClickedDay = "ActivityBtnClickedDay";  // int, 0, per player
    static inline const std::string SettingMusicKey = "SettingMusicKey";              // int, 1; 1 on, 0 off
    static inline const std::string SettingSoundKey = "SettingSoundKey";              // int, 1; 1 on, 0 off
    static inline const std::string KEY_AppVersion = "KEY_AppVersion";                // text, empty
    static inline const std::string KEY_PushWeaponId = "KEY_PushWeaponId";  // text, empty; ids joined by "|"
    static inline const std::string KEY_Quality = "KEY_Quality";            // text, empty; quality level name
    static inline const std::string KEY_Fps = "KEY_Fps";                    // int, 0; below 1 means 60
    static inline const std::string FundFirstClose = "FundFirstClose";      // int, 0
    static inline const std::string Pay_Count = "Pay_Count";                // int, 0
    static inline const std::string AD_RewardCount = "AD_RewardCount";      // int, 0
    static inline const std::string AD_InterstitialCount = "AD_InterstitialCount";  // int, 0

    // The analytics passes these texts itself.
    static constexpr const char* Sign_TotalDay = "Sign_TotalDay";              // int, 0
    static constexpr const char* Sign_ConstDay = "Sign_ConstDay";              // int, 0
    static constexpr const char* Sign_LastSignDate = "Sign_LastSignDate";      // text, "1970/1/1 0:0:0"
    static constexpr const char* Login_TotalDay = "Login_TotalDay";            // int, 0
    static constexpr const char* Login_ConstDay = "Login_ConstDay";            // int, 0
    static constexpr const char* Login_LastLoginDate = "Login_LastLoginDate";  // text, "1970/1/1 0:0:0"

    static inline const std::string CDK_UsedBefore = "CDK_UsedBefore";  // text, empty; codes joined by "|"
};
