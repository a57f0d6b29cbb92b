/*
 * Runs the lobby's main screen and keeps its entries in step with the game state. Start binds the
 * button methods by name; Init repaints the page at a showing and restarts the background motion,
 * after which event handlers repaint the parts they concern. Subscriptions have three lifetimes:
 * the general ones last from OnAwake to OnPageDestroy, the pig countdown from OnEnable to
 * OnDisable, and the pig record from Init to OnDisable. Parts bound by the template may be absent
 * and are tested before use. The background tweens share one id, by which they are stopped
 * together.
 */
#include "lobby/GameMainPage.h"

#include <cstdio>
#include <vector>

#include "battle/stage/PVEGameManager.h"
#include "battle/stage/SectionManager.h"
#include "battle/stage/StageManager.h"
#include "armory/SpriteFields.h"
#include "common/GlobalMiscData.h"
#include "common/TimeUtil.h"
#include "core/Assert.h"
#include "core/EventDispatcher.h"
#include "platform/CloudSaveService.h"
#include "data/DataStore.h"
#include "data/LocalDataKey.h"
#include "common/StaticVoidCtrl.h"
#include "data/DAO.h"
#include "data/Localization.h"
#include "data/records/ProgressRecords.h"
#include "data/rows/ProgressRows.h"
#include "armory/StorageManager.h"
#include "engine/animation/Tweens.h"
#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/ProgramSettings.h"
#include "engine/device/Settings.h"
#include "modes/activity/ActivityManager.h"
#include "platform/AdvertisingManager.h"
#include "platform/FalcrestSDKMgr.h"
#include "progression/SystemTaskManager.h"
#include "progression/UserRoleManager.h"
#include "progression/signin/SignDate.h"
#include "progression/signin/Sign7Mode.h"
#include "services/CustomAddG.h"
#include "services/ServiceUtil.h"
#include "services/module_state.h"
#include "store/ATMManager.h"
#include "store/PackageManager.h"
#include "store/PackageMonetaryFund.h"
#include "store/PromotionOffer.h"
#include "store/goldpig/PigView.h"
#include "store/PurchaseRoad.h"
#include "store/PushgitManager.h"
#include "ui/audio/UIAudioDefs.h"
#include "ui/audio/UIAudioManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/popups/HudManager.h"
#include "ui/navigation/UIEventKeyDef.h"
#include "ui/widgets/TopMenu.h"

namespace {
const bool registered_GameMainPage = engine::ComponentRegistry::Register<GameMainPage>("GameMainPage");

constexpr int kLocalPlayer_GameMainPage = 39;
constexpr int kVideoCooldown = 906;  // countdown of the lobby video: 900 + its placement
constexpr int kLimitedOffer = 605;   // the main page's limited-offer countdown
constexpr float kCloudWait = 30;     // seconds the wait view stays at most for a cloud load or save
const std::string kAchievementRed = "OnRefreshAchievementRed";

void Show_GameMainPage(const engine::Ref<engine::SceneObject>& object, bool on) {
    if (object) object->SetActive(on);
}

// For a reference to a component: the whole object it sits on is switched, with everything else on
// that object.
template <class T>
void Show_GameMainPage(const engine::Ref<T>& part, bool on) {
    if (part) part->gameObject()->SetActive(on);
}

Package::PackageMonetaryFund* Fund_GameMainPage() {
    return Package::PackageManager::Instance().GetPackage<Package::PackageMonetaryFund>(
        Package::E_Package::MonetaryFund);
}

std::string TwoDigits_GameMainPage(int v) {
    char text[8];
    // Pads to two places, so 7 becomes "07". A longer number keeps its digits up to the seven that
    // fit the buffer.
    std::snprintf(text, sizeof text, "%02d", v);
    return text;
}

std::string DailySignState() {
    return Activity::ActivityManager::Instance().GetActivityPMS(Activity::E_Activity::DailySign);
}

}  // namespace

// The names are what the template's handlers look for, so renaming one here cuts off the button
// that uses it. "addDiamond" exists only when the "debug_grants" setting is 1.
void GameMainPage::Start() {
    engine::Settings::DeleteKey("RewardModelLevel");
    RegisterMethod("AttackBtnClicked", [this] { AttackBtnClicked(); });
    RegisterMethod("PageBtnClicked", [this](const std::any& arg) {
        // The pointer form of any_cast gives null for a missing argument or another type instead
        // of throwing. The -1 then matches no page in PageBtnClicked.
        const int* index = std::any_cast<int>(&arg);
        PageBtnClicked(index ? *index : -1);
    });
    RegisterMethod("ShopCoinPage", [this] { ShopCoinPage(); });
    RegisterMethod("ShopJewelPage", [this] { ShopJewelPage(); });
    RegisterMethod("Setting", [this] { Setting(); });
    RegisterMethod("PopMissionPage", [this] { PopMissionPage(); });
    RegisterMethod("PopSign7PopPage", [this] { PopSign7PopPage(); });
    RegisterMethod("Sign7Preview", [this] { Sign7Preview(); });
    RegisterMethod("PlayVideo", [this] { PlayVideo(); });
    RegisterMethod("OnEnterWeaponInfoPage", [this] { OnEnterWeaponInfoPage(); });
    RegisterMethod("OnEnterDisCountInfoPage", [this] { OnEnterDisCountInfoPage(); });
    RegisterMethod("poplibao", [this](const std::any& arg) {
        const int* id = std::any_cast<int>(&arg);
        poplibao(id ? *id : 0);
    });
    RegisterMethod("PopAchievePopPage", [this] { PopAchievePopPage(); });
    RegisterMethod("TempAchieveBtnClick", [this] { TempAchieveBtnClick(); });
    RegisterMethod("DailTaskRedCtrl", [this] { DailTaskRedCtrl(); });
    RegisterMethod("StarBoxBtnClicked", [this] { StarBoxBtnClicked(); });
    RegisterMethod("PopAtm", [this] { PopAtm(); });
    RegisterMethod("GoldBigBtnOnClick", [this] { GoldBigBtnOnClick(); });
    RegisterMethod("PopFundPage", [this] { PopFundPage(); });
    RegisterMethod("OpenJieRilibao", [this] { OpenJieRilibao(); });
    RegisterMethod("CloseJierilibao", [this] { CloseJierilibao(); });
    RegisterMethod("BuyShengDan", [this] { BuyShengDan(); });
    RegisterMethod("SyncData", [this] { SyncData(); });
    RegisterMethod("LoadData", [this] { LoadData(); });
    RegisterMethod("SaveData", [this] { SaveData(); });
    if (engine::ProgramSettings::GetInt("debug_grants", 0) == 1)
        RegisterMethod("addDiamond", [this] { addDiamond(); });
}

