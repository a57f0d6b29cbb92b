/*
 * Drives the page shown after a lost battle. Init takes the awards and calls Show, which lowers
 * the player, fades the page in and may pop the free restart offer; Start then fills in the
 * reason, wires the buttons and fetches the weapon offer that OnContinue uses. Both the energy
 * retry and the video restart end in Restart, where _restarting blocks a second start once the
 * scene has been asked for. Other pages reach this one through three bus events, registered from
 * OnAwake until OnPageDestroy.
 */
#include "battle/interface/LosePage.h"

#include <memory>

#include "armory/StorageManager.h"
#include "armory/WeaponData.h"
#include "battle/actors/bases/AIAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/interface/BattlePageParts.h"
#include "battle/interface/FreeContinuePage.h"
#include "battle/interface/PVEUIManager.h"
#include "battle/stage/SectionManager.h"
#include "battle/stage/Task.h"
#include "battle/stage/TaskManager.h"
#include "battle/weapons/HWeapon.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "common/GlobalMiscData.h"
#include "core/Assert.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "data/Localization.h"
#include "data/records/StageRecords.h"
#include "data/records/WeaponRecords.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tweens.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Settings.h"
#include "engine/media/Renderer.h"
#include "platform/AdvertisingManager.h"
#include "platform/FalcrestSDKMgr.h"
#include "progression/UserRoleManager.h"
#include "store/PackageManager.h"
#include "store/PackageMonetaryFund.h"
#include "store/PackagePushWeapon.h"
#include "store/StoreManager.h"
#include "store/offers/OfferView.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"
#include "ui/popups/HudManager.h"

namespace {
const bool registered_LosePage = engine::ComponentRegistry::Register<LosePage>("LosePage");

using Wexlo::Localization;

// Shared with FreeContinuePage, which also sets it to 1 when the player closes the offer.
constexpr const char* kFirstLose = "FirstLose";

void Note_LosePage(const std::string& text) {
    engine::Trace::Line("page", "LosePage " + text);
}

using Handler_LosePage = MaybeOptions (LosePage::*)(bool, const MaybeOptions&);
// One table serves both registering and unregistering, so a handler added here is also removed
// when the page goes.
const std::vector<std::pair<const std::string*, Handler_LosePage>>& PageEvents_LosePage() {
    static const std::vector<std::pair<const std::string*, Handler_LosePage>> events = {
        {&UIEventKeyDef::UI_LosePage_GoLoseWeaponSystem, &LosePage::GoLoseWeaponSystem},
        {&UIEventKeyDef::UI_LosePage_BackToUIScene, &LosePage::BackToUIScene},
        {&UIEventKeyDef::UI_LosePage_FreeContinueEnter, &LosePage::FreeContinueEnter},
    };
    return events;
}

// The body and the rifle go; the player lowers the scope.
void LowerThePlayer() {
    ActionController* local = Wexlo::ActorManager::Instance().LocalPlayer();
    if (!local) return;
    if (auto* body = local->gameObject()->GetComponentInChildren<engine::SkinnedMeshRenderer>()) body->setEnabled(false);
    Wexlo::AIAgent* agent = local->AIAgent();
    // The agent, its weapon manager and the weapon may each be missing; the scope animation below
    // is still played then.
    PVEWeaponManager* weapons = agent ? agent->_weaponManager.get() : nullptr;
    if (HWeapon* weapon = weapons ? weapons->MasterWeapon() : nullptr) weapon->gameObject()->SetActive(false);
    if (auto* anim = local->gameObject()->GetComponentInChildren<engine::Animator>()) anim->CrossFade("Layer1.CloseScope", 0.2f);
}

// The word that goes into the weapon offer's text beside the weapon's name. Types other than 2, 5
// and 6 give an empty word, so the text then carries the name alone.
std::string WeaponTypeWord(int type) {
    switch (type) {
        case 6: return Localization::GetText("Weapon049");
        case 5: return Localization::GetText("Weapon047");
        case 2: return Localization::GetText("Weapon046") + " ";
        default: return "";
    }
}
}  // namespace

