#pragma once
// The main lobby page: the attack button into the weapon hub, the other lobby screens, the sign-in
// state and record 100, the marks, and the once-per-device reset of the first-purchase records.
// Its offer corner: the rewarded video, the gold pig entry, the store and fund marks, the holiday
// pack and the cloud-save prompts, all recomputed on every refresh.
#include <array>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Options.h"
#include "data/records/StageSelect.h"
#include "lobby/ScrBarCtrl.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/navigation/PageBase.h"

enum class E_AtmState;

class GameMainPage : public PageBase {
public:
    static constexpr int SignRecord = 100;
    static constexpr int HolidayWeapon = 103024;

    void Start() override;
    void Init(const MaybeOptions& options) override;
    // After the show animation: the notch-sensitive nodes.
    void OnShowAnimEnd() override;
    // Leaving the page drops the inventory's 3D weapon model.
    void OnExit() override;
    void Serialize(engine::Fields& fields) override;

    void RefreshUI();
    // A daily task waits for its reward.
    bool RefreshTaskRed() const;
    void DailTaskRedCtrl();
    void PopQiandao();
    // Saves record 100: the date of the last seven-day sign-in and the days signed.
    static void Write(const std::tm& date, int dayCount);
    bool ShowLibaobtn(int /*id*/) const { return false; }
    // "UI_RegBang" for the notch, the video button, the carousel and the gold pig button.
    void RegBangNode();

    // --- the background that never stands still (each Init restarts the three chains) ---
    // Spins the elements of _rotate one after another.
    void StartRotate();
    // Sways the two icons sideways, when both are there.
    void IconMove();
    // Drifts the city picture to and fro in a 45 s cycle.
    void CityMove();

    // --- buttons ---
    void AttackBtnClicked();
    void PageBtnClicked(int index);
    void ShopCoinPage();
    void ShopJewelPage();
    void Setting();
    void PopMissionPage();
    void PopSign7PopPage();
    void Sign7Preview();
    void OnEnterWeaponInfoPage();
    void OnEnterDisCountInfoPage();
    void poplibao(int id);
    // The free-diamond debug grant; bound to no control unless the "debug_grants" setting is on.
    void addDiamond();
    void StarBoxBtnClicked() {}

    // --- achievements: the list of rows in progress or claimable ---
    // Only when a row is claimable.
    void PopAchievePopPage() { OpenAchievements(true); }
    void TempAchieveBtnClick() { OpenAchievements(false); }

    // --- the rewarded video of the offer corner (placement 6) ---
    void PlayVideo();
    // "UI_Time_Show" [id, seconds left, countdown]: the video's cool-down label (countdown 906).
    MaybeOptions MainADTimeRefresh(bool hasCallback, const MaybeOptions& options);
    // "UI_Time_Complete_Remove": a countdown ended.
    MaybeOptions MainADTimeRefreshComplete(bool hasCallback, const MaybeOptions& options);
    MaybeOptions OnRefreshUI(bool hasCallback, const MaybeOptions& options);
    // Hides the two offer buttons.
    MaybeOptions OnRefreshAchievementRed(bool hasCallback, const MaybeOptions& options);

    // --- the gold pig entry (record 305: level, stored gems, state) ---
    void ChangeGoldBigState(E_AtmState state);
    // "UI_WinPage_ATM_Refreh": the pig's record changed.
    MaybeOptions ActiveGameMainPage(bool hasCallback, const MaybeOptions& options);
    // "UI_ATM_CountDownUpdate" [seconds left].
    MaybeOptions PigUpdateTime(bool hasCallback, const MaybeOptions& options);
    void PopAtm();
    void GoldBigBtnOnClick();

    // --- the store button's marks and the fund entry ---
    void IsShowFreeVideo();
    void CheckFundEntry();
    void PopFundPage();

    // --- the holiday pack (promotion 9) ---
    void OpenJieRilibao();
    void CloseJierilibao();
    void ReFashShengDanInfo();
    // Buys the pack's product on the purchase road; the award shows once the store confirmed it.
    void BuyShengDan();

    // --- cloud save ---
    // The load prompt: online, signed in, and neither automatic saving nor the start-up check on.
    void SyncData();
    void LoadData();
    void SaveData();

    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPageDestroy() override;

