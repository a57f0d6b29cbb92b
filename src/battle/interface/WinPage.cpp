/*
 * Shows the result of a won battle and leads the player on to the next page. Init puts the
 * player's weapon away and hands its options to WinPageShow, which unpacks level-up data, awards
 * and kill awards for Show. Show fills the ordinary gold and kill rows first, then lets the
 * holiday or contract variant overwrite them, and only then announces the reward and logs the
 * texts. Show also runs the continue step itself, so navigation can start while the page is still
 * being set up. Buttons call registered method names, while piggy bank, advert and level-up
 * changes arrive through the event bus.
 */
#include "battle/interface/WinPage.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <utility>

#include "armory/StorageManager.h"
#include "armory/WeaponData.h"
#include "battle/actors/bases/AIAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/actors/companions/AniAgent.h"
#include "battle/interface/PVEUIManager.h"
#include "battle/stage/SectionManager.h"
#include "battle/stage/StageManager.h"
#include "battle/weapons/HWeapon.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "common/GlobalMiscData.h"
#include "common/TimeUtil.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "data/Localization.h"
#include "data/StaticValueManager.h"
#include "data/records/ProgressRecords.h"
#include "data/rows/ProgressRows.h"
#include "engine/animation/Tweens.h"
#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/ProgramSettings.h"
#include "engine/device/Settings.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/Renderer.h"
#include "modes/activity/ActivityBattle.h"
#include "modes/activity/ActivityManager.h"
#include "platform/AdvertisingManager.h"
#include "platform/FalcrestSDKMgr.h"
#include "progression/UserRoleManager.h"
#include "services/DGAddService.h"
#include "store/PackageManager.h"
#include "store/PackagePushWeapon.h"
#include "store/offers/OneTimeDiscount.h"
#include "store/PackageTimeLimit.h"
#include "ui/audio/UIAudioDefs.h"
#include "ui/audio/UIAudioManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"
#include "ui/popups/HudManager.h"
#include "ui/popups/SimplePopPage.h"
#include "ui/widgets/TopMenu.h"