LosePage::LosePage() {
    RegisterMethod("OnRetry", [this] { OnRetry(); });
    RegisterMethod("OnContinue", [this] { OnContinue(); });
    RegisterMethod("EnterBtnClick", [this] { EnterBtnClick(); });
    RegisterMethod("PartLevelUpBtnClick", [this] { PartLevelUpBtnClick(); });
    RegisterMethod("AddFundLoseTimes", [this] { AddFundLoseTimes(); });
}

void LosePage::OnAwake() {
    PageBase::OnAwake();
    for (const auto& [name, handler] : PageEvents_LosePage())
        EventDispatcher::RegEvent(*name, engine::Handler::Of(this, handler));
}

void LosePage::OnPageDestroy() {
    // The handlers go before the base class tears the page down, so no event reaches a
    // half-destroyed page.
    for (const auto& [name, handler] : PageEvents_LosePage())
        EventDispatcher::UnRegEvent(*name, engine::Handler::Of(this, handler));
    PageBase::OnPageDestroy();
}

void LosePage::Init(const MaybeOptions& options) {
    PageBase::Init(options);
    std::vector<PVELevelManager::SrvAward> awards;
    // Missing options or a first entry of another type leave the award list empty; the page still
    // opens.
    if (options && !options->empty())
        if (const auto* list = std::any_cast<std::vector<PVELevelManager::SrvAward>>(&options->front())) awards = *list;
    Show(awards);
    // Start is the first to use the fund, so fetching it after Show is early enough. It may be
    // null, and each use checks for that.
    fund = Package::PackageManager::Instance().GetPackage<Package::PackageMonetaryFund>(Package::E_Package::MonetaryFund);
}

// With an energy cost of 6 this gives " 6" for EpText and "6" for tiliText. Contract battles give
// " 1" whatever the flag says, and a missing stage record counts as 0.
std::string LosePage::CostText(bool leadingBlank) const {
    if (battlepage::IsContract()) return " 1";
    const Wexlo::StageLevel* level = battlepage::CurrentStageLevel();
    return (leadingBlank ? " " : "") + std::to_string(level ? level->ep : 0);
}

void LosePage::Show(const std::vector<PVELevelManager::SrvAward>& awards) {
    engine::Time::setTimeScale(1);
    LowerThePlayer();
    if (canvasGroup) {
        // Invisible for 0.5 s, then a 0.8 s fade: the page is fully visible 1.3 s after Show.
        canvasGroup->setAlpha(0);
        engine::Tweens::Fade(canvasGroup.get(), 1, 0.8f)->SetDelay(0.5f)->SetUpdate(true);
    }
    if (PVEUIManager* ui = PVEUIManager::Instance()) ui->UIClose();
    for (auto& o : obj) battlepage::SetShown(o, true);
    _awards = awards;
    std::string listed;
    // Builds the trace text: awards 7 x1 and 9 x3 read "{7, 1}, {9, 3}".
    for (const auto& a : awards)
        listed += (listed.empty() ? "{" : ", {") + std::to_string(a.id) + ", " + std::to_string(a.count) + "}";
    Note_LosePage("awards [" + listed + "]");
    battlepage::SetText(EpText, CostText(true));
    Note_LosePage("cost \"" + CostText(true) + "\"");
    // A mode without a start service has no restart to give: its offer would be a button that does nothing.
    if (AdvertisingManager::Instance().IsLoadedAdvertisiment() && battlepage::HasStartService()) {
        if (auto& analytics = SDK::FalcrestSDKMgr::GetInstance().MyAnalytics)
            analytics->OnRewardBtnEnable(AdvertisementType::LosePageNoEP);
        PageManager::Instance().PopPage("FreeContinuePage", Options{});
    }
    // Holiday stages offer no retry here: one long button replaces both others, and OnContinue
    // sends it to the holiday page.
    if (battlepage::IsHolidayStage()) {
        battlepage::SetShown(Retry, false);
        battlepage::SetShown(continueBtn, false);
        battlepage::SetShown(LongContBtn, true);
        EventDispatcher::SendEvent(UIEventKeyDef::UI_TopMenu_ShowCertificate, Options{});
    }
}