    engine::Ref<ScrBarCtrl> Sbc;
    engine::Ref<engine::SceneObject> _RedIcon;
    engine::Ref<engine::Image> DailyTaskRed;
    engine::Ref<engine::SceneObject> Libaobtn;
    engine::Ref<engine::SceneObject> TimeLibao;
    engine::Ref<engine::SceneObject> Qiandaobtn;
    engine::Ref<engine::SceneObject> Hint;
    engine::Ref<engine::SceneObject> Xueshader;
    engine::Ref<engine::SceneObject> pos;
    engine::Ref<engine::SceneObject> pos1;
    engine::Ref<engine::SceneObject> button;    // the video button
    std::string material;                       // grey material of an unavailable video button
    engine::Ref<engine::SceneObject> VideoImeg;  // shown while a video can be played
    engine::Ref<engine::Image> _dimIcon;
    engine::Ref<engine::Text> _Value;
    std::string dim, coin;  // sprite paths of the diamond and coin icons
    engine::Ref<engine::Text> _VideoTime;
    engine::Ref<engine::Text> LimitText;  // countdown 605 of the limited offer
    // gold pig
    engine::Ref<engine::SceneObject> GoldPigBtn;
    engine::Ref<engine::SceneObject> BtnMoneyBox;
    engine::Ref<engine::Image> moneybox;
    std::array<std::shared_ptr<engine::Sprite>, 5> LevelPigS;  // the money box by pig level 1 to 5
    engine::Ref<engine::SceneObject> PigLevel1, PigLevel2, PigLevel3;  // opened, half full, full
    engine::Ref<engine::Text> PigTime;
    engine::Ref<engine::Text> PigMoneyText;
    engine::Ref<engine::Image> ImageValue;
    // store and fund
    engine::Ref<engine::SceneObject> _FreeVideoIcon, ganTanHao;
    engine::Ref<engine::SceneObject> StoreText, FreeStoreText;
    engine::Ref<engine::SceneObject> FundIcon, FundNewTips;
    // holiday pack
    engine::Ref<engine::SceneObject> jierilibao;
    engine::Ref<engine::Text> YuanJia, Xianjia, ZheKou;  // regular price, current price, discount
    // the moving background
    engine::Ref<engine::SceneObject> LeftIcon, RightIcon;  // may be absent
    float IconMoveTime = 1;                               // seconds of each icon move
    engine::Ref<engine::SceneObject> _CityBg;
    std::vector<engine::Ref<engine::SceneObject>> _rotate;  // spun in turn
    int a = 0;                                              // the element spinning now
    float angles = 360;                                     // spin target about the vertical axis, degrees
    float time = 0.5f;                                      // seconds of one spin
    float WaiteTime = 0.5f;                                 // seconds of rest after a spin
    engine::Ref<engine::Animator> _Hero;                    // cleared when the page is hidden
    bool IsPopLoign = true;  // the next Init is the first of this page object
    bool IsQianDao = false;  // today's daily sign is still open
    StageSelect _stageSelected = StageSelect::Default();

private:
    void MoveMarker(const engine::Ref<engine::SceneObject>& to);
    void ResetFirstPurchasesOnce();
    void OpenAchievements(bool onlyWithReward);
    void RefreshVideo();
    void SetVideoLook(bool available);
    void Listen(bool on);
    void ListenPig(bool on);
    void ListenPigRecord(bool on);
    using EventMethod = MaybeOptions (GameMainPage::*)(bool, const MaybeOptions&);
    void ListenOne(bool& listening, bool on, const std::string& name, EventMethod method);
    engine::Routine MoneyBoxRefresh();
    E_AtmState PigState() const;
    // Tags every tween of the three chains, so a new Init stops the old ones first.
    std::string TweenId() const;

    bool listening_ = false;
    bool listeningPig_ = false;        // "UI_ATM_CountDownUpdate", while shown
    bool listeningPigRecord_ = false;  // "UI_WinPage_ATM_Refreh", from Init until hidden
    engine::RoutineHandle moneyBox_;   // the one money-box routine
    std::optional<std::string> yuanJiaLead_;  // the regular price's laid-out text, before a price is added
};