void GameMainPage::OnAwake() {
    PageBase::OnAwake();
    // Held until OnPageDestroy and not dropped in OnDisable, so a disabled page still takes these
    // events.
    Listen(true);
}

void GameMainPage::Init(const MaybeOptions& options) {
    PageBase::Init(options);
    RefreshUI();
    // Has to come before StartRotate, IconMove and CityMove. Otherwise each showing would add
    // another set of chains pulling at the same objects, and a kill placed later would stop the
    // new ones.
    engine::Tweens::KillById(TweenId());  // the chains of an earlier showing
    StartRotate();
    IconMove();
    if (Libaobtn) Libaobtn->SetActive(false);
    if (TimeLibao) TimeLibao->SetActive(false);

    auto rows =
        DataStore::Instance().Query("select * from player_module_status where player_id=? and type=?",
                                    Options{std::any(kLocalPlayer_GameMainPage), std::any(SignRecord)});
    // A failed query and an empty result are treated alike: the player gets a fresh sign-in
    // record.
    if (!rows || rows->empty()) {
        engine::Settings::DeleteKey("FirseWin100103");
        // The tm structure counts years from 1900 and months from 0, so this is 1 January 1970.
        // Write stores it as "1970", "01" and "01" with day count 0.
        std::tm epoch{};
        epoch.tm_year = 70;
        epoch.tm_mday = 1;
        Write(epoch, 0);
    }

    auto& pusher = PushgitManager::Instance();
    if (pusher._dateTime != 0) {
        if (Qiandaobtn) Qiandaobtn->SetActive(true);
        // Comes before the branch below, which reads the IsQianDao that this call may set.
        PopQiandao();
    } else if (Qiandaobtn) {
        Qiandaobtn->SetActive(false);
    }

    // The cloud offer takes the place of the sign-in pop-up for this showing. Clearing the flag
    // lets the next showing take the other branch.
    if (IsPopLoign) {
        SyncData();
        IsPopLoign = false;
    } else if (GlobalMiscData::TutorialPhase() > 8) {
        if (IsQianDao) PageManager::Instance().PopPage("Sign7PopPage", Options{std::any(0)});
        else pusher.FirstLogin();
    }
    CityMove();
    pusher.FirstLogin();
    ReFashShengDanInfo();

    if (_RedIcon) _RedIcon->SetActive(RefreshTaskRed());
    IsShowFreeVideo();
    CheckFundEntry();
    // OnDisable drops this subscription and OnEnable does not renew it, so it is taken up here.
    ListenPigRecord(true);
    if (Sbc) Sbc->RefreshFund();
    ResetFirstPurchasesOnce();
    MoveMarker(pos);
}

// Sets the purchase records back a single time per device: the stored key marks the work as done,
// and only its being non-empty matters.
void GameMainPage::ResetFirstPurchasesOnce() {
    if (!engine::Settings::GetString(LocalDataKey::GameVersion, "").empty()) return;
    // Written before the loop, so a later call returns at once even if the updates below have not
    // been answered.
    engine::Settings::SetString(LocalDataKey::GameVersion, LocalDataKey::GameVersion);
    auto& role = UserRoleManager::Instance();
    for (int n = 0; n <= 6; ++n) {
        // With n from 0 to 6 this covers 10101 to 10107 and 10201 to 10207. Types the player has
        // no record of are skipped.
        for (int type : {10101 + n, 10201 + n}) {
            PlayerModuleStatus* record = role.GetPlayerModuleStatus(type);
            if (!record) continue;
            // Changed in the cached record first, since that same record is what gets sent to be
            // stored.
            record->int1 = 0;
            module_state::UpdateModule_State(kLocalPlayer_GameMainPage, record, [](const nlohmann::json&) {});
        }
    }
}

// Stores a date and a day count in the sign-in record, all as text. Year, month and day go to
// Int_1, Int_2 and Int_3, the count to Int_4, and the last two fields are reset to "0".
void GameMainPage::Write(const std::tm& date, int dayCount) {
    char year[8];
    std::snprintf(year, sizeof year, "%04d", date.tm_year + 1900);
    // The month needs the added 1 because tm counts from 0: March is 2 there and is stored as
    // "03".
    module_state::UpdateModule_State({{"pid", std::to_string(kLocalPlayer_GameMainPage)},
                                      {"type", std::to_string(SignRecord)},
                                      {"Int_1", year},
                                      {"Int_2", TwoDigits_GameMainPage(date.tm_mon + 1)},
                                      {"Int_3", TwoDigits_GameMainPage(date.tm_mday)},
                                      {"Int_4", std::to_string(dayCount)},
                                      {"Int_5", "0"},
                                      {"Int_6", "0"}},
                                     [](const nlohmann::json&) {});
}

