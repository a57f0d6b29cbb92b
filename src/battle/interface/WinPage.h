#pragma once
// The victory page of the battle: what the stage paid (stage gold, kill awards, VIP bonus, total),
// the holiday and contract variants of it, the piggy bank, the double-gold video offer and the ways
// back to the lobby. The battle root opens it as "winPage" with [LevelUpData, awards, kill awards].
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/stage/PVELevelManager.h"
#include "core/Options.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "store/ATMManager.h"
#include "store/PriceType.h"
#include "ui/navigation/PageBase.h"
#include "ui/navigation/PopPageBase.h"

class WinPage : public PageBase {
public:
    using SrvAward = PVELevelManager::SrvAward;
    using KillAward = PVELevelManager::KillAward;

    static constexpr int GoldAwardId = 900001;
    static constexpr int ChallengeGoldAwardId = 900003;
    static constexpr int KillAwardKinds = 10;      // KillAwardType ids 1 ... 10
    static constexpr float RowHeight = 95;          // units of one row of the award list
    static constexpr int VideoStage = 100103;       // the double-gold offer opens once this is won
    static constexpr int PigStage = 100104;         // the pig button shows once this is won
    static constexpr int DoubleRewardPlacement = 10;
    static constexpr int ContractCoolDown = 28800;  // seconds before the next contract is sent

    // A saved contract order: weapon type, required power, hit part, difficulty 1 ... 5, objective
    // text number, reward in diamonds.
    using Contract = std::array<int, 6>;
    // The one reading of the saved contract text: six integers joined by ","; none when the text is
    // shorter or an item is not a whole number.
    static std::optional<Contract> ParseContract(const std::string& text);
    // The current contract, from the key of the entrance it was started from.
    static std::optional<Contract> SavedContract();
    // The share link: the share endpoint's "deeplink.php" with the app's short name (both settings).
    static std::string ShareLink();
    // The height of the award list for n kill awards.
    static float ListHeight(int n) { return (n + 1) * RowHeight - 2 * RowHeight; }

    // --- life cycle ---
    void OnAwake() override;
    // Options: [LevelUpData, awards or none, kill awards or none].
    void Init(const MaybeOptions& options) override;
    void WinPageShow();
    void Show(const LevelUpData& levelUpData, const std::optional<std::vector<SrvAward>>& awards,
              const std::optional<std::vector<KillAward>>& killAwards);
    void Update() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Serialize(engine::Fields& fields) override;

    // --- buttons (bound in the template) ---
    void OnClickOK();
    // The continue step: the level-up view, the mission map, or staying for an achievement.
    void OnClickAgain();
    void OnClickTaskReward();
    void PlayVideo();
    void FaceBookShare();
    void GoldBigBtnOnClick();
    void Playaduio();
    void ATMEnter();

    // --- the piggy bank ---
    void ChangeGoldBigState(E_AtmState state);
    // Never started: a pulse of the pig button.
    engine::Routine ImgMoneyBoxPulse();

    // --- bus handlers ---
    MaybeOptions OnDoubleCoin(bool, const MaybeOptions&) { return std::nullopt; }
    MaybeOptions EvenRefashZhu(bool, const MaybeOptions&);
    MaybeOptions ActiveWinPage(bool, const MaybeOptions&);
    MaybeOptions PigUpdateTime(bool, const MaybeOptions& options);
    MaybeOptions OnRefreshAd(bool, const MaybeOptions& options);
    MaybeOptions UserLevelUpDisable(bool, const MaybeOptions&);
    MaybeOptions BackToUIScene(bool, const MaybeOptions&);

    // --- a kill-award row: `<Name>Obj` holding the label `<Name>` and the value `<Name>Value` ---
    struct KillRow {
        engine::Ref<engine::SceneObject> obj;
        engine::Ref<engine::Text> label, value;
    };
    // Row names by KillAwardType id - 1, and their label keys.
    static const std::array<const char*, KillAwardKinds>& KillRowNames();
    static const std::array<const char*, KillAwardKinds>& KillRowKeys();

    // --- set on the template ---
    std::array<KillRow, KillAwardKinds> killRows;
    engine::Ref<engine::SceneObject> LevelAwardObj;
    engine::Ref<engine::Text> LevelAward, LevelAwardValue;
    engine::Ref<engine::RectTransform> Content;  // the scrolling list of rows
    engine::Ref<engine::Text> GoldText;          // the total
    engine::Ref<engine::SceneObject> VIPAwardObj;
    engine::Ref<engine::Text> VIPAward, VIP, VipAwardValue;
    engine::Color VIPColor{1, 1, 1, 1};
    engine::Ref<engine::Text> MissionText;
    engine::Ref<engine::Text> DoubleCoin;  // the amount on the video button
    engine::Ref<engine::SceneObject> Doublezhengshu, DoubleCoinImage;
    engine::Ref<engine::SceneObject> ZhengshuImage, GoldImage, zhengshuImage, GoldImaeg;
    engine::Ref<engine::SceneObject> JewelIcon, AwardJewelIcon, CoinIcon, AwardCoinIcon;
    std::vector<engine::Ref<engine::SceneObject>> obj;  // decorations, hidden until shown
    engine::Ref<engine::SceneObject> EnterBtn, isVideoEnter, button, NextBtn;
    engine::Ref<engine::Button> Pigbtn;
    engine::Ref<engine::Image> PigImage;
    engine::Ref<engine::Text> PigText, PigMoneyText, WPigTime;
    engine::Ref<engine::SceneObject> PigLevel1, PigLevel2, PigLevel3, image, BtnMoneyBox;
    engine::Ref<engine::Image> ImgMonerBox;
    std::array<std::string, 5> LevelPigS;  // sprites LevelPigS1 ... LevelPigS5 by pig type
    engine::Ref<engine::SceneObject> GoWin;
    engine::Color ScaleColor{1, 1, 1, 1};
    engine::Ref<engine::SceneObject> Effects;  // particle effects of the pig
    engine::Ref<engine::RectTransform> down, mask, bottomBar, big;  // notch-adjusted

    // --- state ---
    float ZongCoin = 0;  // the total gold shown and offered for doubling
    PriceType rewardType = PriceType::Gold;
    int64_t rewardNum = 0;  // the amount announced to the top bar
    bool isBack = false;    // the one-time weapon offer was opened from this page
    bool isEffects = false;
    engine::Ref<PopPageBase> mOneTimeDiscount;
    std::optional<LevelUpData> _levelUpData;
    std::vector<SrvAward> _awards;
    std::string lastShareLink;  // what the last share sent

private:
    using Handler = MaybeOptions (WinPage::*)(bool, const MaybeOptions&);
    static const std::vector<std::pair<const std::string*, Handler>>& PageEvents();
    void GoldRows(const std::vector<SrvAward>& awards, const std::vector<KillAward>& killAwards);
    void KillRows(const std::optional<std::vector<KillAward>>& killAwards);
    void MissionLine();
    void HolidayStage();
    void ContractStage();
    void ShowVideoOffer(bool offer);
    void ShowPig();
    void GoMissionMap();
    void PopLevelUpView(int toLevel, std::function<void()> click, bool unNeedClose);
    engine::Routine StopTimeLater();
    void TraceShown(const std::optional<std::vector<KillAward>>& killAwards) const;
    static bool IsHoliday();
    static bool IsContract();
    static bool FromSurvivalPage();
    static E_AtmState PigState();

    MaybeOptions _options;
};