void LosePage::Start() {
    PVEUIManager* ui = PVEUIManager::Instance();
    // LoseWeaponSystemPage::BuyClick reads this name after a purchase to choose which event to
    // report.
    if (ui) ui->CurrentPage = "LosePage";
    // Counts this defeat once per opened page; AddFundLoseTimes adds a further one each time it is
    // called.
    if (fund) fund->LoseGame();
    if (ui) ui->HideBattleControl();
    battlepage::SetText(tiliText, CostText(false));
    Reason();

    // The guide gives way when the fund has a popup of its own. FirstLose stays unset in that
    // case, so the guide can still come at a later defeat.
    if (engine::Settings::GetInt(kFirstLose) != 1 && battlepage::StageAsksMorePower() && (!fund || !fund->IsPopFund())) {
        PageManager::Instance().PopPage("WeaponLevelUpGuidePopPage", Options{});
        engine::Settings::SetInt(kFirstLose, 1);
    }
    if (Retry) Retry->onClick().AddListener([this] { OnRetry(); });
    // Both continue buttons share one handler, because the holiday layout swaps one for the other.
    for (auto* b : {continueBtn.get(), LongContBtn.get()})
        if (b) b->onClick().AddListener([this] { OnContinue(); });
    // OnContinue reads this answer later. Without the package retust stays empty, and continue
    // goes straight to stage select.
    if (auto* push = Package::PackageManager::Instance().GetPackage<Package::PackagePushWeapon>(Package::E_Package::PushWeapon))
        retust = push->GetIsNeedPopPackage();
    EventDispatcher::SendEvent(UIEventKeyDef::UI_RegBang, Options{std::any(false), std::any(top.get())});
}

void LosePage::Reason() {
    const std::shared_ptr<Task> failed = TaskManager::Instance().CurFailtask;
    // With no failed task recorded, both texts are empty and the hint block is hidden.
    const std::string why = failed ? failed->Description() : "";
    const std::string prompt = failed ? failed->Desc_Prompt() : "";
    battlepage::SetText(WhyLose, Localization::GetText(why));
    battlepage::SetText(Hint, Localization::GetText("warn001") + ":");
    // A prompt of "0" means no hint, just as an empty one does.
    const bool hint = !prompt.empty() && prompt != "0";
    for (auto& o : Des) battlepage::SetShown(o, hint);
    std::string shownPrompt = hint ? prompt : "";
    if (hint) {
        PVEUIManager* ui = PVEUIManager::Instance();
        // This one-shot flag replaces the hint and also the reason already written above, so it
        // has to come after that write. Clearing it gives the next defeat its own texts again.
        if (ui && ui->GVECheckLosePageTextShow) {
            battlepage::SetText(WhyLoseDesc, Localization::GetText("prompt128"));
            battlepage::SetText(WhyLose, Localization::GetText("cond016"));
            ui->GVECheckLosePageTextShow = false;
            shownPrompt = "prompt128";
        } else {
            battlepage::SetText(WhyLoseDesc, Localization::GetText(prompt));
        }
    }
    Note_LosePage(
        "why " + why + " \"" + (WhyLose ? WhyLose->text() : "") + "\", hint " +
        (shownPrompt.empty() ? "-" : shownPrompt + " \"" + (WhyLoseDesc ? WhyLoseDesc->text() : "") + "\""));
}

// --- the ways on ---

void LosePage::OnRetry() {
    if (RestartUnderWay("retry")) return;
    const Wexlo::StageLevel* level = battlepage::CurrentStageLevel();
    // Having exactly the cost is enough: with a cost of 6, 6 energy goes on and 5 opens
    // PopTiliPage. A missing stage record costs 0.
    if (battlepage::PlayerEnergy() < (level ? level->ep : 0)) {
        HudManager::Instance().HideWaitViewFull();
        PageManager::Instance().PopPage("PopTiliPage", Options{});
        return;
    }
    HudManager::Instance().PopWaitView();
    Restart(false);
    // The start service shows a wait view of its own, and the scene change hides only that one:
    // this one ends with the request (which answers at once), whether it started the stage or not.
    HudManager::Instance().HideWaitView();
}