void GameMainPage::PopQiandao() {
    // Without an answer from IsDueToday the flag keeps its former value, rather than turning
    // false.
    if (const auto due = SignDate::IsDueToday(DailySignState())) IsQianDao = *due;
}

// The common repaint for the video, the money box, the store marks and the hint. Init, PlayVideo
// and several event handlers call it, so it must be able to run repeatedly. In the Unlock state
// each run also restarts the money box's 3 s wait.
void GameMainPage::RefreshUI() {
    RefreshVideo();
    auto& atm = ATMManager::Instance();
    ChangeGoldBigState(PigState());
    if (PigMoneyText) PigMoneyText->setText(std::to_string(atm.GetAtmValue()));
    IsShowFreeVideo();
    std::string pig = "pig hidden";
    if (PigState() != E_AtmState::None)
        pig = "pig state " + std::to_string(static_cast<int>(PigState())) + " level " +
              std::to_string(atm._AtmType()) + " gems " + std::to_string(atm.GetAtmValue());
    // Read after RefreshVideo above, which has just switched this object through SetVideoLook, so
    // the trace line tells the present state.
    const bool ready = VideoImeg && VideoImeg->activeSelf();
    engine::Trace::Line("page", std::string("GameMainPage: video ") + (ready ? "ready" : "grey") +
                                    (_Value ? " " + _Value->text() : "") + ", " + pig);
    // The hint stays until chapter 2 is unlocked.
    if (Hint) Hint->SetActive(StageManager::Instance().GetNewestChapterUnLocked() < 2);
}

bool GameMainPage::RefreshTaskRed() const {
    return SystemTaskManager::Instance().HasDailyTaskToClaim();
}

void GameMainPage::DailTaskRedCtrl() {
    if (!DailyTaskRed) return;
    DailyTaskRed->gameObject()->SetActive(false);
    if (RefreshTaskRed()) DailyTaskRed->gameObject()->SetActive(true);
}

void GameMainPage::OnShowAnimEnd() {
    PageBase::OnShowAnimEnd();
    RegBangNode();
}

void GameMainPage::OnExit() {
    PageBase::OnExit();
    // The controller may be absent, in which case there is no model to delete.
    if (auto* models = StorageManager::Instance().weaponModleController.get()) models->DeletModel();
}

void GameMainPage::RegBangNode() {
    // A missing part is still announced, with a null node, so the receiver of the event has to
    // cope with null.
    auto reg = [](bool left, engine::SceneObject* node) {
        EventDispatcher::SendEvent(UIEventKeyDef::UI_RegBang, Options{std::any(left), std::any(node)});
    };
    engine::Transform* notch = transform().Find("iphoneXliuhai");
    reg(true, notch ? notch->gameObject() : nullptr);
    reg(true, button.get());
    reg(false, Sbc ? Sbc->gameObject() : nullptr);
    reg(true, GoldPigBtn.get());
}

// --- the moving background ---

std::string GameMainPage::TweenId() const {
    // The instance id keeps two page objects apart, so that one page's KillById does not stop the
    // other's motion.
    return "GameMainPage#" + std::to_string(GetInstanceID());
}

// Spins one object at a time and calls itself for the next. With three objects the index runs 0,
// 1, 2 and back to 0, and each turn lasts "time" seconds followed by a pause of WaiteTime.
void GameMainPage::StartRotate() {
    if (_rotate.empty()) return;
    // The index survives between showings, so it is brought back into range should the list be
    // shorter now.
    if (a < 0 || a >= static_cast<int>(_rotate.size())) a = 0;
    engine::SceneObject* target = _rotate[static_cast<size_t>(a)].get();
    // An empty entry ends the chain here; the objects after it are not tried.
    if (!target) return;
    engine::Ref<GameMainPage> self(this);
    engine::Ref<engine::SceneObject> spun(target);
    engine::Transform* t = &target->transform();
    // The angles run straight to the end value, so a full turn is a full turn, not none.
    engine::Tweens::Vector([t] { return t->eulerAngles(); }, [t](const engine::Vector3& e) { t->setEulerAngles(e); },
                           {0, angles, 0}, time)
        ->SetTarget(target)
        ->SetId(TweenId())
        ->OnComplete([self, spun] {
            if (!self) return;
            // Turned back to zero, so that this object has the full way to go when its next turn
            // comes.
            if (spun) spun->transform().setEulerAngles({0, 0, 0});
            // The pause carries the same id as the spin. KillById therefore stops the chain in
            // either phase, and no later round starts from a killed pause.
            engine::Tweens::Delay(self->WaiteTime)->SetTarget(self.get())->SetId(self->TweenId())->OnComplete([self] {
                if (!self) return;
                self->a = self->a + 1 >= static_cast<int>(self->_rotate.size()) ? 0 : self->a + 1;
                self->StartRotate();
            });
        });
}

// Swings the two icons, the left between 200 and 150 and the right between 600 and 650. Both legs
// last IconMoveTime, so with 2 s a round takes 4 s.
void GameMainPage::IconMove() {
    if (!LeftIcon || !RightIcon) return;
    engine::Ref<GameMainPage> self(this);
    engine::Ref<engine::SceneObject> left(LeftIcon.get()), right(RightIcon.get());
    const std::string id = TweenId();
    // Captures the id by value, because the completions use this helper after IconMove has
    // returned.
    auto leg = [id](const engine::Ref<engine::SceneObject>& icon, float x, float seconds) {
        return engine::Tweens::LocalMoveX(icon->transform(), x, seconds)->SetTarget(icon.get())->SetId(id);
    };
    leg(left, 200, IconMoveTime)->OnComplete([self, left, leg] {
        if (self && left) leg(left, 150, self->IconMoveTime);
    });
    // The right icon's way back ends the round.
    leg(right, 600, IconMoveTime)->OnComplete([self, right, leg] {
        if (!self || !right) return;
        // Only this chain calls IconMove again. If the left one did so too, the number of running
        // chains would double each round.
        leg(right, 650, self->IconMoveTime)->OnComplete([self] {
            if (self) self->IconMove();
        });
    });
}

