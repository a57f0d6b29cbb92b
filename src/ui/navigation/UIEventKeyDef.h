/*
 * Holds bus event names as class-wide constants, so a mistyped event name fails to compile instead
 * of going unheard. Nothing here sends or listens: a sender passes the constant to
 * EventDispatcher, as PopPageBase::Close does with UI_PopPage_Destory. The text, not the field's
 * name, is what travels. The two agree except in the fields marked otherwise, and no two fields
 * share a text. Nearly all are std::string; UI_RegBang and UI_SetBang are plain character
 * pointers.
 */
#pragma once
// The names of the bus events that screens, pages and a few battle objects exchange. Senders and
// listeners take the name from here rather than writing the text.
#include <string>

// Being static inline, each string is one object for the whole program however many sources
// include the header. A source that includes it gets the strings built before its own
// namespace-scope objects, so registrations made at program start can use them.
class UIEventKeyDef {
public:
    // A new key needs a text that no other field holds. Two fields with one text would name the
    // same event, and a listener for the first would also hear the second.
    static inline const std::string UI_EnterPage_EnterGame = "UI_EnterPage_EnterGame";
    // The text is kept letter for letter, "Mian" included. Changing it here is enough for code
    // that uses the field, but not for a place that holds the text itself.
    static inline const std::string UI_GameMianPage_RefreshUI = "UI_GameMianPage_RefreshUI";
    static inline const std::string UI_Chat_Move = "UI_Chat_Move";
    static inline const std::string UI_Chapter_Change = "UI_Chapter_Change";
    static inline const std::string UI_BossLevel_Change = "UI_BossLevel_Change";
    // Differs from UI_SLP_ChapterChangeAniCompleted in the prefix alone, OSSLP against SLP. They
    // are two events, so a listener on one does not hear the other.
    static inline const std::string UI_OSSLP_ChapterChangeAniCompleted = "UI_OSSLP_ChapterChangeAniCompleted";
    static inline const std::string UI_ChangeWeapon_info = "UI_ChangeWeapon_info";
    // This and UI_CWE_SubWeaponSelected are separate keys. Code that has to follow both selections
    // registers for both.
    static inline const std::string UI_CWE_WeaponSelected = "UI_CWE_WeaponSelected";
    static inline const std::string UI_CWE_SubWeaponSelected = "UI_CWE_SubWeaponSelected";
    static inline const std::string UI_CWE_ChangeSecondWeapon = "UI_CWE_ChangeSecondWeapon";
    static inline const std::string UI_EP_ChangeTime = "UI_EP_ChangeTime";
    static inline const std::string UI_EP_NormalLoginSucc = "UI_EP_NormalLoginSucc";
    static inline const std::string UI_EP_ServerSelected = "UI_EP_ServerSelected";
    static inline const std::string UI_EP_VarnholtLogin = "UI_EP_VarnholtLogin";
    // Not every key starts with "UI_": this one and the next two begin with another word, so the
    // prefix cannot be used to recognize the events of this class.
    static inline const std::string SurvivalModePage_EnterBatter = "SurvivalModePage_EnterBatter";
    static inline const std::string MSClicked_CloseClick = "MSClicked_CloseClick";
    static inline const std::string DaliyTaskModelCtrl_CloseClick = "DaliyTaskModelCtrl_CloseClick";
    // Changing, ChangeAniCompleted and Changed are three keys, and UI_Chapter_Change is a fourth.
    // The order of the fields here promises nothing about the order in which the events are sent.
    static inline const std::string UI_SLP_ChapterChanging = "UI_SLP_ChapterChanging";
    static inline const std::string UI_SLP_ChapterChangeAniCompleted = "UI_SLP_ChapterChangeAniCompleted";
    static inline const std::string UI_SLP_ChapterChanged = "UI_SLP_ChapterChanged";
    static inline const std::string UI_SLP_LevelSelected = "UI_SLP_LevelSelected";
    static inline const std::string UI_SLP_ChapterTypeChanged = "UI_SLP_ChapterTypeChanged";
    static inline const std::string UI_SPPP_SellSuccess = "UI_SPPP_SellSuccess";
    static inline const std::string UI_CEPP_ExchangeWeaponSelected = "UI_CEPP_ExchangeWeaponSelected";
    static inline const std::string UI_CEPP_ComponentTypeChanged = "UI_CEPP_ComponentTypeChanged";
    static inline const std::string UI_CEPP_ExchangeWeaponCompleted = "UI_CEPP_ExchangeWeaponCompleted";
    static inline const std::string UI_WIS_ItemSelected = "UI_WIS_ItemSelected";
    static inline const std::string UI_MRP_Refresh = "UI_MRP_Refresh";
    static inline const std::string UI_SP_SubPageParamChanged = "UI_SP_SubPageParamChanged";
    // This text is the beginning of the next one, which adds "_Succ". Match whole names: a test on
    // the start of the text would take both for the same event.
    static inline const std::string UI_SP_FineWeapon_Buy_OneOrTen = "UI_SP_FineWeapon_Buy_OneOrTen";
    static inline const std::string UI_SP_FineWeapon_Buy_OneOrTen_Succ = "UI_SP_FineWeapon_Buy_OneOrTen_Succ";
    static inline const std::string UI_SP_StoreItemSoldOut = "UI_SP_StoreItemSoldOut";
    static inline const std::string UI_SP_DailyGoodsEmpty = "UI_SP_DailyGoodsEmpty";
    static inline const std::string UI_SP_DailyGoodsRefresh = "UI_SP_DailyGoodsRefresh";
    static inline const std::string UI_SP_BuyGoods = "UI_SP_BuyGoods";
    // Sent under this text, not the field's own name.
    static inline const std::string UI_MONEY_REFRESH = "UI_Money_Refresh";
    static inline const std::string UI_Item_Click = "UI_Item_Click";
    // Sent under this text, not the field's own name.
    static inline const std::string UI_DAILY_SIGN = "UI_Daily_sign";
    // Sent under this text, not the field's own name.
    static inline const std::string UI_TOTAL_SIGN = "UI_Total_sign";
    // Sent under this text, not the field's own name.
    static inline const std::string UI_ANNOUNCE_CLICK = "UI_Announce_Click";
    // Not what PopPageBase::Close sends: a pop-up closed through the base is announced with
    // UI_PopPage_Destory, so waiting for this key alone would miss it.
    static inline const std::string UI_MP_PopPage_Close = "UI_MP_PopPage_Close";
    static inline const std::string UI_SGWPP_ShowWeaponEnd = "UI_SGWPP_ShowWeaponEnd";
    static inline const std::string UI_Click_Back_Key = "UI_Click_Back_Key";
    static inline const std::string UI_Show_nav_arrow = "UI_Show_nav_arrow";
    // Sent by PopPageBase::Close with one option, the object's name as a std::string. By then the
    // pop-up is out of the page manager but its object still exists. The name is sent as it
    // stands, so a listener may get "SomePage(Clone)" and has to allow for the ending that
    // PendingPageName cuts off.
    static inline const std::string UI_PopPage_Destory = "UI_PopPage_Destory";
    // Another pair where one text begins the other: the next key is this one plus "_Close".
    static inline const std::string UI_DAW_AchiveAward = "UI_DAW_AchiveAward";
    static inline const std::string UI_DAW_AchiveAward_Close = "UI_DAW_AchiveAward_Close";
    static inline const std::string UI_TMW_ClickBack = "UI_TMW_ClickBack";
    static inline const std::string UI_TopMenu_LosePageBackBtnClick = "UI_TopMenu_LosePageBackBtnClick";
    static inline const std::string UI_TopMenu_ShowCertificate = "UI_TopMenu_ShowCertificate";
    static inline const std::string UI_WeaponSystem_OnWeaponbtnClick = "UI_WeaponSystem_OnWeaponbtnClick";
    static inline const std::string UI_WeaponSystem_OnWeaponCellClick = "UI_WeaponSystem_OnWeaponCellClick";
    static inline const std::string UI_WeaponSystem_OnWeaponHave = "UI_WeaponSystem_OnWeaponHave";
    static inline const std::string UI_WeaponSystem_OnWeaponDisIsShow = "UI_WeaponSystem_OnWeaponDisIsShow";
    static inline const std::string UI_WeaponSystem_BtnsActiveSelf = "UI_WeaponSystem_BtnsActiveSelf";
    static inline const std::string UI_WeaponSystem_RefreshWeaponPro = "UI_WeaponSystem_RefreshWeaponPro";
    static inline const std::string UI_WeaponSystem_ShowBoltType = "UI_WeaponSystem_ShowBoltType";
    static inline const std::string UI_WeaponSystem_ShowBoltText = "UI_WeaponSystem_ShowBoltText";
    // Exit and Enter are written with a small m in "Weaponmodel". Upper and lower case count in
    // the text, so "ExitWeaponModel" would be a different key.
    static inline const std::string UI_WeaponSystem_ExitWeaponmodel = "UI_WeaponSystem_ExitWeaponmodel";
    static inline const std::string UI_WeaponSystem_EnterWeaponmodel = "UI_WeaponSystem_EnterWeaponmodel";
    // Separate from the WeaponPartInfo_ keys at the end of the class, which have no "UI_" in
    // front.
    static inline const std::string UI_WeaponPartInfoUpgrade = "UI_WeaponPartInfoUpgrade";
    static inline const std::string UI_DailyTask_Red = "UI_DailyTask_Red";
    // UI_Upgrade_Time_Show and UI_Advertising_Time_Show end in the same words but are keys of
    // their own. A listener here hears neither of them.
    static inline const std::string UI_Time_Show = "UI_Time_Show";
    static inline const std::string UI_Time_Complete_Remove = "UI_Time_Complete_Remove";
    static inline const std::string UI_Upgrade_Time_Show = "UI_Upgrade_Time_Show";
    static inline const std::string UI_Upgrade_TimeComplete_Show = "UI_Upgrade_TimeComplete_Show";
    static inline const std::string UI_Advertising_Time_Show = "UI_Advertising_Time_Show";
    static inline const std::string UI_Setting_Login = "UI_Setting_Login";
    static inline const std::string UI_DisplayWeapon_Refresh = "UI_DisplayWeapon_Refresh";
    static inline const std::string UI_DisplayWeapon_DeleteVideobtn = "UI_DisplayWeapon_DeleteVideobtn";
    static inline const std::string UI_MissionPage_BuyGoldSuccess = "UI_MissionPage_BuyGoldSuccess";
    // The doubled r belongs to the text, as "Refreh" does in UI_WinPage_ATM_Refreh. Copy such
    // names through the field rather than by typing them.
    static inline const std::string UI_MissionPage_RrefreshUI = "UI_MissionPage_RrefreshUI";
    static inline const std::string UI_Online_Time = "UI_Online_Time";
    static inline const std::string UI_Refresh_StoreItemCell = "UI_Refresh_StoreItemCell";
    static inline const std::string UI_WinPage_ATM_Refreh = "UI_WinPage_ATM_Refreh";
    // A bare word with no screen in front, so nothing in the text tells where it belongs. Look for
    // it here before giving a new event a similarly short name.
    static inline const std::string DoubleCoin = "DoubleCoin";
    static inline const std::string UI_WinPage_BackToUIScene = "UI_WinPage_BackToUIScene";
    static inline const std::string UI_WinPage_GoldJumpAnim = "UI_WinPage_GoldJumpAnim";
    static inline const std::string UI_WinPage_OneTimeDisplayPageDownload =
        "UI_WinPage_OneTimeDisplayPageDownload";
    // Close to UI_LosePage_LoseWeaponSystemPageDownLoad, but that one says LosePage and writes
    // "DownLoad" with a capital L. Neither text can stand in for the other.
    static inline const std::string UI_WinPage_LoseWeaponSystemPageDownload =
        "UI_WinPage_LoseWeaponSystemPageDownload";
    // Capitals in both field and text, unlike UI_MONEY_REFRESH, whose text is "UI_Money_Refresh".
    // The look of a field's name therefore does not tell its text; read the right-hand side.
    static inline const std::string UI_BUY_WEAPON_SUCCESS = "UI_BUY_WEAPON_SUCCESS";
    static inline const std::string UI_RefreshProp = "UI_RefreshProp";
    // Lock, Lock_And_Down, UiLock and UiLockRefresh are four keys, and the two unlocking ones,
    // UnLock and UiUnLock, come on top. Check the "Ui" part when choosing, since it is the sole
    // difference between UI_SurvivalModePage_Lock and UI_SurvivalModePage_UiLock.
    static inline const std::string UI_SurvivalModePage_Lock = "UI_SurvivalModePage_Lock";
    static inline const std::string UI_SurvivalModePage_UnLock = "UI_SurvivalModePage_UnLock";
    static inline const std::string UI_SurvivalModePage_Lock_And_Down = "UI_SurvivalModePage_Lock_And_Down";
    static inline const std::string UI_SurvivalModePage_SetModeActive = "UI_SurvivalModePage_SetModeActive";
    static inline const std::string UI_SurvivalModePage_MoDoubleLevelActive =
        "UI_SurvivalModePage_MoDoubleLevelActive";
    static inline const std::string UI_SurvivalModePage_UiLock = "UI_SurvivalModePage_UiLock";
    static inline const std::string UI_SurvivalModePage_UiUnLock = "UI_SurvivalModePage_UiUnLock";
    static inline const std::string UI_SurvivalModePage_UiLockRefresh = "UI_SurvivalModePage_UiLockRefresh";
    static inline const std::string UI_SurvivalModePage_DownloadWeapon = "UI_SurvivalModePage_DownloadWeapon";
    static inline const std::string UI_SurvivalModePage_MoDoubleKill_CloseClick =
        "UI_SurvivalModePage_MoDoubleKill_CloseClick";
    static inline const std::string UI_SurvivalModePage_MoDoubleKillIsShow =
        "UI_SurvivalModePage_MoDoubleKillIsShow";
    static inline const std::string UI_SurvivalModePage_CloseMoUltimateReward =
        "UI_SurvivalModePage_CloseMoUltimateReward";
    static inline const std::string UI_SurvivalModePage_MoUltimateRewardIsShow =
        "UI_SurvivalModePage_MoUltimateRewardIsShow";
    static inline const std::string UI_SurvivalModePage_ClickDoubleKillEvent =
        "UI_SurvivalModePage_ClickDoubleKillEvent";
    static inline const std::string UI_SurvivalModePage_ClickDaliyTaskEvent =
        "UI_SurvivalModePage_ClickDaliyTaskEvent";
    // RewardModel, RewardMod and RewardMode all occur in this group and differ by a letter or two.
    // This is the Model form.
    static inline const std::string UI_SurvivalModePage_ClickRewardModelEvent =
        "UI_SurvivalModePage_ClickRewardModelEvent";
    static inline const std::string UI_SurvivalModePage_ClickThreadEvent =
        "UI_SurvivalModePage_ClickThreadEvent";
    static inline const std::string UI_SurvivalModePage_ClickBlackListEvent =
        "UI_SurvivalModePage_ClickBlackListEvent";
    static inline const std::string UI_SurvivalModePage_ClickUltimateRewardEvent =
        "UI_SurvivalModePage_ClickUltimateRewardEvent";
    // The Mod form, without the "Event" ending that the other Click keys around it carry.
    static inline const std::string UI_SurvivalModePage_ClickRewardMod = "UI_SurvivalModePage_ClickRewardMod";
    static inline const std::string UI_SurvivalModePage_OpenOrCloseEnable =
        "UI_SurvivalModePage_OpenOrCloseEnable";
    static inline const std::string UI_SurvivalModePage_ZhuXianChanged = "UI_SurvivalModePage_ZhuXianChanged";
    // The Mode form. UI_SurvivalModePage_RewardModClose further down lacks the e and is another
    // event, so a close sent under one is not heard under the other.
    static inline const std::string UI_SurvivalModePage_RewardModeClose =
        "UI_SurvivalModePage_RewardModeClose";
    static inline const std::string UI_SurvivalModePage_RewardModeIsShow =
        "UI_SurvivalModePage_RewardModeIsShow";
    static inline const std::string UI_SurvivalModePage_BlackListClose = "UI_SurvivalModePage_BlackListClose";
    static inline const std::string UI_SurvivalModePage_BlackListRefreshProgress =
        "UI_SurvivalModePage_BlackListRefreshProgress";
    static inline const std::string UI_SurvivalModePage_BlackListIsShow =
        "UI_SurvivalModePage_BlackListIsShow";
    static inline const std::string UI_SurvivalModePage_BlackListCtrlEnter =
        "UI_SurvivalModePage_BlackListCtrlEnter";
    static inline const std::string UI_SurvivalModePage_MasterMissionModeClose =
        "UI_SurvivalModePage_MasterMissionModeClose";
    static inline const std::string UI_SurvivalModePage_MasterMissionModeOpen =
        "UI_SurvivalModePage_MasterMissionModeOpen";
    static inline const std::string UI_SurvivalModePage_MasterMissionModeRefreshProgress =
        "UI_SurvivalModePage_MasterMissionModeRefreshProgress";
    static inline const std::string UI_SurvivalModePage_MasterMissionModeIsShow =
        "UI_SurvivalModePage_MasterMissionModeIsShow";
    static inline const std::string UI_SurvivalModePage_DaliyTaskModelIsShow =
        "UI_SurvivalModePage_DaliyTaskModelIsShow";
    static inline const std::string UI_SurvivalModePage_DaliyTaskModelLevel =
        "UI_SurvivalModePage_DaliyTaskModelLevel";
    static inline const std::string UI_SurvivalModePage_RefreshRewardModeLevelBtn =
        "UI_SurvivalModePage_RefreshRewardModeLevelBtn";
    static inline const std::string UI_SurvivalModePage_RewardModClose = "UI_SurvivalModePage_RewardModClose";
    static inline const std::string UI_ATM_CountDownUpdate = "UI_ATM_CountDownUpdate";
    // The text names no particular page, and nothing here fixes what options travel with it.
    static inline const std::string UI_Page_Open = "UI_Page_Open";
    static inline const std::string UI_GoldPig_Close = "UI_GoldPig_Close";
    // Its neighbour below looks like the matching half, but that one's text says "StageChange"
    // while its field says StateChange. Taking both through the fields avoids the mismatch.
    static inline const std::string Data_Package_TimeLimit_TimeUpdate = "Data_Package_TimeLimit_TimeUpdate";
    // Sent under this text, not the field's own name.
    static inline const std::string Data_Package_TimeLimit_StateChange = "Data_Package_TimeLimit_StageChange";
    static inline const std::string UI_LosePage_GoLoseWeaponSystem = "UI_LosePage_GoLoseWeaponSystem";
    // The start of UI_LosePage_RefreshLoseWeaponSystemPageUnRegEvent, so here too the whole text
    // has to be compared.
    static inline const std::string UI_LosePage_RefreshLoseWeaponSystemPage =
        "UI_LosePage_RefreshLoseWeaponSystemPage";
    static inline const std::string UI_LosePage_LoseWeaponSystemPageDownLoad =
        "UI_LosePage_LoseWeaponSystemPageDownLoad";
    static inline const std::string UI_LosePage_RefreshLoseWeaponSystemPageUnRegEvent =
        "UI_LosePage_RefreshLoseWeaponSystemPageUnRegEvent";
    static inline const std::string UI_LosePage_BackToUIScene = "UI_LosePage_BackToUIScene";
    static inline const std::string UI_LosePage_FreeContinueEnter = "UI_LosePage_FreeContinueEnter";
    static inline const std::string UI_PausePage_RefreshInfo = "UI_PausePage_RefreshInfo";
    static inline const std::string UI_PausePage_Close = "UI_PausePage_Close";
    static inline const std::string UI_TaskShow_Close = "UI_TaskShow_Close";
    static inline const std::string UI_GuideWomanPopPage_Close = "UI_GuideWomanPopPage_Close";
    static inline const std::string UI_LoseWeaponSystemPage_Close = "UI_LoseWeaponSystemPage_Close";
    // AchievementsPopPage does not send this on its close button: it closes through
    // PopPageBase::Close, which sends UI_PopPage_Destory.
    static inline const std::string UI_AchievementsPopPage_Close = "UI_AchievementsPopPage_Close";
    static inline const std::string UI_StorePopupLackMoney_Close = "UI_StorePopupLackMoney_Close";
    static inline const std::string UI_WeaponBuySuc_Close = "UI_WeaponBuySuc_Close";
    static inline const std::string UI_WeaponDescountPopPage_Close = "UI_WeaponDescountPopPage_Close";
    static inline const std::string UI_GVESendTaskEnter = "UI_GVESendTaskEnter";
    static inline const std::string UI_GVESendTaskDownTimeStart = "UI_GVESendTaskDownTimeStart";
    static inline const std::string UI_GVESendTaskDownTimeRefresh = "UI_GVESendTaskDownTimeRefresh";
    static inline const std::string UI_GVESendTaskPowerPageJump = "UI_GVESendTaskPowerPageJump";
    static inline const std::string UI_LosePageWeaponSystemBackShowOneTimeDiscontPage =
        "UI_LosePageWeaponSystemBackShowOneTimeDiscontPage";
    // The Data_ keys of this class are separate from those of DataEventDef, where HudManager takes
    // the events that ask for notices.
    static inline const std::string Data_Game_Success = "Data_Game_Success";
    static inline const std::string Data_Game_Fail = "Data_Game_Fail";
    static inline const std::string Data_Game_State = "Data_Game_State";
    static inline const std::string Data_Weapon_Unlock_Change = "Data_Weapon_Unlock_Change";
    static inline const std::string ItemAutoRotate = "ItemAutoRotate";
    static inline const std::string PVEUIManage_AlertnessShow = "PVEUIManage_AlertnessShow";
    static inline const std::string PVEUIManage_TaskShowClose = "PVEUIManage_TaskShowClose";
    static inline const std::string AI_OnHit = "AI_OnHit";
    // A character pointer, not a std::string. Comparing it with another pointer by == compares
    // addresses, so turn one side into a std::string to compare the text. It needs no construction
    // at program start.
    static constexpr const char* UI_RegBang = "UI_RegBang";
    static constexpr const char* UI_SetBang = "UI_SetBang";
    // The same text is also the name of the widget template HudManager loads for the level-up
    // view. Here it is an event name, and renaming one does not rename the other.
    static inline const std::string UserLevelUpView = "UserLevelUpView";
    static inline const std::string UserLevelUpView_Disable = "UserLevelUpView_Disable";
    static inline const std::string LastShot_IsEnableBackBtnClick = "LastShot_IsEnableBackBtnClick";
    static inline const std::string ActionController_StartAIBehaviorTree =
        "ActionController_StartAIBehaviorTree";
    static inline const std::string ActionController_TankShot = "ActionController_TankShot";
    static inline const std::string ActionController_CageOnLock = "ActionController_CageOnLock";
    static inline const std::string ActionController_InCageAICurBt = "ActionController_InCageAICurBt";
    static inline const std::string ActionController_TreeHit = "ActionController_TreeHit";
    static inline const std::string ActionController_GasHit = "ActionController_GasHit";
    static inline const std::string ActionController_StartAttack = "ActionController_StartAttack";
    static inline const std::string ActionController_EndAttack = "ActionController_EndAttack";
    static inline const std::string BattleControlFireBtnUp = "BattleControlFireBtnUp";
    // Sent under this text, not the field's own name.
    static inline const std::string Data_RewardVideoRefrush = "Data_RewardVideoRefresh";
    static inline const std::string StorePageLS_FalseVideo = "StorePageLS_FalseVideo";
    static inline const std::string AchievementsPopPage_ShowDeleteVideoAward = "AchievementsPopPage_ShowDeleteVideoAward";
    static inline const std::string FundFirstExit = "FundFirstExit";
    static inline const std::string FundNewTipsRefresh = "FundNewTipsRefresh";
    // The part upgrade page: a purchase's new balance, the price colour, the level-up beat.
    static inline const std::string WeaponPartInfo_Refresh = "WeaponPartInfo_Refresh";
    // Begins with the whole of WeaponPartInfo_Refresh but is its own event: sending that one does
    // not reach listeners of this one.
    static inline const std::string WeaponPartInfo_RefreshRed = "WeaponPartInfo_RefreshRed";
    static inline const std::string WeaponPartInfo_PlayParticle = "WeaponPartInfo_PlayParticle";
};