// The free path, reached from this page's button and from the offer's event. The checks run from
// cheap to final: no restart under way, a video ready, a service to start the stage; after them
// the video is played.
void LosePage::EnterBtnClick() {
    if (RestartUnderWay("free restart")) return;
    auto& adverts = AdvertisingManager::Instance();
    if (!adverts.IsPlayVideo(AdvertisementType::LosePageNoEP)) {
        adverts.PopNoVideoNotice();
        return;
    }
    if (!battlepage::HasStartService()) {
        // No restart to give for it: the day's videos are not spent on nothing.
        engine::Trace::Line("error", "LosePage: no start service for game mode " +
                                         std::to_string(static_cast<int>(GlobalMiscData::Instance()._gameMode)) +
                                         "; no video played");
        return;
    }
    // The page may be destroyed while the video plays. The reference then tests false and the
    // callback does nothing.
    engine::Ref<LosePage> self(this);
    adverts.FunctionAdvertisiment(AdvertisementType::LosePageNoEP, [self] {
        if (self) self->Restart(true);
    });
}

// The tap text serves the trace alone; the answer depends on _restarting.
bool LosePage::RestartUnderWay(const std::string& tap) const {
    if (_restarting) Note_LosePage(tap + " refused: the restart's scene is loading");
    return _restarting;
}

void LosePage::Restart(bool free) {
    // Checked again although both callers have done so: a retry may have gone through between the
    // tap on the free restart and the end of its video.
    if (RestartUnderWay(free ? "free restart" : "retry")) return;
    const int subLevel = SectionManager::Instance().subLevelId;
    const Wexlo::StageLevel* level = battlepage::CurrentStageLevel();
    const bool blacklist = GlobalMiscData::Instance()._gameMode == GlobalMiscData::GameMode::BlackList;
    ServiceRequest request{{"id", std::to_string(subLevel)}, {"pid", std::to_string(ServiceUtil::CurrentPlayerId())}};
    // The mode carries different things: a free restart sends the stage's energy cost, a paid one
    // sends "2" in BlackList mode and "1" elsewhere. With a cost of 6, free gives "6" and an
    // ordinary retry "1".
    request["mode"] = free ? std::to_string(level ? level->ep : 0) : (blacklist ? "2" : "1");
    Note_LosePage(std::string(free ? "free restart" : "retry") + " mode " + request["mode"]);
    // Shared with the callback so that the flag stays valid however long the callback is kept. It
    // remains false if the service refuses or never calls back, which leaves the buttons usable.
    auto entered = std::make_shared<bool>(false);
    // Captures the stage id by value and not the page, so it needs no check that the page still
    // exists.
    auto enter = [subLevel, entered](const nlohmann::json&) {
        // The lost battle's free offer ends here: its countdown would run on into the scene change.
        for (const auto& pop : PageManager::Instance()._popPageArray)
            if (auto* offer = dynamic_cast<FreeContinuePage*>(pop.get()))
                offer->isFreeConinueSelfActive = false;
        *entered = battlepage::EnterStage(subLevel);
    };
    if (!battlepage::StartByMode(request, free, enter)) {
        engine::Trace::Line("error", "LosePage: no start service for game mode " +
                                         std::to_string(static_cast<int>(GlobalMiscData::Instance()._gameMode)));
    }
    // The local services answer within the call: once the scene is asked for, the page is on its
    // way out and a second tap would pay for a start that never comes.
    _restarting = *entered;
    // Sent whether or not the stage was started.
    EventDispatcher::SendEvent(UIEventKeyDef::UI_LosePage_RefreshLoseWeaponSystemPageUnRegEvent, Options{});
}