// Moves the background with two parallel chains, each 15 s and then 30 s long. Along x it goes to
// 100 and then to -100. The first round starts from wherever the object stands, a later one from
// -100, so it then covers 200 units in the first 15 s.
void GameMainPage::CityMove() {
    if (!_CityBg) return;
    engine::Ref<GameMainPage> self(this);
    engine::Ref<engine::SceneObject> city(_CityBg.get());
    const std::string id = TweenId();
    auto leg = [id, city](bool alongX, float to, float seconds) {
        engine::Transform& t = city->transform();
        return (alongX ? engine::Tweens::LocalMoveX(t, to, seconds) : engine::Tweens::LocalMoveY(t, to, seconds))
            ->SetTarget(city.get())
            ->SetId(id);
    };
    leg(true, 100, 15)->OnComplete([city, leg] {
        if (city) leg(true, -100, 30);
    });
    // The vertical way back ends the 45 s round.
    leg(false, 0, 15)->OnComplete([self, city, leg] {
        if (!city) return;
        leg(false, 0, 30)->OnComplete([self] {
            // The vertical chain alone starts the next round. As both chains have equal lengths,
            // changing one duration means changing its counterpart, or a new round would overlap
            // the old horizontal leg.
            if (self) self->CityMove();
        });
    });
}

void GameMainPage::MoveMarker(const engine::Ref<engine::SceneObject>& to) {
    if (Xueshader && to) Xueshader->transform().setPosition(to->transform().position());
}

// --- buttons ---

void GameMainPage::AttackBtnClicked() {
    // Translates the stage selected on this page into a sub level id, which has to be set before
    // the weapon page opens and the fight is prepared.
    const int id = StageManager::Instance().GetStageLevelIdWithStageSelect(_stageSelected);
    SectionManager::Instance().SetSubLevelId(id);
    engine::Trace::Line("page", "GameMainPage: attack, sub level " + std::to_string(id));
    PVEGameManager::Instance().ClearGlobalBuff();
    PageManager::Instance().GoPage("WeaponDisplayPage", std::nullopt);
    MoveMarker(pos1);
}

void GameMainPage::PageBtnClicked(int index) {
    UIAudioManager::Instance().PlayEffect(UIAudioDefs::UI_Slide, 1.0f, false);
    // 3, 4 and 5 lead to a page. Any other number, the -1 for a missing argument included, is
    // reported and leaves the player and the marker where they are.
    const char* page = index == 3 ? "MissionPage" : index == 4 ? "FriendPage" : index == 5 ? "StorePageLS" : nullptr;
    if (!page) {
        Assert::Be(false, "[MainPage] Select a unknowed game mode");
        return;
    }
    PageManager::Instance().GoPage(page, std::nullopt);
    MoveMarker(pos1);
}

void GameMainPage::ShopCoinPage() {
    // The same page as in ShopJewelPage; the two calls differ just in the number handed over, 0
    // here and 1 there.
    PageManager::Instance().GoPage("StorePageLS", Options{std::any(0)});
}

void GameMainPage::ShopJewelPage() {
    PageManager::Instance().GoPage("StorePageLS", Options{std::any(1)});
}

void GameMainPage::Setting() {
    PageManager::Instance().PopPage("SettingPage", std::nullopt);
}

void GameMainPage::OpenAchievements(bool onlyWithReward) {
    // Descending order puts status 2, which counts as claimable below, before status 1: rows with
    // 1, 2, 1 arrive as 2, 1, 1.
    const auto rows = Wexlo::DAO<T_PlayerAchivement>::GetInfosWithSqlPrepare(
        "select * from player_achivement where player_id=?and (status=1 or status=2) order by status desc",
        Options{std::any(ServiceUtil::CurrentPlayerId())});
    bool claimable = false;
    for (const auto& row : rows) claimable = claimable || row.Status() == 2;
    // With onlyWithReward set, the pop-up stays closed unless at least one row has status 2.
    // Without it the list opens even when empty.
    if (onlyWithReward && !claimable) return;
    PageManager::Instance().PopPage("AchievementPopPage", Options{std::any(rows)});
}

void GameMainPage::PopMissionPage() {
    PageManager::Instance().PopPage("MissionPage", std::nullopt);
}

void GameMainPage::PopSign7PopPage() {
    PageManager::Instance().PopPage("Sign7PopPage", std::nullopt);
}

void GameMainPage::Sign7Preview() {
    PageManager::Instance().PopPage("Sign7PopPage", Options{std::any(static_cast<int>(Sign7Mode::show))});
}

void GameMainPage::OnEnterWeaponInfoPage() {
    PageManager::Instance().GoPage("WeaponInfoPage", std::nullopt);
}

void GameMainPage::OnEnterDisCountInfoPage() {
    PageManager::Instance().GoPage("DisCountWeaponPopPage", std::nullopt);
}

void GameMainPage::poplibao(int id) {
    // Sent before the new pop-up is requested, so that the close signal is not aimed at the one
    // about to open.
    EventDispatcher::SendEvent("PackagePopPage_ClosePageFunction", std::nullopt);
    PageManager::Instance().PopPage("PackagePopPage",
                                    Options{std::any(id), std::any(engine::Vector3{-800, -130, 0}), std::any(false)});
    PushgitManager::Instance().SetTime(id);
}

