/*
 * Gives the screens' sounds named constants, so callers ask for a clip without spelling out a
 * path. The values are plain string keys: UIAudioManager::GetClipByAudioKey appends one to
 * UIBasePath and loads the result, so a key finds a clip only if its text matches the resource
 * name in that folder. The class has no methods and no changing state. Being static inline, the
 * strings have one definition however many sources include the header.
 */
#pragma once
// Names of the screens' sound clips. A clip's resource path is UIBasePath followed by its key.
#include <string>

class UIAudioDefs {
public:
    // --- folders ---
    static inline const std::string BasePath = "Audio/UIAudioRes/";
    // Written out in full rather than built from BasePath, so a change to the shared part has to
    // be made in both. The closing slash is needed because the key is appended with nothing
    // between: Btn_GameStart becomes "Audio/UIAudioRes/NewUI/UI_Click_Gamestart".
    static inline const std::string UIBasePath = "Audio/UIAudioRes/NewUI/";

    // --- clip keys ---
    static inline const std::string Bg_Game = "UI_Music";
    static inline const std::string Fire_BG = "fire_BG";
    static inline const std::string Bg_MissionCompleted = "bgm_mission_win";
    static inline const std::string Bg_MissionFailed = "bgm_mission_lose";
    // Go by the value here: the clip with "mission_completed" in its name belongs to this
    // constant, while Bg_MissionCompleted holds "bgm_mission_win".
    static inline const std::string Bg_BossKilled = "bgm_mission_completed";
    static inline const std::string Btn_GameStart = "UI_Click_Gamestart";
    static inline const std::string Btn_Login = "UI_Btn";
    // Same text as Btn_Login. GetClipByAudioKey compares the text, so both names reach the one
    // clip it keeps; giving just one of them a new value would make Btn_Login load on every call.
    static inline const std::string Btn_Normal = "UI_Btn";
    static inline const std::string Btn_SelectLevel = "UI_Click_Selectlevel";
    static inline const std::string Btn_Switch = "UI_Click_Switch";
    static inline const std::string Ef_Battle_Bless = "event_buff_Bomb";
    static inline const std::string Ef_Decompose_Gun = "UI_Draw";
    static inline const std::string Ef_Buy_Gold = "UI_Get_Gold";
    static inline const std::string Ef_Obtain_Gun = "UI_Gun_Obtain";
    static inline const std::string Ef_Gun_LvUp_Progress = "UI_Gunup";
    static inline const std::string Ef_Gun_Part_LvUp = "UI_Gunupend";
    static inline const std::string Ef_PK_Match_Loading = "UI_Matching_Loading";
    static inline const std::string Ef_Match_10Sec = "UI_Matching_10sec";
    static inline const std::string Ef_Num_Scroll = "UI_Num";
    static inline const std::string Ef_Num_Scroll_End = "UI_Numend";
    static inline const std::string Ef_Player_LvUp = "UI_PlayerLevelUp";
    static inline const std::string Ef_Obtain_Props = "UI_Props_Obtain";
    static inline const std::string Ef_Rank_Up = "UI_Rank_Top";
    // The spelling is part of the resource name, so changing it here alone would make the load
    // look for another clip. UI_Reward is a separate key with the value "Reward".
    static inline const std::string Ef_Reaward = "UI_Reaward";
    static inline const std::string Ef_Task_Receive = "UI_Tasks_Receive";
    static inline const std::string Ef_Lock_Broken = "UI_unlock";
    static inline const std::string Ef_Gun_StarUp = "UI_Weapon_Advanced";
    static inline const std::string Ef_Gun_LvUp = "UI_Weaponup";
    static inline const std::string Ef_Level_Win = "mission_completed_close";
    static inline const std::string Ef_Level_Win_Panel = "mission_completed_panel";
    static inline const std::string Ef_Level_Failed = "mission_failed_close";
    static inline const std::string Ef_Level_Failed_Panel = "mission_failed_panel";
    static inline const std::string Ef_Skip_Level_1 = "UI_SkipLevels_bomb01";
    static inline const std::string Ef_Skip_Level_2 = "UI_SkipLevels_bomb02";
    static inline const std::string Ef_Skip_Level_3 = "UI_SkipLevels_bomb03";
    static inline const std::string Ef_Widget_LvUp = "UI_FangJu_Lvlup";
    static inline const std::string huode_zuanshi = "UI_Get_Diamonds";
    static inline const std::string Ef_Buy_Aide_Suc = "UI_Buy_Mercenary";
    static inline const std::string Ef_Buy_Weapon_Suc = "UI_Buy_Weapon";
    static inline const std::string Ef_Got_DaoJu = "UI_NiuDan_DaoJu";
    static inline const std::string Ef_Buy_TiLi = "UI_Buy_Spirit";
    static inline const std::string UI_Score_Num = "UI_Score_Num";
    static inline const std::string UI_Score_Numed = "UI_Score_Numed";
    static inline const std::string UI_Buy_Zhufu = "UI_Buy_Zhufu";
    static inline const std::string UI_WinPage_Star = "UI_WinPage_Star";
    // From here on the UI_ prefix belongs to the constant only: this key loads
    // "Audio/UIAudioRes/NewUI/LOGO", whereas UI_Score_Num keeps the prefix in its value.
    static inline const std::string UI_LOGO = "LOGO";
    static inline const std::string UI_Click = "Click";
    static inline const std::string UI_Slide = "Slide";
    static inline const std::string UI_Popup = "Popup";
    static inline const std::string UI_Pay_success = "Pay_success";
    static inline const std::string UI_Weapon_Upgrade = "Weapon_Upgrade";
    static inline const std::string UI_Equip = "Equip";
    static inline const std::string UI_EXP_Increase = "EXP_Increase";
    static inline const std::string UI_Reward = "Reward";
    static inline const std::string UI_Level_Up = "Level_Up";
    static inline const std::string UI_Click_Battle = "Click_Battle";
    static inline const std::string UI_Pullrod = "Pullrod";
    static inline const std::string UI_Aim_01 = "Aim_01";
    static inline const std::string UI_Aim_02 = "Aim_02";
    static inline const std::string UI_Getcoin = "Getcoin";
    static inline const std::string UI_GetGem = "GetGem";
};