void LosePage::OnContinue() {
    // Has to come first: holiday stages skip the weapon offer altogether.
    if (battlepage::IsHolidayStage()) {
        battlepage::GoUIScene(Options{std::string("NationalDayActivitiesPage")});
        return;
    }
    // The pointer form of any_cast tests the type first, so an entry that is no bool counts as not
    // offered instead of throwing.
    const bool offered = !retust.empty() && std::any_cast<bool>(&retust[0]) && std::any_cast<bool>(retust[0]);
    const Wexlo::WeaponInfo* weapon = retust.size() > 1 ? offerview::WeaponOption(retust[1]) : nullptr;
    // The offer needs a positive answer, a weapon and a battle that is no tutorial. The first tap
    // shows it and sets isClose; the next tap then falls through to stage select, so the player is
    // never held here by the offer.
    if (!offered || !weapon || GlobalMiscData::GetIsTutorialBattle() || isClose) {
        if (PVEUIManager* ui = PVEUIManager::Instance()) ui->GoSelectLevelPage();
        return;
    }
    isClose = true;
    weaponInfo = weapon;
    // Without a float in the third place Dis keeps its value, initially 1, which is the full
    // price.
    if (retust.size() > 2)
        if (const auto* f = std::any_cast<float>(&retust[2])) Dis = *f;
    SDK::FalcrestSDKMgr::GetInstance().gaManager.FireInsufficientLoseWeaponCilckNum();
    const std::string name = Localization::GetText(weapon->name);
    PageManager::Instance().PopPage(
        "GuideWomanPopPage",
        Options{std::any(weaponInfo), std::any(Localization::GetText("Push013")),
                std::any(Assert::Format(Localization::GetText("Push014"), {name, WeaponTypeWord(weapon->type)})),
                std::any(Localization::GetText("bank15")), std::any(Localization::GetText("mp10"))});
    Note_LosePage("offers weapon " + std::to_string(weapon->id));
}

MaybeOptions LosePage::GoLoseWeaponSystem(bool, const MaybeOptions& options) {
    if (!options || options->empty()) return std::nullopt;
    // LoseWeaponSystemPage::Init reads these by position: the weapon, the price factor and the
    // flag that it was opened after a defeat. Keep the order and the exact types in step with it.
    PageManager::Instance().PopPage("LoseWeaponSystemPage", Options{options->front(), std::any(Dis), std::any(true)});
    return std::nullopt;
}

// Chooses between a new weapon and better parts. Parts help only as long as the primary weapon's
// firemax can reach what the stage asks for.
void LosePage::PartLevelUpBtnClick() {
    const Wexlo::StageLevel* level = battlepage::CurrentStageLevel();
    UserRoleInfo* role = UserRoleManager::Instance().userRoleInfo.get();
    auto equipped = role ? role->GetPrimaryWeapon() : nullptr;
    const auto* equippedInfo = equipped ? Wexlo::DAO<Wexlo::WeaponInfo>::GetById(equipped->props.id) : nullptr;
    PVEUIManager* ui = PVEUIManager::Instance();
    // The comparison is strict: a stage asking 500 sends a weapon with firemax 420 to the gold
    // weapon, while one with firemax 500 goes on to its parts.
    if (level && equippedInfo && level->fire > static_cast<float>(equippedInfo->firemax)) {
        auto gold = StoreManager::GetCurrentChapterGoldWeapon();
        if (const auto* info = gold ? Wexlo::DAO<Wexlo::WeaponInfo>::GetById(gold->props.id) : nullptr) {
            battlepage::GoUIScene(Options{std::string("WeaponSystemPage"), std::any(info)});
            return;
        }
        // No gold weapon in the newest chapter: the primary weapon's parts instead.
    }
    // Also the way for a player without a primary weapon, who is sent with id 0, and for a missing
    // stage record, passed on as null.
    if (ui) ui->GoWeaponPartinfo(equipped ? equipped->props.id : 0, level);
}

MaybeOptions LosePage::BackToUIScene(bool, const MaybeOptions&) {
    battlepage::GoUIScene(Options{std::string("WeaponDisplayPage")});
    return std::nullopt;
}

MaybeOptions LosePage::FreeContinueEnter(bool, const MaybeOptions&) {
    // The offer's button takes the same path as the page's own, with all of its checks.
    EnterBtnClick();
    return std::nullopt;
}

void LosePage::AddFundLoseTimes() {
    if (fund) fund->LoseGame();
}

// Holds the template's references alone. retust, Dis, isClose and _restarting are left out and
// start from their initial values in each new page object.
void LosePage::Serialize(engine::Fields& f) {
    PageBase::Serialize(f);
    f.RefList("obj", obj);
    f.Ref("WhyLose", WhyLose);
    f.Ref("WhyLoseDesc", WhyLoseDesc);
    f.Ref("Hint", Hint);
    f.RefList("Des", Des);
    f.Ref("EpText", EpText);
    f.Ref("tiliText", tiliText);
    f.Ref("Retry", Retry);
    f.Ref("continueBtn", continueBtn);
    f.Ref("LongContBtn", LongContBtn);
    f.Ref("top", top);
}