void GameMainPage::addDiamond() {
    // The reply's table events refresh the money displays.
    CustomAddG::Instance().CustomAdd(
        {{"playerId", std::to_string(kLocalPlayer_GameMainPage)}, {"Money", "30"}, {"MoneyType", "diamond"}},
        [](const nlohmann::json&) {});
}

// --- the rewarded video ---

void GameMainPage::RefreshVideo() {
    const auto* row = Wexlo::DAO<Wexlo::Advertising>::GetById(static_cast<int>(AdvertisementType::MainPageExcitation));
    if (row) {
        // Decides both icon and amount: a row with gem 0 and gold 500 shows the coin sprite and
        // the gold, a row with gem 5 the other sprite and the gems. An empty sprite name keeps the
        // icon as it is.
        const bool gold = row->gem < 1;
        if (_dimIcon && !(gold ? coin : dim).empty()) _dimIcon->SetSprite(gold ? coin : dim);
        if (_Value) _Value->setText("+ " + TopMenu::ConverInfo(TopMenu::ConvertInt(gold ? row->gold : row->gem)));
    }
    // Asked apart from the row above, so the button still gets its right look when the row is
    // missing.
    const bool available = AdvertisingManager::Instance().IsRefreshVideoAdvertisiment(
        static_cast<int>(AdvertisementType::MainPageExcitation));
    SetVideoLook(available);
    if (available)
        if (auto& analytics = SDK::FalcrestSDKMgr::GetInstance().MyAnalytics)
            analytics->OnRewardBtnEnable(AdvertisementType::MainPageExcitation);
}

void GameMainPage::SetVideoLook(bool available) {
    // A null material takes the grey off again, so it is set on purpose when the video is
    // available. With no material name the button is never greyed, but VideoImeg is still
    // switched.
    std::shared_ptr<engine::Material> grey =
        available || material.empty() ? nullptr : engine::Resources::Load<engine::Material>(material);
    if (button)
        if (auto* image = button->GetComponent<engine::Image>()) image->setMaterial(grey);
    if (_dimIcon) _dimIcon->setMaterial(grey);
    if (VideoImeg) VideoImeg->SetActive(available);
}

void GameMainPage::PlayVideo() {
    auto& ads = AdvertisingManager::Instance();
    const int placement = static_cast<int>(AdvertisementType::MainPageExcitation);
    // The second question is put only if the first is answered with yes. If either fails, the
    // player gets the no-video notice.
    if (ads.IsRefreshVideoAdvertisiment(placement) && ads.IsPlayVideo(placement)) {
        // Captures nothing of the page, so the reward pop-up can open even if the page is gone
        // when the video ends.
        ads.PlayRefreshVideoAdvertisiment(AdvertisementType::MainPageExcitation, [](const AddMoney& paid) {
            PageManager::Instance().PopPage("NewAchievementsPopPage", Options{std::any(paid.Gold), std::any(paid.Gem)});
        });
        SetVideoLook(false);
    } else {
        ads.PopNoVideoNotice();
    }
    // Runs on both paths and takes the look of the button from the advertising manager again,
    // which has the last word over the grey set above.
    RefreshUI();
}

// One tick event serves several countdowns, told apart by the id in the first option; the second
// is the time left. Id 605 updates the limited offer, 906 the lobby video, and other ids change
// nothing.
MaybeOptions GameMainPage::MainADTimeRefresh(bool, const MaybeOptions& options) {
    if (!options || options->size() < 2) return std::nullopt;
    const int* id = std::any_cast<int32_t>(&(*options)[0]);
    const int* left = std::any_cast<int32_t>(&(*options)[1]);
    // A value of another type gives a null pointer, so a tick with an unexpected payload is
    // ignored.
    if (!id || !left) return std::nullopt;
    if (*id == kLimitedOffer && LimitText) LimitText->setText(StaticVoidCtrl::ConvertTime(*left));
    if (*id != kVideoCooldown || !_VideoTime) return std::nullopt;
    std::string text = StaticVoidCtrl::ConvertTime(*left);
    // The end is recognised by the formatted text, so this comparison depends on the exact form
    // ConvertTime gives for zero.
    if (text == "00:00:00") text = Wexlo::Localization::GetText("task4");
    _VideoTime->setText(text);
    return std::nullopt;
}

// The id is not read, so the completion of any countdown sent under this event sets the text.
// RefreshUI then asks anew whether a video is available.
MaybeOptions GameMainPage::MainADTimeRefreshComplete(bool, const MaybeOptions&) {
    if (_VideoTime) _VideoTime->setText(Wexlo::Localization::GetText("task4"));
    RefreshUI();
    return std::nullopt;
}

MaybeOptions GameMainPage::OnRefreshUI(bool, const MaybeOptions&) {
    RefreshUI();
    return std::nullopt;
}

// Hides the same two objects as Init does. BuyShengDan sends this event after a granted purchase.
MaybeOptions GameMainPage::OnRefreshAchievementRed(bool, const MaybeOptions&) {
    if (Libaobtn) Libaobtn->SetActive(false);
    if (TimeLibao) TimeLibao->SetActive(false);
    return std::nullopt;
}