namespace {
const bool registered_WinPage = engine::ComponentRegistry::Register<WinPage>("WinPage");

using GameMode_WinPage = GlobalMiscData::GameMode;
constexpr int kPlayNoAd_WinPage = 8;  // the advert state "nothing to play"
constexpr int kHoliday = 2;     // StageLevel.cre_bace of a holiday stage
const engine::Color kWhite_WinPage{1, 1, 1, 1};

// These helpers accept null, so a template may leave out parts without each caller testing for
// them.
void SetShown_WinPage(engine::SceneObject* o, bool shown) {
    if (o) o->SetActive(shown);
}
void SetText_WinPage(engine::Text* t, const std::string& text) {
    if (t) t->setText(text);
}
void SetColor_WinPage(engine::Text* t, const engine::Color& c) {
    if (t) t->setColor(c);
}

// A float as the game writes its amounts: seven significant digits, no trailing zeros, no
// exponent, so 100 gold with a 20 % bonus reads 120 and not the float's 120.00001.
std::string FloatText(float value) {
    char buf[64];
    std::snprintf(buf, sizeof(buf), "%.7g", static_cast<double>(value));
    // %.7g switches to an exponent from ten million on: 12000000 would read 1.2e+07, so it is
    // printed again without decimals as 12000000.
    if (std::string(buf).find_first_of("eE") != std::string::npos)
        std::snprintf(buf, sizeof(buf), "%.0f", static_cast<double>(value));
    return buf;
}

GameMode_WinPage Mode_WinPage() {
    return GlobalMiscData::Instance()._gameMode;
}

// The page name travels as the only option of the scene change.
void GoUIScene_WinPage(const std::string& page) {
    PageManager::Instance().GoScene("UIScene", Options{std::any(page)});
}

// Reads 0 when no role is loaded.
int PlayerLevel_WinPage() {
    const auto& role = UserRoleManager::Instance().userRoleInfo;
    return role ? role->srvData.lv : 0;
}

// Works byte by byte, so a space becomes %20 and a two-byte UTF-8 letter becomes two escapes. The
// loop variable is unsigned because isalnum must not be given a negative value.
std::string PercentEncode(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            // Room for the percent sign, two hex digits and the terminating zero.
            char hex[4];
            std::snprintf(hex, sizeof(hex), "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

// Accepts the list either bare or wrapped in an optional, because any_cast matches the exact type
// only. A missing entry, another type or an empty optional all give nullopt, which KillRows treats
// differently from an empty list.
template <class T>
std::optional<std::vector<T>> ListOption(const Options& options, size_t index) {
    if (index >= options.size()) return std::nullopt;
    const std::any& item = options[index];
    if (const auto* list = std::any_cast<std::vector<T>>(&item)) return *list;
    if (const auto* maybe = std::any_cast<std::optional<std::vector<T>>>(&item)) return *maybe;
    return std::nullopt;
}

// The weapon offer after a stage the player had fire-power enough for: analytics count it.
void ReportOfferWithPowerEnough(const std::any& weapon) {
    const Wexlo::StageLevel* level = SectionManager::Instance().stageLevel;
    UserRoleInfo* role = UserRoleManager::Instance().userRoleInfo.get();
    std::shared_ptr<WeaponData> equipped =
        role ? StorageManager::Instance().GetWeaponData(role->srvData.primary) : nullptr;
    // Equal power counts as enough: a stage asking 500 is reported for a weapon of 500 but not for
    // one of 499.
    if (!level || !equipped || level->fire > static_cast<float>(equipped->power.Value())) return;
    auto& ga = SDK::FalcrestSDKMgr::GetInstance().gaManager;
    ga.FirePlentyWinWeaponNum();
    if (const auto* info = std::any_cast<const Wexlo::WeaponInfo*>(&weapon); info && *info)
        ga.FirePlentyWinWeaponIdNum((*info)->id);
}
}  // namespace

// --- the tables ---

const std::array<const char*, WinPage::KillAwardKinds>& WinPage::KillRowNames() {
    static const std::array<const char*, KillAwardKinds> names = {
        "HeadKillAward",  "BodyKillAward",        "LimbKillAward",          "SpecialKillAward", "ComboKillAward",
        "ComboHeadKillAward", "DoubleHeatShootAward", "ReDoubleHeatShootAward", "DoubleKillAward", "ReDoubleKillAward"};
    return names;
}

// Text keys in the same order as KillRowNames: id 1 takes Settlement7 and id 10 takes
// Settlement16.
const std::array<const char*, WinPage::KillAwardKinds>& WinPage::KillRowKeys() {
    static const std::array<const char*, KillAwardKinds> keys = {
        "Settlement7",  "Settlement8",  "Settlement9",  "Settlement10", "Settlement11",
        "Settlement12", "Settlement13", "Settlement14", "Settlement15", "Settlement16"};
    return keys;
}

// --- saved contract, share link ---

std::optional<WinPage::Contract> WinPage::ParseContract(const std::string& text) {
    return StageManager::ParseContract(text);
}

bool WinPage::FromSurvivalPage() {
    return StageManager::Instance().GVEEntranceName == "SurvivalModePage";
}

std::optional<WinPage::Contract> WinPage::SavedContract() {
    return StageManager::SavedContract();
}

std::string WinPage::ShareLink() {
    std::string host = engine::ProgramSettings::GetString("share_url");
    // Exactly one slash ends up between host and script, whether or not the setting ends with one.
    if (!host.empty() && host.back() != '/') host += '/';
    return host + "deeplink.php?appname=" + PercentEncode(engine::ProgramSettings::GetString("app_short_name")) +
           "&code=share&channel=app&shareType=win_share";
}

bool WinPage::IsHoliday() {
    const Wexlo::StageLevel* level = SectionManager::Instance().stageLevel;
    return level && level->cre_bace == kHoliday;
}

// Contract mode is the GVE game mode; it does not depend on a contract being readable, which is
// why SavedContract is tested separately.
bool WinPage::IsContract() {
    return Mode_WinPage() == GameMode_WinPage::GVE;
}

// Without a state machine the answer is None, which makes ChangeGoldBigState hide the money box.
E_AtmState WinPage::PigState() {
    const auto& pms = ATMManager::Instance().pms;
    return pms ? static_cast<E_AtmState>(pms->State()) : E_AtmState::None;
}

// --- life cycle ---

const std::vector<std::pair<const std::string*, WinPage::Handler>>& WinPage::PageEvents() {
    // OnAwake and OnDestroy both walk this table, so an entry added here is registered and
    // released alike. The refresh event is listed twice on purpose of two handlers: one updates
    // the piggy bank, the other activates the page.
    static const std::vector<std::pair<const std::string*, Handler>> events = {
        {&UIEventKeyDef::DoubleCoin, &WinPage::OnDoubleCoin},
        {&UIEventKeyDef::UI_WinPage_ATM_Refreh, &WinPage::EvenRefashZhu},
        {&UIEventKeyDef::UI_WinPage_ATM_Refreh, &WinPage::ActiveWinPage},
        {&UIEventKeyDef::UI_ATM_CountDownUpdate, &WinPage::PigUpdateTime},
        {&UIEventKeyDef::Data_RewardVideoRefrush, &WinPage::OnRefreshAd},
        {&UIEventKeyDef::UserLevelUpView_Disable, &WinPage::UserLevelUpDisable},
    };
    return events;
}

void WinPage::OnAwake() {
    PageBase::OnAwake();
    // These parts stay hidden until Show turns them on.
    for (auto& o : obj) SetShown_WinPage(o.get(), false);
    for (const auto& [name, handler] : PageEvents()) EventDispatcher::RegEvent(*name, engine::Handler::Of(this, handler));
    // The names are the strings by which the methods are called, so they have to keep their
    // spelling.
    RegisterMethod("OnClickOK", [this] { OnClickOK(); });
    RegisterMethod("OnClickAgain", [this] { OnClickAgain(); });
    RegisterMethod("OnClickTaskReward", [this] { OnClickTaskReward(); });
    RegisterMethod("PlayVideo", [this] { PlayVideo(); });
    RegisterMethod("FaceBookShare", [this] { FaceBookShare(); });
    RegisterMethod("GoldBigBtnOnClick", [this] { GoldBigBtnOnClick(); });
    RegisterMethod("Playaduio", [this] { Playaduio(); });
}

void WinPage::OnEnable() {
    const auto back = engine::Handler::Of(this, &WinPage::BackToUIScene);
    // OnEnable can run many times in the page's life; removing the handler first keeps it
    // registered once, so one event does not go back twice.
    EventDispatcher::UnRegEvent(UIEventKeyDef::UI_WinPage_BackToUIScene, back);
    EventDispatcher::RegEvent(UIEventKeyDef::UI_WinPage_BackToUIScene, back);
}

void WinPage::OnDestroy() {
    for (const auto& [name, handler] : PageEvents())
        EventDispatcher::UnRegEvent(*name, engine::Handler::Of(this, handler));
    // This handler is not in the table, as OnEnable registers it, so it is released separately.
    EventDispatcher::UnRegEvent(UIEventKeyDef::UI_WinPage_BackToUIScene, engine::Handler::Of(this, &WinPage::BackToUIScene));
    _levelUpData.reset();
    PageBase::OnDestroy();
}

// Pausing at the end of the show lasts one frame at most: the page lets nothing stay slowed.
void WinPage::Update() {
    if (engine::Time::timeScale() < 1) engine::Time::setTimeScale(1);
}

void WinPage::Init(const MaybeOptions& options) {
    // Player, agent, weapon manager and weapon are tested in turn, so the page opens even when one
    // of them is gone.
    if (ActionController* player = Wexlo::ActorManager::Instance().LocalPlayer()) {
        if (player->skm) player->skm->setEnabled(false);
        if (Wexlo::AIAgent* agent = player->AIAgent()) {
            if (agent->_weaponManager)
                if (HWeapon* weapon = agent->_weaponManager->MasterWeapon()) weapon->gameObject()->SetActive(false);
            if (::AniAgent* ani = agent->AniAgent()) ani->CrossFade("Layer1.CloseScope", 0.2f);
        }
    }
    // The options are stored first because WinPageShow takes no argument and reads them from here.
    _options = options;
    WinPageShow();
}

// Expects level-up data at index 0, awards at 1 and kill awards at 2. Whatever is missing or of
// another type falls back to a default or an absent list, so the page can open without options.
void WinPage::WinPageShow() {
    const Options none;
    const Options& o = _options ? *_options : none;
    LevelUpData levelUp;
    if (!o.empty())
        if (const auto* data = std::any_cast<LevelUpData>(&o[0])) levelUp = *data;
    Show(levelUp, ListOption<SrvAward>(o, 1), ListOption<KillAward>(o, 2));

    for (engine::RectTransform* rect : {down.get(), mask.get(), bottomBar.get(), big.get()})
        EventDispatcher::SendEvent(UIEventKeyDef::UI_RegBang, Options{std::any(false), std::any(rect)});
    // This comes before the effects test because it sets isEffects for every state but None.
    ChangeGoldBigState(PigState());
    if (isEffects && Effects)
        for (auto* effect : Effects->GetComponentsInChildren<engine::ParticleSystem>(true)) effect->Play();
    SetText_WinPage(PigMoneyText.get(), std::to_string(ATMManager::Instance().GetAtmValue()));
}

// The order matters: later steps overwrite what earlier ones put on the page, and the event and
// the log at the end read the final values.
void WinPage::Show(const LevelUpData& levelUpData, const std::optional<std::vector<SrvAward>>& awards,
                   const std::optional<std::vector<KillAward>>& killAwards) {
    PVEUIManager* battle = PVEUIManager::Instance();
    if (battle) battle->CurrentPage = "WinPage";
    PageManager::Instance()._curPageName = "WinPage";

    if (canvasGroup) {
        canvasGroup->setAlpha(0);
        engine::Tweens::Fade(canvasGroup.get(), 1, 2.3f)->SetDelay(0.5f)->SetUpdate(true);
    }
    if (TopMenu* top = PageManager::Instance().topMenu.get()) top->gameObject()->SetActive(true);
    if (battle) battle->UIClose();

    ATMManager::Instance().AutoPopATM();
    if (auto* limited = Package::PackageManager::Instance().GetPackage<Package::PackageTimeLimit>(
            Package::E_Package::TimeLimit))
        limited->PopPackageGuide();

    SetShown_WinPage(LevelAwardObj.get(), true);
    for (auto& o : obj) SetShown_WinPage(o.get(), true);

    // The doubled reward is offered only outside the BlackList and TargetRange modes, with a video
    // ready and VideoStage already won.
    const bool offer = Mode_WinPage() != GameMode_WinPage::BlackList &&
                       Mode_WinPage() != GameMode_WinPage::TargetRange &&
                       AdvertisingManager::Instance().IsPlayVideo(DoubleRewardPlacement) &&
                       StageManager::Instance().IsStageLevelWin(VideoStage);
    if (offer)
        if (auto& analytics = SDK::FalcrestSDKMgr::GetInstance().MyAnalytics)
            analytics->OnRewardBtnEnable(static_cast<AdvertisementType>(DoubleRewardPlacement));
    ShowVideoOffer(offer);

    // The page object is activated before its coroutine is started on it.
    gameObject()->SetActive(true);
    StartCoroutine(StopTimeLater());

    // Stored before OnClickAgain below, which reads it to decide whether a level-up view is due.
    _levelUpData = levelUpData;
    _awards = awards ? *awards : std::vector<SrvAward>{};
    GoldRows(_awards, killAwards ? *killAwards : std::vector<KillAward>{});
    KillRows(killAwards);
    // The scroll content is sized by the number of kill awards, with an absent list counting as
    // none.
    if (Content) Content->setSizeDelta({0, ListHeight(killAwards ? static_cast<int>(killAwards->size()) : 0)});

    OnClickAgain();
    // The continue step may already have left for the lobby; the page finishes its set-up anyway.
    ShowPig();
    if (TopMenu* top = PageManager::Instance().topMenu.get())
        if (top->config) top->config->gameObject()->SetActive(false);
    // The variants run after the ordinary rows and the video offer, since they replace amounts and
    // hide buttons set above.
    if (IsHoliday()) HolidayStage();
    if (IsContract()) ContractStage();
    // Sent last, as ContractStage may have changed both the amount and the currency.
    EventDispatcher::SendEvent(UIEventKeyDef::UI_WinPage_GoldJumpAnim, Options{std::any(rewardNum), std::any(rewardType)});
    TraceShown(killAwards);
}

// Amounts are read back from the labels, so the line reports what the page displays. Kill awards
// with an id outside 1 to 10 have no row and are left out.
void WinPage::TraceShown(const std::optional<std::vector<KillAward>>& killAwards) const {
    std::string kills;
    if (killAwards)
        for (const auto& k : *killAwards)
            if (k.id >= 1 && k.id <= KillAwardKinds)
                kills += (kills.empty() ? "" : ", ") + std::string(KillRowNames()[k.id - 1]) + " +" + std::to_string(k.count);
    // The bonus row is one of those the total adds up, so the line lists it with them.
    const std::string bonus = VIPAward && !VIPAward->text().empty() ? ", VIP " + VIPAward->text() : std::string();
    engine::Trace::Line("page", "WinPage: stage " + (LevelAwardValue ? LevelAwardValue->text() : std::string()) +
                                    ", kill awards [" + kills + "]" + bonus + ", total " +
                                    (GoldText ? GoldText->text() : std::string()) + " (" +
                                    (rewardType == PriceType::Diamond ? "diamonds" : "gold") + ")");
}

engine::Routine WinPage::StopTimeLater() {
    co_await engine::WaitSeconds(1.5f);
    engine::Time::setTimeScale(0);
}

// The plain enter button shows exactly when the video button does not, so one way on remains in
// either case.
void WinPage::ShowVideoOffer(bool offer) {
    SetShown_WinPage(button.get(), offer);
    SetShown_WinPage(isVideoEnter.get(), offer);
    SetShown_WinPage(EnterBtn.get(), !offer);
}

// An example with a 0.25 bonus: a gold award of 120 and kill awards adding up to 20 give a total
// of +150, a VIP row of +30 and a level row of +100. The kill part is taken out of the level row
// because it has rows of its own.
void WinPage::GoldRows(const std::vector<SrvAward>& awards, const std::vector<KillAward>& killAwards) {
    const Wexlo::StageLevel* level = SectionManager::Instance().stageLevel;
    const int goldBase = level ? level->gold_base : 0;
    int killSum = 0;
    for (const auto& k : killAwards) killSum += k.count;
    const float bonus = StaticValueManager::Instance().GetStaticValue(StaticType::GoldAccelerate);
    float G = 0;
    for (const auto& award : awards) {
        // This award displays the stage's base gold instead of its own count, and leaves ZongCoin
        // and rewardNum as they are.
        if (award.id == ChallengeGoldAwardId) {
            SetText_WinPage(GoldText.get(), "+" + std::to_string(goldBase));
            SetText_WinPage(DoubleCoin.get(), "+" + std::to_string(goldBase));
            SetShown_WinPage(Doublezhengshu.get(), true);
            SetShown_WinPage(DoubleCoinImage.get(), false);
            MissionLine();
        } else if (award.id == GoldAwardId) {
            rewardType = PriceType::Gold;
            G += static_cast<float>(award.count);
            // The unrounded total is kept because PlayVideo later passes it, cut to a whole
            // number, as the video's gold.
            ZongCoin = G * (1 + bonus);
            SetText_WinPage(GoldText.get(), "+" + FloatText(ZongCoin));
            SetText_WinPage(DoubleCoin.get(), "+" + FloatText(ZongCoin));
            SetText_WinPage(
                VIPAward.get(),
                "+" + std::to_string(static_cast<int>(ZongCoin - static_cast<float>(award.count))));
            SetColor_WinPage(VIP.get(), kWhite_WinPage);
            SetColor_WinPage(VipAwardValue.get(), kWhite_WinPage);
            rewardNum = static_cast<int64_t>(ZongCoin);
            SetText_WinPage(LevelAward.get(), Wexlo::Localization::GetText("Settlement19"));
            SetText_WinPage(LevelAwardValue.get(), "+" + FloatText(G - static_cast<float>(killSum)));
            MissionLine();
        }
    }
}

void WinPage::MissionLine() {
    if (IsContract()) {
        static const std::array<const char*, 5> keys = {"contract31", "contract30", "contract29", "contract28",
                                                        "contract27"};
        const auto contract = SavedContract();
        if (!contract) return;
        // The fourth number runs from 1 to 5 and picks the key: 1 gives contract31 and 5 gives
        // contract27. Any other value leaves the text untouched.
        const int d = (*contract)[3] - 1;
        if (d < 0 || d > 4) return;
        SetText_WinPage(MissionText.get(), Wexlo::Localization::GetText(keys[d]));
        SetColor_WinPage(MissionText.get(), kWhite_WinPage);
        return;
    }
    // Outside contract mode the line is the stage's localized name; without a stage the old text
    // stays.
    if (const Wexlo::Stage* stage = SectionManager::Instance().stage)
        SetText_WinPage(MissionText.get(), Wexlo::Localization::GetText(stage->name));
}

// An absent list hides every row and leaves the role alone. A list that is present, even an empty
// one, shows the rows it names and stores its sum on the role.
void WinPage::KillRows(const std::optional<std::vector<KillAward>>& killAwards) {
    if (!killAwards) {
        for (auto& row : killRows) SetShown_WinPage(row.obj.get(), false);
        return;
    }
    int sum = 0;
    for (const auto& award : *killAwards) {
        // Added before the range test, so awards without a row still count in the sum.
        sum += award.count;
        if (award.id < 1 || award.id > KillAwardKinds) continue;
        KillRow& row = killRows[award.id - 1];
        SetShown_WinPage(row.obj.get(), true);
        SetText_WinPage(row.label.get(), Wexlo::Localization::GetText(KillRowKeys()[award.id - 1]));
        SetText_WinPage(row.value.get(), "+" + std::to_string(award.count));
    }
    if (const auto& role = UserRoleManager::Instance().userRoleInfo) role->SetHeadShoot(sum);
}

// The piggy bank button appears only once PigStage is won; before that the method ends after
// hiding it.
void WinPage::ShowPig() {
    auto& atm = ATMManager::Instance();
    if (!StageManager::Instance().IsStageLevelWin(PigStage)) {
        if (Pigbtn) Pigbtn->gameObject()->SetActive(false);
        return;
    }
    if (PigImage) PigImage->setSprite(atm.GetATMLevelSprite(atm._AtmType()));
    SetText_WinPage(PigText.get(), std::to_string(atm.atm ? atm.atm->gem : 0));
    if (Pigbtn) {
        // The old listeners go first, so showing the page again does not make one click open the
        // piggy bank several times.
        Pigbtn->onClick().RemoveAllListeners();
        Pigbtn->onClick().AddListener([this] { ATMEnter(); });
    }
    UIAudioManager::Instance().PlayEffect(UIAudioDefs::UI_GetGem, 1, false);
}

// Overrides the ordinary layout: the certificate pictures replace the gold ones, the video offer
// and VIP row go, and both amounts become the stage's base gold, or +0 without a stage row.
void WinPage::HolidayStage() {
    for (auto* o : {NextBtn.get(), EnterBtn.get(), LevelAwardObj.get(), ZhengshuImage.get(), zhengshuImage.get()})
        SetShown_WinPage(o, true);
    for (auto* o : {isVideoEnter.get(), button.get(), killRows[0].obj.get(), VIPAwardObj.get(), GoldImage.get(),
                    GoldImaeg.get(), GoWin.get()})
        SetShown_WinPage(o, false);
    const Wexlo::StageLevel* level = SectionManager::Instance().stageLevel;
    const std::string gold = "+" + std::to_string(level ? level->gold_base : 0);
    SetText_WinPage(LevelAwardValue.get(), gold);
    SetText_WinPage(GoldText.get(), gold);
    EventDispatcher::SendEvent(UIEventKeyDef::UI_TopMenu_ShowCertificate);
}

// Pays in diamonds. The kill and VIP rows are hidden before the contract is read, so they are gone
// even when none can be parsed.
void WinPage::ContractStage() {
    SetShown_WinPage(killRows[0].obj.get(), false);
    SetShown_WinPage(VIPAwardObj.get(), false);
    const auto contract = SavedContract();
    if (!contract) return;  // no readable contract: its parts stay hidden
    rewardType = PriceType::Diamond;
    const int reward = (*contract)[5];
    // Contracts entered from the survival page pay in full, others half, rounded down: 25 becomes
    // 12.
    rewardNum = FromSurvivalPage() ? reward : reward / 2;
    SetText_WinPage(LevelAwardValue.get(), std::to_string(rewardNum));
    SetText_WinPage(GoldText.get(), std::to_string(rewardNum));
    // The icons change currency and the enter button replaces the video offer, so a contract
    // reward cannot be doubled.
    for (auto* o : {JewelIcon.get(), AwardJewelIcon.get(), EnterBtn.get()}) SetShown_WinPage(o, true);
    for (auto* o : {CoinIcon.get(), AwardCoinIcon.get(), isVideoEnter.get(), button.get()})
        SetShown_WinPage(o, false);
}

// --- continue, OK, tasks ---

void WinPage::GoMissionMap() {
    if (PVEUIManager* battle = PVEUIManager::Instance()) battle->GoPreparePage();
}

// The view starts from the level before the battle, or 0 without level-up data. `click` is handed
// on to it and may be null.
void WinPage::PopLevelUpView(int toLevel, std::function<void()> click, bool unNeedClose) {
    HudManager::Instance().PopUserLevelUpView(_levelUpData ? _levelUpData->oldLevel : 0, toLevel, std::move(click),
                                              unNeedClose);
}

// The continue step, run by Show as well as by the button. A finished achievement keeps the player
// here; otherwise the way leads to the prepare page, at once or through the level-up view's click.
void WinPage::OnClickAgain() {
    const auto& role = UserRoleManager::Instance().userRoleInfo;
    const int playerId = role ? role->srvData.id : 0;
    // Both states are fetched, but only status 2 holds the page. Without a role the query uses
    // player id 0.
    const auto rows = Wexlo::DAO<T_PlayerAchivement>::GetInfosWithSqlPrepare(
        "select * from player_achivement where player_id=?and (status=1 or status=2) order by status desc",
        Options{std::any(playerId)});
    bool finished = false;
    for (const auto& row : rows) finished = finished || row.Status() == 2;
    const bool levelUp = _levelUpData && _levelUpData->isLevelUp;
    if (finished) {
        if (levelUp) PopLevelUpView(PlayerLevel_WinPage(), nullptr, true);
        return;  // the page stays for the achievement
    }
    if (levelUp) {
        PopLevelUpView(
            PlayerLevel_WinPage(),
            [] {
                if (PVEUIManager* battle = PVEUIManager::Instance()) battle->GoPreparePage();
            },
            true);
    } else {
        GoMissionMap();
    }
}

// Three ways out: the holiday page, a one-time weapon offer, or the level selection. A holiday
// stage returns at once and skips the contract bookkeeping at the end.
void WinPage::OnClickOK() {
    if (IsHoliday()) {
        GoUIScene_WinPage("NationalDayActivitiesPage");
        return;
    }
    Options offer;
    if (auto* push = Package::PackageManager::Instance().GetPackage<Package::PackagePushWeapon>(
            Package::E_Package::PushWeapon))
        offer = push->GetIsNeedPopPackage();
    // The offer list starts with a flag, followed by the two values the popup needs, which is why
    // more than two entries are required before they are read.
    const bool* present = offer.empty() ? nullptr : std::any_cast<bool>(&offer[0]);
    if (offer.size() > 2 && present && *present && !GlobalMiscData::GetIsTutorialBattle() && !isBack) {
        // Limits the offer to one per page: the second press finds the flag set and goes to the
        // level selection.
        isBack = true;
        // The popup is remembered so that BackToUIScene can close it before leaving the page.
        mOneTimeDiscount = PageManager::Instance().PopPage("OneTimeDiscount", Options{offer[1], offer[2], std::any(true)});
        ReportOfferWithPowerEnough(offer[1]);
    } else if (PVEUIManager* battle = PVEUIManager::Instance()) {
        battle->GoSelectLevelPage();
    }
    // Runs whether an offer or the level selection was opened. The next refresh is stored as an
    // absolute time, the current local timestamp plus ContractCoolDown, and the saved contract
    // stage is set back to 0.
    if (IsContract() && FromSurvivalPage()) {
        StageManager::Instance().CurContractModState(StageManager::ContractModState::Enter);
        engine::Settings::SetInt("GVESendRefreshCD", static_cast<int>(TimeUtil::GetLocalTS()) + ContractCoolDown);
        engine::Settings::SetInt("GVEStageLevelID", 0);
    }
}

// Goes to the mission page, after the level-up view if there is one.
void WinPage::OnClickTaskReward() {
    const bool levelUp = _levelUpData && _levelUpData->isLevelUp;
    auto missions = [] {
        if (PVEUIManager* battle = PVEUIManager::Instance()) battle->GoMissionPage();
    };
    if (!levelUp) {
        missions();
        return;
    }
    // Shows a single step up, so an old level of 4 is announced as 5 whatever the current level
    // is, while OnClickAgain announces the current level.
    PopLevelUpView(_levelUpData->oldLevel + 1, missions, false);
}

// --- the double reward ---

void WinPage::PlayVideo() {
    auto& ads = AdvertisingManager::Instance();
    if (!ads.IsPlayVideo(DoubleRewardPlacement)) {
        ads.PopNoVideoNotice();
        return;
    }
    // Amounts are copied before the video starts, so the callbacks need neither the page's fields
    // nor the stage row.
    const int gold = static_cast<int>(ZongCoin);
    // The page can be destroyed while the video plays; the callbacks test this reference before
    // touching it, and the reward popup opens either way.
    engine::Ref<WinPage> self(this);
    const auto battle =
        Activity::ActivityManager::Instance().GetActivityAs<Activity::ActivityBattle>(Activity::E_Activity::Battle);
    const Wexlo::StageLevel* stage = SectionManager::Instance().stageLevel;
    if (battle && stage && battle->CheckIsActivityStageLevel(stage->id) &&
        GlobalMiscData::Instance()._gameMode == GlobalMiscData::GameMode::MultipleHit) {
        // A holiday stage pays its base gold again in holiday coins after the video's gold.
        const Currency coins(PriceType::Clg_Gold, stage->gold_base);
        ads.RandomPlayVideoAdvertisiment(gold, 0, [self, coins](const AddMoney&) {
            // The holiday coins are added inside the video's callback, and the popup waits for
            // that second step, so it appears once both have come through.
            DGAddService::Instance().AddCurrency(std::optional<Currency>(coins), [self, coins](const AddMoney&) {
                if (self) self->ShowVideoOffer(false);
                PageManager::Instance().PopPage("NewAchievementsPopPage", Options{std::any(coins)});
                EventDispatcher::SendEvent(UIEventKeyDef::UI_TopMenu_ShowCertificate);
            });
        });
        return;
    }
    ads.RandomPlayVideoAdvertisiment(gold, 0, [self, gold](const AddMoney&) {
        PageManager::Instance().PopPage("NewAchievementsPopPage", Options{std::any(gold), std::any(0)});
        if (self) self->ShowVideoOffer(false);
    });
}

void WinPage::FaceBookShare() {
    // Without the deep-link address there is nothing worth sharing.
    if (engine::ProgramSettings::GetString("share_url").empty()) {
        engine::Trace::Line("host", "share: no deep-link address set");
        return;
    }
    // Kept in a field, so the link last shared can be read after the call.
    lastShareLink = ShareLink();
    engine::Trace::Line("host", "share " + lastShareLink);
    if (auto& bridge = SDK::FalcrestSDKMgr::GetInstance().MyFBSDK) bridge->Share(lastShareLink);
}

// --- the piggy bank ---

void WinPage::ChangeGoldBigState(E_AtmState state) {
    if (state == E_AtmState::None) {
        for (auto* o : {WPigTime ? WPigTime->gameObject() : nullptr, PigLevel1.get(), PigLevel2.get(), PigLevel3.get(),
                        image.get(), BtnMoneyBox.get()})
            SetShown_WinPage(o, false);
        return;
    }
    if (state == E_AtmState::CountDown) SetShown_WinPage(GoWin.get(), false);
    isEffects = true;
    const int type = ATMManager::Instance()._AtmType();
    // Types 1 to 5 map to entries 0 to 4; a type outside that range or an empty path keeps the
    // present sprite.
    if (ImgMonerBox && type >= 1 && type <= 5 && !LevelPigS[type - 1].empty())
        ImgMonerBox->setSprite(engine::Resources::Load<engine::Sprite>(LevelPigS[type - 1]));
    if (state == E_AtmState::CountDown) return;
    const int level = static_cast<int>(state);  // Unlock 1, Half 2, Full 3
    SetShown_WinPage(PigLevel1.get(), level == 1);
    SetShown_WinPage(PigLevel2.get(), level == 2);
    SetShown_WinPage(PigLevel3.get(), level == 3);
    // The remaining time is shown for the full state only.
    SetShown_WinPage(WPigTime ? WPigTime->gameObject() : nullptr, level == 3);
    SetShown_WinPage(image.get(), true);
    SetShown_WinPage(BtnMoneyBox.get(), true);
    // The back button is looked up by name and hidden while the money box is on the page.
    if (engine::SceneObject* back = engine::SceneObject::Find("btn_back")) back->SetActive(false);
}

// Colour and scale are reset first, so every pulse starts from the same look.
engine::Routine WinPage::ImgMoneyBoxPulse() {
    if (ImgMonerBox) ImgMonerBox->setColor(kWhite_WinPage);
    if (BtnMoneyBox) BtnMoneyBox->transform().setLocalScale({1, 1, 1});
    co_await engine::WaitSeconds(3);
    // Two yoyo loops are one way there and one way back, so the box ends at its normal size after
    // two seconds; the colour below does the same.
    if (BtnMoneyBox) engine::Tweens::Scale(BtnMoneyBox->transform(), 1.2f, 1)->SetLoops(2, engine::LoopType::Yoyo);
    if (ImgMonerBox) engine::Tweens::Color(ImgMonerBox.get(), ScaleColor, 1)->SetLoops(2, engine::LoopType::Yoyo);
    ChangeGoldBigState(PigState());
}

void WinPage::ATMEnter() {
    ATMManager::Instance().PopATM(false, E_AtmState::None);
}

void WinPage::GoldBigBtnOnClick() {
    // The popup receives the state at the moment of the click, not the one last drawn.
    PageManager::Instance().PopPage("GoldPigPopPage", Options{std::any(PigState())});
}

void WinPage::Playaduio() {
    // The sound is held back through tutorial phase 8.
    if (GlobalMiscData::TutorialPhase() > 8) UIAudioManager::Instance().PlayEffect(UIAudioDefs::UI_GetGem, 1, false);
}

// --- bus handlers ---

MaybeOptions WinPage::EvenRefashZhu(bool, const MaybeOptions&) {
    auto& atm = ATMManager::Instance();
    if (PigImage) PigImage->setSprite(atm.GetATMLevelSprite(atm._AtmType()));
    SetText_WinPage(PigText.get(), std::to_string(atm.atm ? atm.atm->gem : 0));
    ChangeGoldBigState(PigState());
    return std::nullopt;
}

MaybeOptions WinPage::ActiveWinPage(bool, const MaybeOptions&) {
    gameObject()->SetActive(true);
    return std::nullopt;
}

// The time can arrive as int, float or double, and any_cast converts nothing, so each type is
// tried in turn. Any other type is ignored and the old time stays.
MaybeOptions WinPage::PigUpdateTime(bool, const MaybeOptions& options) {
    if (!options || options->empty()) return std::nullopt;
    double seconds = 0;
    if (const auto* i = std::any_cast<int>(&options->front()))
        seconds = *i;
    else if (const auto* f = std::any_cast<float>(&options->front()))
        seconds = *f;
    else if (const auto* d = std::any_cast<double>(&options->front()))
        seconds = *d;
    else
        return std::nullopt;
    SetText_WinPage(WPigTime.get(), TimeUtil::GetRefreshTime(seconds));
    // At zero or below the countdown is over and GoWin is hidden.
    if (seconds <= 0) SetShown_WinPage(GoWin.get(), false);
    return std::nullopt;
}

// Matters only while the video button is up: when the reported state says nothing can be played,
// the button stays visible but takes no more clicks.
MaybeOptions WinPage::OnRefreshAd(bool, const MaybeOptions& options) {
    if (!options || options->empty() || !isVideoEnter || !isVideoEnter->activeSelf()) return std::nullopt;
    const auto* state = std::any_cast<int>(&options->front());
    if (state && *state == kPlayNoAd_WinPage)
        if (auto* b = isVideoEnter->GetComponent<engine::Button>()) b->setInteractable(false);
    return std::nullopt;
}

// Once the level-up view closes, the video offer is withdrawn and the plain enter button returns.
MaybeOptions WinPage::UserLevelUpDisable(bool, const MaybeOptions&) {
    ShowVideoOffer(false);
    return std::nullopt;
}

MaybeOptions WinPage::BackToUIScene(bool, const MaybeOptions&) {
    // A weapon offer that is still open takes the back request for itself; the scene changes only
    // when none is showing.
    if (mOneTimeDiscount && mOneTimeDiscount->gameObject()->activeSelf() && mOneTimeDiscount->enabled()) {
        // The offer has its own back handling, which is preferred; another page type is simply
        // closed.
        if (auto* offer = dynamic_cast<OneTimeDiscount*>(mOneTimeDiscount.get()))
            offer->OnKeyBack();
        else
            mOneTimeDiscount->Close();
        return std::nullopt;
    }
    GoUIScene_WinPage("WeaponDisplayPage");
    return std::nullopt;
}

// --- template ---

void WinPage::Serialize(engine::Fields& fields) {
    PageBase::Serialize(fields);
    // Each kill row takes three keys built from its name: for the first, HeadKillAwardObj,
    // HeadKillAward and HeadKillAwardValue.
    for (int i = 0; i < KillAwardKinds; ++i) {
        const std::string name = KillRowNames()[i];
        fields.Ref(name + "Obj", killRows[i].obj);
        fields.Ref(name, killRows[i].label);
        fields.Ref(name + "Value", killRows[i].value);
    }
    fields.Ref("LevelAwardObj", LevelAwardObj);
    fields.Ref("LevelAward", LevelAward);
    fields.Ref("LevelAwardValue", LevelAwardValue);
    fields.Ref("Content", Content);
    fields.Ref("GoldText", GoldText);
    fields.Ref("VIPAwardObj", VIPAwardObj);
    fields.Ref("VIPAward", VIPAward);
    fields.Ref("VIP", VIP);
    fields.Ref("VipAwardValue", VipAwardValue);
    fields.Field("VIPColor", VIPColor);
    fields.Ref("MissionText", MissionText);
    fields.Ref("DoubleCoin", DoubleCoin);
    fields.Ref("Doublezhengshu", Doublezhengshu);
    fields.Ref("DoubleCoinImage", DoubleCoinImage);
    fields.Ref("ZhengshuImage", ZhengshuImage);
    fields.Ref("GoldImage", GoldImage);
    fields.Ref("zhengshuImage", zhengshuImage);
    fields.Ref("GoldImaeg", GoldImaeg);
    fields.Ref("JewelIcon", JewelIcon);
    fields.Ref("AwardJewelIcon", AwardJewelIcon);
    fields.Ref("CoinIcon", CoinIcon);
    fields.Ref("AwardCoinIcon", AwardCoinIcon);
    fields.RefList("obj", obj);
    fields.Ref("EnterBtn", EnterBtn);
    fields.Ref("isVideoEnter", isVideoEnter);
    fields.Ref("button", button);
    fields.Ref("NextBtn", NextBtn);
    fields.Ref("Pigbtn", Pigbtn);
    fields.Ref("PigImage", PigImage);
    fields.Ref("PigText", PigText);
    fields.Ref("PigMoneyText", PigMoneyText);
    fields.Ref("WPigTime", WPigTime);
    fields.Ref("PigLevel1", PigLevel1);
    fields.Ref("PigLevel2", PigLevel2);
    fields.Ref("PigLevel3", PigLevel3);
    fields.Ref("image", image);
    fields.Ref("BtnMoneyBox", BtnMoneyBox);
    fields.Ref("ImgMonerBox", ImgMonerBox);
    // Keys count from 1 while the array counts from 0, so LevelPigS1 fills entry 0, matching the
    // type minus one in ChangeGoldBigState.
    for (int i = 0; i < 5; ++i) fields.Asset("LevelPigS" + std::to_string(i + 1), LevelPigS[i]);
    fields.Ref("GoWin", GoWin);
    fields.Field("ScaleColor", ScaleColor);
    fields.Ref("Effects", Effects);
    fields.Ref("down", down);
    fields.Ref("mask", mask);
    fields.Ref("bottomBar", bottomBar);
    fields.Ref("big", big);
}