void GameMainPage::Listen(bool on) {
    // Makes repeated calls harmless to the pairing: each registration is matched by one removal,
    // however often the page asks for the same state.
    if (listening_ == on) return;
    listening_ = on;
    // One table serves both directions, so an event added here is also unregistered without a
    // second edit. It holds pointers to the names, which must outlive the loop.
    const std::pair<const std::string*, MaybeOptions (GameMainPage::*)(bool, const MaybeOptions&)> events[] = {
        {&UIEventKeyDef::UI_Time_Show, &GameMainPage::MainADTimeRefresh},
        {&UIEventKeyDef::UI_Time_Complete_Remove, &GameMainPage::MainADTimeRefreshComplete},
        {&UIEventKeyDef::UI_GameMianPage_RefreshUI, &GameMainPage::OnRefreshUI},
        {&kAchievementRed, &GameMainPage::OnRefreshAchievementRed},
    };
    for (const auto& [name, handler] : events) {
        if (on)
            EventDispatcher::RegEvent(*name, engine::Handler::Of(this, handler));
        else
            EventDispatcher::UnRegEvent(*name, engine::Handler::Of(this, handler));
    }
}

void GameMainPage::ListenPig(bool on) {
    ListenOne(listeningPig_, on, UIEventKeyDef::UI_ATM_CountDownUpdate, &GameMainPage::PigUpdateTime);
}

void GameMainPage::ListenPigRecord(bool on) {
    ListenOne(listeningPigRecord_, on, UIEventKeyDef::UI_WinPage_ATM_Refreh, &GameMainPage::ActiveGameMainPage);
}

// The caller's flag is passed by reference and updated here, which gives each single event its own
// lifetime with the same pairing rule as Listen.
void GameMainPage::ListenOne(bool& listening, bool on, const std::string& name, EventMethod method) {
    if (listening == on) return;
    listening = on;
    if (on) EventDispatcher::RegEvent(name, engine::Handler::Of(this, method));
    else EventDispatcher::UnRegEvent(name, engine::Handler::Of(this, method));
}

void GameMainPage::OnEnable() {
    // The countdown text matters just while the page is enabled; OnDisable ends this subscription.
    ListenPig(true);
}

void GameMainPage::OnDisable() {
    _Hero = {};
    ListenPig(false);
    ListenPigRecord(false);
}

void GameMainPage::OnPageDestroy() {
    // The completions start new tweens, so the chains are cut before the page is taken down.
    engine::Tweens::KillById(TweenId());  // the chains run as long as the page object exists
    Listen(false);
    // OnDisable may have done this already; the flags turn the second call into nothing.
    ListenPig(false);
    ListenPigRecord(false);
    PageBase::OnPageDestroy();
}

// --- the gold pig entry ---

E_AtmState GameMainPage::PigState() const {
    const E_AtmState state = pigview::PigState();
    // Anything outside the range between None and Count becomes None, so the callers below need to
    // handle real states only.
    return state > E_AtmState::None && state < E_AtmState::Count ? state : E_AtmState::None;
}

// Brings the money box entry in line with a state. None hides its parts, CountDown hands over to
// the ATM manager and hides the pig button, and the remaining states show the box with the mark
// that fits. Unlock also starts a timed check for the next state.
void GameMainPage::ChangeGoldBigState(E_AtmState state) {
    if (state == E_AtmState::None) {
        Show_GameMainPage(BtnMoneyBox, false), Show_GameMainPage(PigTime, false),
            Show_GameMainPage(PigMoneyText, false), Show_GameMainPage(ImageValue, false);
        Show_GameMainPage(PigLevel1, false), Show_GameMainPage(PigLevel2, false),
            Show_GameMainPage(PigLevel3, false);
        return;
    }
    if (state == E_AtmState::Unlock) {
        // One routine at a time: a refresh while it waits starts the 3 s again.
        if (moneyBox_) StopCoroutine(moneyBox_);
        moneyBox_ = {};
        // Not started on an inactive page; the next refresh in the Unlock state makes up for it.
        if (gameObject()->activeInHierarchy()) moneyBox_ = StartCoroutine(MoneyBoxRefresh());
    }
    if (state == E_AtmState::CountDown) {
        ATMManager::Instance().PopATM(true, E_AtmState::CountDown);
        Show_GameMainPage(GoldPigBtn, false);
    }
    const int level = ATMManager::Instance()._AtmType();
    // Levels count from 1 and the sprites from 0, so level 3 uses LevelPigS[2]. A level outside 1
    // to 5 or an empty sprite keeps the present picture.
    if (moneybox && level >= 1 && level <= 5 && LevelPigS[level - 1]) moneybox->setSprite(LevelPigS[level - 1]);
    // The marks and texts below are left as they stand during the countdown.
    if (state == E_AtmState::CountDown) return;
    Show_GameMainPage(PigTime, state == E_AtmState::Full);
    // These three tests exclude each other, so no two marks show together: Half lights PigLevel2
    // alone and, as it is not Full, hides the time.
    Show_GameMainPage(PigLevel1, state == E_AtmState::Unlock);
    Show_GameMainPage(PigLevel2, state == E_AtmState::Half);
    Show_GameMainPage(PigLevel3, state == E_AtmState::Full);
    Show_GameMainPage(PigMoneyText, true), Show_GameMainPage(ImageValue, true),
        Show_GameMainPage(BtnMoneyBox, true);
}

// Puts colour and size back to normal, waits and has the state examined again. While that state is
// still Unlock, ChangeGoldBigState starts another routine, so the check repeats every 3 s until
// the state changes or the page goes inactive.
engine::Routine GameMainPage::MoneyBoxRefresh() {
    if (moneybox) moneybox->setColor(engine::Color{1, 1, 1, 1});
    if (BtnMoneyBox) BtnMoneyBox->transform().setLocalScale({1, 1, 1});
    co_await engine::WaitSeconds(3);
    // Must be cleared before the call below, which would otherwise try to stop the very routine it
    // is running in.
    moneyBox_ = {};  // this one ends here; the refresh may start the next
    ChangeGoldBigState(PigState());
}

MaybeOptions GameMainPage::ActiveGameMainPage(bool, const MaybeOptions&) {
    ChangeGoldBigState(PigState());
    return std::nullopt;
}

MaybeOptions GameMainPage::PigUpdateTime(bool, const MaybeOptions& options) {
    if (!options || options->empty() || !PigTime) return std::nullopt;
    // A first option that is not an int leaves the last time on screen.
    if (const int* left = std::any_cast<int>(&(*options)[0])) PigTime->setText(TimeUtil::GetRefreshTime(*left));
    return std::nullopt;
}

void GameMainPage::PopAtm() {
    ATMManager::Instance().PopATM(false, E_AtmState::None);
}

void GameMainPage::GoldBigBtnOnClick() {
    PageManager::Instance().PopPage("GoldPigPopPage", Options{std::any(PigState())});
}

// --- the store button's marks and the fund entry ---

void GameMainPage::IsShowFreeVideo() {
    // A free video takes precedence and the fund is not asked. The mark ganTanHao serves both
    // cases, so without a video it still shows when the fund has a reward to collect.
    if (AdvertisingManager::Instance().IsHaveFreeStoreVideo()) {
        Show_GameMainPage(_FreeVideoIcon, true), Show_GameMainPage(ganTanHao, true),
            Show_GameMainPage(FreeStoreText, true), Show_GameMainPage(StoreText, false);
        return;
    }
    const auto* fund = Fund_GameMainPage();
    Show_GameMainPage(ganTanHao, fund && fund->CanGetReward());
    Show_GameMainPage(_FreeVideoIcon, false), Show_GameMainPage(FreeStoreText, false),
        Show_GameMainPage(StoreText, true);
}

void GameMainPage::CheckFundEntry() {
    auto* fund = Fund_GameMainPage();
    // Without the fund package both objects stay as they were, neither shown nor hidden.
    if (!fund) return;
    Show_GameMainPage(FundIcon, fund->CanShowIcon());
    Show_GameMainPage(FundNewTips, fund->CanGetReward());
}

void GameMainPage::PopFundPage() {
    if (auto* fund = Fund_GameMainPage()) fund->PopPackagePage();
}

// --- the holiday pack ---

void GameMainPage::OpenJieRilibao() {
    if (!jierilibao) return;
    jierilibao->SetActive(true);
    jierilibao->transform().SetAsLastSibling();
    engine::Trace::Line("page", "GameMainPage: holiday pack opened");
}

void GameMainPage::CloseJierilibao() {
    // Read before hiding, so that the trace line is written only when the pack was really open.
    // BuyShengDan calls this too, whether or not the panel is still up.
    const bool shown = jierilibao && jierilibao->activeSelf();
    Show_GameMainPage(jierilibao, false);
    if (shown) engine::Trace::Line("page", "GameMainPage: holiday pack closed");
}

// Fills in the holiday pack's prices and discount for the current language. Without a promotion
// row the laid-out texts remain.
void GameMainPage::ReFashShengDanInfo() {
    const auto* row = Wexlo::DAO<Wexlo::promotion>::GetById(PromotionOffer::HolidayPromotionId);
    if (!row) return;
    using Lang = Wexlo::CurlanguageS;
    const Lang lang = Wexlo::Localization::Instance()._curl;
    // The two languages without a price of their own take the dollar prices for the discount.
    float current = row->USD, regular = row->Initial;
    if (lang == Lang::ch_g || lang == Lang::kr) {
        // The price goes after the laid-out text once, not again on every showing.
        if (YuanJia && !yuanJiaLead_) yuanJiaLead_ = YuanJia->text();
        if (YuanJia) YuanJia->setText(*yuanJiaLead_ + engine::Format::General(row->Initial));
    } else {
        std::string sign = "$";
        // The commas keep all three assignments under the if, so sign, current and regular price
        // change currency together.
        if (lang == Lang::ch_s) sign = "¥", current = row->CNY, regular = row->initialprice;
        if (Xianjia) Xianjia->setText(sign + engine::Format::General(current));
        if (YuanJia) YuanJia->setText(sign + engine::Format::General(regular));
    }
    std::string off;
    // The row's discount only decides whether a discount is shown; the percentage itself comes
    // from the two prices.
    if (row->discount > 0 && ZheKou) {
        // No regular price, no discount to name.
        if (regular > 0) {
            // The cast cuts off the fraction before subtracting. A price of 5 against 20 gives 25
            // and so 75%; 1 against 3 gives 33 and so 67%.
            const int p = 100 - static_cast<int>(current / regular * 100);
            off = Assert::Format(Wexlo::Localization::GetText("Equip024"), {std::to_string(p) + "%"});
        }
        // Also reached with no regular price, when the empty text removes the laid-out one.
        ZheKou->setText(off);
    }
    engine::Trace::Line("page", "GameMainPage: holiday pack " + (Xianjia ? Xianjia->text() : std::string()) +
                                    ", was " + (YuanJia ? YuanJia->text() : std::string()) +
                                    (off.empty() ? "" : ", " + off));
}

void GameMainPage::BuyShengDan() {
    const Wexlo::Recharge* product = PromotionOffer::ProductOf(PromotionOffer::HolidayPromotionId);
    const auto* row = Wexlo::DAO<Wexlo::promotion>::GetById(PromotionOffer::HolidayPromotionId);
    // Row and store product are both needed before anything is bought; without them the button
    // just leaves a trace line.
    if (!product || product->google_play.empty() || !row) {
        engine::Trace::Line("page", "GameMainPage: the holiday pack has no product");
        return;
    }
    // The panel gives its own rifle with the row's gold unscaled: the buy's promise says so.
    const PurchasePromise shown = PromotionOffer::Shown("main page", *row, row->gold, HolidayWeapon, false);
    engine::Ref<GameMainPage> self(this);
    // Taken out of the row now, because the purchase answers later and the callback should not
    // depend on the row pointer.
    const int diamond = row->diamond, gold = row->gold;
    PurchaseRoad::Instance().Buy(product->google_play, [self, diamond, gold](bool granted) {
        // A purchase that was not granted leaves the pack open and sends no events.
        if (!granted) return;
        // Only closing the panel needs the page. The events and the reward pop-up go out even if
        // the player has left it meanwhile.
        if (self) self->CloseJierilibao();
        EventDispatcher::SendEvent(UIEventKeyDef::WeaponPartInfo_Refresh, std::nullopt);
        EventDispatcher::SendEvent("WeaponSystem_RefreshRed", std::nullopt);
        // The leading bool and the weapon set these four options apart from the two amounts
        // PlayVideo sends to the same pop-up, so their order matters.
        PageManager::Instance().PopPage("NewAchievementsPopPage",
                                        Options{std::any(true), std::any(diamond), std::any(gold), std::any(HolidayWeapon)});
        EventDispatcher::SendEvent("OnRefreshAchievementRed", std::nullopt);
    }, shown);
}

// --- cloud save ---

void GameMainPage::SyncData() {
    auto& cloud = CloudSaveService::Instance();
    if (engine::Device::InternetReachability() == engine::NetworkReachability::NotReachable) return;
    if (!SDK::FalcrestSDKMgr::GetInstance().IsLogin() || cloud._IsAutoSave() || cloud.AutoCheck) return;
    engine::Ref<GameMainPage> self(this);
    // The answer can come after the page is gone, hence the check before LoadData.
    HudManager::Instance().PopOneBtnCuStom([self] { if (self) self->LoadData(); }, "warn001", "set019", "set018",
                                           true);
}

void GameMainPage::LoadData() {
    CloudSaveService::Instance().LoadDate();
    // Called right after the load is started, so the wait view goes away after 30 s even if no
    // answer arrives.
    HudManager::Instance().HideWaitViewDelay(kCloudWait);
}

void GameMainPage::SaveData() {
    // Saving starts only from the first button's callback; the second one is empty, so declining
    // changes nothing.
    HudManager::Instance().PopTwoBtnCustom(
        [] {
            CloudSaveService::Instance().ManualSaveDate(nullptr);
            HudManager::Instance().HideWaitViewDelay(kCloudWait);
        },
        [] {}, "warn001", "set022", "energy4", "Equip014", true);
}

// Ties the members to their names in the template, for reading and writing alike. A name changed
// here no longer matches existing templates, and the member then stays without its object.
void GameMainPage::Serialize(engine::Fields& fields) {
    PageBase::Serialize(fields);
    fields.Ref("Sbc", Sbc);
    fields.Ref("_RedIcon", _RedIcon);
    fields.Ref("DailyTaskRed", DailyTaskRed);
    fields.Ref("Libaobtn", Libaobtn);
    fields.Ref("TimeLibao", TimeLibao);
    fields.Ref("Qiandaobtn", Qiandaobtn);
    fields.Ref("Hint", Hint);
    fields.Ref("Xueshader", Xueshader);
    fields.Ref("pos", pos);
    fields.Ref("pos1", pos1);
    fields.Ref("button", button);
    // A name, not a reference: SetVideoLook loads the material when the button has to be greyed.
    fields.Field("material", material);
    fields.Ref("VideoImeg", VideoImeg);
    fields.Ref("_dimIcon", _dimIcon);
    fields.Ref("_Value", _Value);
    fields.Field("dim", dim);
    fields.Field("coin", coin);
    fields.Ref("_VideoTime", _VideoTime);
    fields.Ref("LimitText", LimitText);
    fields.Ref("GoldPigBtn", GoldPigBtn);
    fields.Ref("BtnMoneyBox", BtnMoneyBox);
    fields.Ref("moneybox", moneybox);
    // The keys count from 1 while the array counts from 0, so "LevelPigS1" fills index 0.
    // ChangeGoldBigState relies on this when it subtracts 1 from the level.
    for (size_t i = 0; i < LevelPigS.size(); ++i)
        armory::SpriteField(fields, "LevelPigS" + std::to_string(i + 1), LevelPigS[i]);
    fields.Ref("PigLevel1", PigLevel1);
    fields.Ref("PigLevel2", PigLevel2);
    fields.Ref("PigLevel3", PigLevel3);
    fields.Ref("PigTime", PigTime);
    fields.Ref("PigMoneyText", PigMoneyText);
    fields.Ref("ImageValue", ImageValue);
    fields.Ref("_FreeVideoIcon", _FreeVideoIcon);
    fields.Ref("ganTanHao", ganTanHao);
    fields.Ref("StoreText", StoreText);
    fields.Ref("FreeStoreText", FreeStoreText);
    fields.Ref("FundIcon", FundIcon);
    fields.Ref("FundNewTips", FundNewTips);
    fields.Ref("jierilibao", jierilibao);
    fields.Ref("YuanJia", YuanJia);
    fields.Ref("Xianjia", Xianjia);
    fields.Ref("ZheKou", ZheKou);
    fields.Ref("LeftIcon", LeftIcon);
    fields.Ref("RightIcon", RightIcon);
    fields.Field("IconMoveTime", IconMoveTime);
    fields.Ref("_CityBg", _CityBg);
    fields.RefList("_rotate", _rotate);
    fields.Field("angles", angles);
    fields.Field("time", time);
    fields.Field("WaiteTime", WaiteTime);
    fields.Ref("_Hero", _Hero);
}
