/*
 * Runs the mission map page: it restores the chosen stage, enters the chapter cards, swaps the
 * level panels and offers a rewarded video. Init drives each opening: Prepare sets up the choice,
 * cards, guides and pop-ups first, then the video button and the panels are initialised. While the
 * page is enabled, events from the PageEvents table reach small handlers that call the Click
 * methods, and these pass through ShowPanel, which keeps at most one panel visible. The video
 * button has one state, isVideoButton, written by SetVideoLook and read by PlayVideo. On the way
 * out TweenExit saves the stage choice.
 */
#include "modes/SurvivalModePage.h"

#include <algorithm>
#include <utility>

#include "armory/StorageManager.h"
#include "battle/stage/StageManager.h"
#include "common/GlobalMiscData.h"
#include "common/StaticVoidCtrl.h"
#include "core/Assert.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "data/LocalDataManager.h"
#include "data/Localization.h"
#include "data/records/ProgressRecords.h"
#include "engine/animation/Tweens.h"
#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/device/Settings.h"
#include "engine/ui/RectTransform.h"
#include "platform/AdvertisingManager.h"
#include "platform/FalcrestSDKMgr.h"
#include "progression/SubTutorialManager.h"
#include "progression/UserRoleManager.h"
#include "progression/tutorial/SubTutorialPhase.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"
#include "ui/popups/HudManager.h"
#include "ui/widgets/TopMenu.h"

namespace {
const bool registered_SurvivalModePage =
    engine::ComponentRegistry::Register<SurvivalModePage>("SurvivalModePage");

constexpr int kPlayNoAd_SurvivalModePage = 8;  // the advert state "nothing to play"

// Null passes through, so an unassigned widget becomes a null entry that ShowPanel skips.
engine::SceneObject* ObjectOf_SurvivalModePage(const engine::Behaviour* widget) {
    return widget ? widget->gameObject() : nullptr;
}

// Looked up at each use and may be null; callers then fall back to zero gold and the coin icon.
const Wexlo::Advertising* VideoRow() {
    return Wexlo::DAO<Wexlo::Advertising>::GetById(SurvivalModePage::VideoPlacement);
}

void SetX_SurvivalModePage(engine::Transform& t, float x) {
    auto p = t.localPosition();
    p.x = x;
    t.setLocalPosition(p);
}
}  // namespace

// --- life cycle ---

void SurvivalModePage::OnAwake() {
    PageBase::OnAwake();
    if (DoubleKillInfo) DoubleKillInfo->Register();
    if (Rm) Rm->Register();
    if (infowidget) infowidget->Register();
    if (blacklistmodel) blacklistmodel->Register();
    if (taskLevelInfo) taskLevelInfo->Register();
    RegisterMethod("PlayVideo", [this] { PlayVideo(); });
    RegisterMethod("GoDaily", [this] { GoDaily(); });
    RegisterMethod("OnEnterPropPage", [this] { OnEnterPropPage(); });
    RegisterMethod("OnEnterWeaponPage", [this] { OnEnterWeaponPage(); });
    RegisterMethod("EnterWeaponPartPage", [this] { EnterWeaponPartPage(); });
    RegisterMethod("CloseJiaoxue", [this] { CloseJiaoxue(); });
}

// Built once on first use and shared by OnEnable and OnDisable, which keeps registering and
// unregistering in step. It stores pointers to the key strings, so those must outlive the table.
const std::vector<std::pair<const std::string*, SurvivalModePage::Handler>>& SurvivalModePage::PageEvents() {
    static const std::vector<std::pair<const std::string*, Handler>> events = {
        {&UIEventKeyDef::UI_SurvivalModePage_ClickThreadEvent, &SurvivalModePage::OnClickThread},
        {&UIEventKeyDef::UI_SurvivalModePage_ClickRewardModelEvent, &SurvivalModePage::OnClickRewardModel},
        {&UIEventKeyDef::UI_SurvivalModePage_ClickDoubleKillEvent, &SurvivalModePage::OnClickDoubleKill},
        {&UIEventKeyDef::UI_SurvivalModePage_ClickBlackListEvent, &SurvivalModePage::OnClickBlackList},
        {&UIEventKeyDef::UI_SurvivalModePage_ClickDaliyTaskEvent, &SurvivalModePage::OnClickDaliyTask},
        {&UIEventKeyDef::UI_SurvivalModePage_ClickUltimateRewardEvent, &SurvivalModePage::OnClickUltimateReward},
        {&UIEventKeyDef::UI_SurvivalModePage_ClickRewardMod, &SurvivalModePage::OnClickRewardMod},
        {&UIEventKeyDef::Data_RewardVideoRefrush, &SurvivalModePage::OnRewardVideoRefresh},
        {&UIEventKeyDef::UI_SurvivalModePage_OpenOrCloseEnable, &SurvivalModePage::OnOpenOrCloseEnable},
    };
    return events;
}

void SurvivalModePage::OnEnable() {
    for (const auto& [name, handler] : PageEvents()) EventDispatcher::RegEvent(*name, engine::Handler::Of(this, handler));
}

void SurvivalModePage::OnDisable() {
    for (const auto& [name, handler] : PageEvents())
        EventDispatcher::UnRegEvent(*name, engine::Handler::Of(this, handler));
}

// Options may carry a StageSelect as their first value, which replaces the stored choice. Opening
// with options clears IsNeedRefashStageselect, so the next Prepare keeps _stageSelected; opening
// without them sets it, so the next Prepare loads the last saved choice again.
void SurvivalModePage::Init(const MaybeOptions& options) {
    Prepare();
    PageBase::Init(std::nullopt);
    HudManager::Instance().PopWaitView();
    HudManager::Instance().HideWaitViewDelay(0.5f);

    auto& stages = StageManager::Instance();
    if (options && !options->empty()) {
        if (const auto* choice = std::any_cast<StageSelect>(&options->front())) _stageSelected = *choice;
        IsNeedRefashStageselect = false;
    } else {
        IsNeedRefashStageselect = true;
        // The hint belongs to a plain opening only; a page opened with options skips it. It has to
        // come after Prepare, which hides the hint object.
        if (stages.IsNewChapterUnLocked()) NewChapterHint();
    }

    // The battle entry fades it in; coming back, the map starts clear.
    if (engine::Image* mask = PageManager::Instance().blackMask()) {
        mask->setAlpha(0);
        mask->gameObject()->SetActive(false);
    }
    RefreshVideo();
    GlobalMiscData::Instance()._gameMode = GlobalMiscData::GameMode::SinglePVE;
    // Without a table row the award is worked out from 0, so the label still gets a text.
    const Wexlo::Advertising* video = VideoRow();
    if (GoldNum)
        GoldNum->setText(TopMenu::ConverInfo(
            TopMenu::ConvertInt(StaticVoidCtrl::MaxChapterAwardInt(video ? static_cast<float>(video->gold) : 0.0f))));

    if (DoubleKillInfo) DoubleKillInfo->Init(Options{});
    if (Rm) Rm->Init(Options{});
    if (infowidget) infowidget->Init(Options{});
    if (blacklistmodel) blacklistmodel->Init(Options{});
    if (taskLevelInfo) taskLevelInfo->Init(Options{});
    if (ultimateRewardInfo) ultimateRewardInfo->Init(Options{});
    // This panel is initialised only from the second unlocked chapter on; with newest chapter 1 it
    // is left alone.
    if (rewardModLevelInfo && stages.GetNewestChapterUnLocked() >= 2) rewardModLevelInfo->Init(Options{});
    engine::Trace::Line("page", "SurvivalModePage: chapter " + std::to_string(_stageSelected.cIndex) + ", choice (" +
                                    std::to_string(_stageSelected.cIndex) + ", " + std::to_string(_stageSelected.cType) +
                                    ", " + std::to_string(_stageSelected.lIndex) + ", " +
                                    std::to_string(_stageSelected.lType) + ")");
}

// Shows the hint once for each newly reached chapter, starting with the second. The mark is kept
// in the device settings under a key built from the number: chapter 3 uses "jiaoxue3", where 0 or
// no value means not yet shown.
void SurvivalModePage::NewChapterHint() {
    const int newest = StageManager::Instance().GetNewestChapterUnLocked();
    if (newest <= 1) return;
    const std::string key = "jiaoxue" + std::to_string(newest);
    if (engine::Settings::GetInt(key, 0) == 0) {
        if (jiaoxue) {
            jiaoxue->SetActive(true);
            jiaoxue->transform().SetAsLastSibling();
        }
        if (jiaoxueText)
            jiaoxueText->Text(Assert::Format(Wexlo::Localization::GetText("mp20"), {std::to_string(newest)}));
        // Written as soon as the hint is raised, not when the player closes it, so leaving the
        // page early does not bring it back.
        engine::Settings::SetInt(key, 1);
    }
    // Stands outside the test above, so a chapter whose hint was already shown still gets its
    // story sign if that is missing. An existing sign is not overwritten.
    auto& local = LocalDataManager::Instance();
    if (!local.GetStoryAutoNewChapterSign(newest)) local.SaveStoryAutoNewChapterSign(newest, 1);
}

// Sets the page up before its base class is initialised. The order matters: the choice gives
// _stageLevel, which SideGuides reads later, and the carousel enters before its cards are
// collected.
void SurvivalModePage::Prepare() {
    if (jiaoxue) jiaoxue->SetActive(false);
    auto& stages = StageManager::Instance();
    if (IsNeedRefashStageselect) _stageSelected = stages.GetLastStageSelectedWithEnterMode();
    _stageLevel = stages.GetStageLevelWithStageSelect(_stageSelected);
    if (Sac) Sac->Enter();
    const std::vector<StageMSChangeCtrl*> cards = CardsToEnter();
    // Two passes, so that every card holds the hint object before the first card's Enter runs.
    for (StageMSChangeCtrl* card : cards) card->jiaoxue = jiaoxue;
    for (StageMSChangeCtrl* card : cards) card->Enter();
    // Only the direct children are switched off; the Player3D root stays active, so a later lookup
    // by name does not depend on this step.
    if (engine::SceneObject* player3D = engine::SceneObject::Find("Player3D"))
        for (int i = 0; i < player3D->transform().childCount(); ++i)
            player3D->transform().GetChild(i)->gameObject()->SetActive(false);
    SideGuides();
    RatingPopUp();
    const Wexlo::Advertising* video = VideoRow();
    if (VideoIcon) {
        // A row with at least one gem shows the jewel, anything else the coin: gem 5 gives jewel,
        // gem 0 or no row gives coin. An empty asset path leaves the present icon.
        const std::string& sprite = video && video->gem >= 1 ? jewel : coin;
        if (!sprite.empty()) VideoIcon->setSprite(engine::Resources::Load<engine::Sprite>(sprite));
    }
}

// Joins the cards listed in the layout with those of the carousel, layout cards first. Cards are
// compared by pointer, so one found in both places is entered once. The result holds borrowed
// pointers and is meant for immediate use.
std::vector<StageMSChangeCtrl*> SurvivalModePage::CardsToEnter() const {
    std::vector<StageMSChangeCtrl*> cards;
    for (const auto& card : SMSC)
        if (card) cards.push_back(card.get());
    // The carousel builds its cards at run time, so the layout cannot list them.
    if (Sac)
        for (StageMSChangeCtrl* card : Sac->Cards())
            if (std::find(cards.begin(), cards.end(), card) == cards.end()) cards.push_back(card);
    return cards;
}

// Asks for a rating at two points of progress: after 100106 but before 100107, and after 100107
// but before 100108. The two conditions exclude each other, so one call opens at most one pop-up.
void SurvivalModePage::RatingPopUp() {
    auto& stages = StageManager::Instance();
    if (stages.IsStageLevelWin(100106) && !stages.IsStageLevelWin(100107) &&
        engine::Settings::GetString("FistWin100106").empty()) {
        PageManager::Instance().PopPage("EvaluatePopPage", std::nullopt);
        // This mark makes the first request a single one. The key's spelling is part of the stored
        // data: with another spelling, players who have already seen the pop-up would get it
        // again.
        engine::Settings::SetString("FistWin100106", "FistWin100106");
    }
    if (stages.IsStageLevelWin(100107) && !stages.IsStageLevelWin(100108) &&
        engine::Settings::GetString("EvaluatePopPage").empty())
        PageManager::Instance().PopPage("EvaluatePopPage", Options{std::any(1)});
}

// Starts at most one guide, and only when the tutorial phase is above 10; phase 10 itself is still
// too early.
void SurvivalModePage::SideGuides() {
    constexpr int kAfterNewcomerPhase = 10;
    auto& guides = SubTutorialManager::Instance();
    const auto& storage = StorageManager::Instance();
    const bool pastNewcomer = GlobalMiscData::TutorialPhase() > kAfterNewcomerPhase;
    const int reward = static_cast<int>(SubTutorialPhase::SubTutorialReward);
    const int blackList = static_cast<int>(SubTutorialPhase::SubTutorialBlackListMode);
    // The reward case takes precedence even if its guide has ended or the player is too early for
    // it: while FirstNoCoinReward holds, the blacklist guide is not considered.
    if (storage.FirstNoCoinReward(_stageLevel)) {
        if (!guides.IsEndSubTutorial(reward) && pastNewcomer) guides.InitSubTutorial(reward, [] {});
    } else if (storage.FirstEnter2LevelBlackList() && !guides.IsEndSubTutorial(blackList) && pastNewcomer) {
        guides.InitSubTutorial(blackList, [] {});
    }
}

void SurvivalModePage::OnShowAnimEnd() {
    PageBase::OnShowAnimEnd();
    // The explicit return type keeps a missing object as a null RectTransform pointer. The
    // std::any then holds the same type in both cases, which matters because any_cast matches
    // types exactly.
    auto rect = [](const engine::Ref<engine::SceneObject>& o) -> engine::RectTransform* {
        return o ? o->GetComponent<engine::RectTransform>() : nullptr;
    };
    engine::SceneObject* video = Video ? Video->gameObject() : nullptr;
    // Three separate registrations, each a flag and a target: true for the left button, false for
    // the level info and the video button. They wait for the show animation to end.
    EventDispatcher::SendEvent(UIEventKeyDef::UI_RegBang, Options{std::any(true), std::any(leftBtn.get())});
    EventDispatcher::SendEvent(UIEventKeyDef::UI_RegBang, Options{std::any(false), std::any(rect(levelInfo))});
    EventDispatcher::SendEvent(UIEventKeyDef::UI_RegBang,
                               Options{std::any(false), std::any(video ? video->GetComponent<engine::RectTransform>()
                                                                       : nullptr)});
}

void SurvivalModePage::TweenExit() {
    PageBase::TweenExit();
    // Saves whatever _stageSelected holds at this moment, so a change made after this call is not
    // stored.
    StageManager::Instance().SaveLastStageSelected(_stageSelected);
}

// --- panels ---

std::vector<engine::SceneObject*> SurvivalModePage::Panels() const {
    // ShowPanel hides and parks only what is listed here, so a new panel must be added or it would
    // stay visible beside the others. Entries may be null.
    return {ObjectOf_SurvivalModePage(infowidget.get()),
            ObjectOf_SurvivalModePage(Rm.get()),
            ObjectOf_SurvivalModePage(DoubleKillInfo.get()),
            ObjectOf_SurvivalModePage(blacklistmodel.get()),
            ObjectOf_SurvivalModePage(taskLevelInfo.get()),
            ObjectOf_SurvivalModePage(ultimateRewardInfo.get()),
            ObjectOf_SurvivalModePage(rewardModLevelInfo.get())};
}

// The resting place comes from a marker object in the layout; without one, panels rest at local x
// 0.
float SurvivalModePage::RestX() const {
    return ModelPos ? ModelPos->transform().localPosition().x : 0.0f;
}

// Makes `shown` the only active panel. Null is allowed and simply hides them all.
void SurvivalModePage::ShowPanel(engine::SceneObject* shown, Arrival how) {
    for (engine::SceneObject* panel : Panels()) {
        // The panel to show is not moved here. One that was hidden by an earlier call already
        // stands at ParkedX and so slides in from there, while one that is already at rest has no
        // distance left to cover.
        if (!panel || panel == shown) continue;
        panel->SetActive(false);
        SetX_SurvivalModePage(panel->transform(), ParkedX);
    }
    if (!shown) return;
    shown->SetActive(true);
    engine::Transform& t = shown->transform();
    const float rest = RestX();
    const float seconds = StageMoveSpeed;
    switch (how) {
        case Arrival::Park: {
            // The callback keeps its own reference and checks it, since the panel may be gone by
            // the time the first move ends. The target and duration are copied, so nothing in it
            // reaches back to the page.
            engine::Ref<engine::SceneObject> panel(shown);
            // A move of zero length puts the panel at ParkedX wherever it stood, and the slide
            // starts only once that is complete. The entry is therefore replayed even for a panel
            // that was already at rest.
            engine::Tweens::LocalMoveX(t, ParkedX, 0)->OnComplete([panel, rest, seconds] {
                if (panel) engine::Tweens::LocalMoveX(panel->transform(), rest, seconds);
            });
            break;
        }
        case Arrival::Place:
            SetX_SurvivalModePage(t, rest);
            break;
        case Arrival::Slide:
            engine::Tweens::LocalMoveX(t, rest, seconds);
            break;
    }
}

// With animation the panel always enters from the parked side; without it the panel is set at its
// resting place at once. ShowUI comes second, so the panel is already active when it fills itself.
void SurvivalModePage::ClickThread(bool IsNeedAni) {
    ShowPanel(ObjectOf_SurvivalModePage(infowidget.get()), IsNeedAni ? Arrival::Park : Arrival::Place);
    if (infowidget) infowidget->ShowUI();
}

// This and the following Click methods share one pattern: slide the panel in, then let it fill
// itself. If the widget is not assigned, ShowPanel receives null and the other panels are still
// hidden.
void SurvivalModePage::ClickRewardModel() {
    ShowPanel(ObjectOf_SurvivalModePage(Rm.get()), Arrival::Slide);
    if (Rm) Rm->ShowUI();
}
void SurvivalModePage::ClickDoubleKillModel() {
    ShowPanel(ObjectOf_SurvivalModePage(DoubleKillInfo.get()), Arrival::Slide);
    if (DoubleKillInfo) DoubleKillInfo->ShowUI();
}
void SurvivalModePage::ClickBlackListModel() {
    ShowPanel(ObjectOf_SurvivalModePage(blacklistmodel.get()), Arrival::Slide);
    if (blacklistmodel) blacklistmodel->ShowUI();
}
void SurvivalModePage::ClickDaliyTaskModel() {
    ShowPanel(ObjectOf_SurvivalModePage(taskLevelInfo.get()), Arrival::Slide);
    if (taskLevelInfo) taskLevelInfo->ShowUI();
}
void SurvivalModePage::ClickUltimateRewardModel() {
    ShowPanel(ObjectOf_SurvivalModePage(ultimateRewardInfo.get()), Arrival::Slide);
    if (ultimateRewardInfo) ultimateRewardInfo->ShowUI();
}
void SurvivalModePage::ClickRewardMod() {
    ShowPanel(ObjectOf_SurvivalModePage(rewardModLevelInfo.get()), Arrival::Slide);
    if (rewardModLevelInfo) rewardModLevelInfo->ShowUI();
}

// The click handlers from here on ignore the event's payload and return no answer; they only adapt
// the Click methods to the dispatcher's signature.
MaybeOptions SurvivalModePage::OnClickThread(bool, const MaybeOptions&) {
    ClickThread(true);
    return std::nullopt;
}
MaybeOptions SurvivalModePage::OnClickRewardModel(bool, const MaybeOptions&) {
    ClickRewardModel();
    return std::nullopt;
}
MaybeOptions SurvivalModePage::OnClickDoubleKill(bool, const MaybeOptions&) {
    ClickDoubleKillModel();
    return std::nullopt;
}
MaybeOptions SurvivalModePage::OnClickBlackList(bool, const MaybeOptions&) {
    ClickBlackListModel();
    return std::nullopt;
}
MaybeOptions SurvivalModePage::OnClickDaliyTask(bool, const MaybeOptions&) {
    ClickDaliyTaskModel();
    return std::nullopt;
}
MaybeOptions SurvivalModePage::OnClickUltimateReward(bool, const MaybeOptions&) {
    ClickUltimateRewardModel();
    return std::nullopt;
}
MaybeOptions SurvivalModePage::OnClickRewardMod(bool, const MaybeOptions&) {
    ClickRewardMod();
    return std::nullopt;
}

MaybeOptions SurvivalModePage::OnOpenOrCloseEnable(bool, const MaybeOptions& options) {
    if (!options || options->empty()) return std::nullopt;
    // Only a real bool is accepted; an int such as 1 does not match and leaves the carousel as it
    // is.
    if (const bool* on = std::any_cast<bool>(&options->front()); on && Sac) Sac->setEnabled(*on);
    return std::nullopt;
}

MaybeOptions SurvivalModePage::OnRewardVideoRefresh(bool, const MaybeOptions& options) {
    if (!options || options->empty()) return std::nullopt;
    const auto* state = std::any_cast<int>(&options->front());
    // Other states are ignored; only the "nothing to play" state makes the page ask again whether
    // a video is on offer.
    if (state && *state == kPlayNoAd_SurvivalModePage) RefreshVideo();
    return std::nullopt;
}

// --- the rewarded video ---

void SurvivalModePage::SetVideoLook(bool active) {
    // Without the button nothing changes, including isVideoButton.
    if (!Video) return;
    // The grey material is loaded only for the inactive look. For the active look, or when no
    // asset is set, the pointer is null, and setting it takes the grey off again.
    std::shared_ptr<engine::Material> grey =
        active || blackorwhite.empty() ? nullptr : engine::Resources::Load<engine::Material>(blackorwhite);
    engine::Transform& t = Video->transform();
    if (auto* image = Video->gameObject()->GetComponent<engine::Image>()) image->setMaterial(grey);
    // Children are addressed by position: the first is greyed together with the button, the second
    // is shown only while a video is offered. Reordering them in the layout would change which one
    // is affected.
    if (t.childCount() > 0)
        if (auto* image = t.GetChild(0)->gameObject()->GetComponent<engine::Image>()) image->setMaterial(grey);
    if (t.childCount() > 1) t.GetChild(1)->gameObject()->SetActive(active);
    // PlayVideo decides by this flag, so look and behaviour change together.
    isVideoButton = active;
}

// Sets the look from the current offer and reports the button to analytics only when it is usable.
// Each call with an offer reports again.
void SurvivalModePage::RefreshVideo() {
    const bool offered = AdvertisingManager::Instance().IsPlayVideo(VideoPlacement);
    SetVideoLook(offered);
    if (offered)
        if (auto& analytics = SDK::FalcrestSDKMgr::GetInstance().MyAnalytics)
            analytics->OnRewardBtnEnable(static_cast<AdvertisementType>(VideoPlacement));
}

// Plays the video when the button is active, otherwise explains that none is available.
void SurvivalModePage::PlayVideo() {
    if (isVideoButton) {
        // Switched off before the video is requested, so a second press meanwhile gets the notice
        // instead of starting another one.
        SetVideoLook(false);
        engine::Ref<SurvivalModePage> self(this);
        AdvertisingManager::Instance().PlayVideoAdvertisiment(
            static_cast<AdvertisementType>(VideoPlacement), [self](const AddMoney& paid) {
                // The page may have gone while the video ran, so its button is refreshed only if
                // it still exists. The reward pop-up does not depend on the page and opens either
                // way.
                if (self) self->RefreshVideo();
                PageManager::Instance().PopPage("NewAchievementsPopPage",
                                                Options{std::any(paid.Gold), std::any(paid.Gem)});
            });
        return;
    }
    AdvertisingManager::Instance().PopNoVideoNotice("warn002_unavailable", VideoPlacement);
}

// --- buttons ---

void SurvivalModePage::GoDaily() {
    PageManager::Instance().GoPage("MissionPage", std::nullopt);
}

void SurvivalModePage::OnEnterPropPage() {
    PageManager::Instance().GoPage("PropPage", std::nullopt);
}

void SurvivalModePage::OnEnterWeaponPage() {
    PageManager::Instance().GoPage("WeaponSystemPage", std::nullopt);
}

void SurvivalModePage::EnterWeaponPartPage() {
    const auto& role = UserRoleManager::Instance().userRoleInfo;
    // The order of the two values is fixed: first the primary weapon, 0 when there is no role
    // data, then the info panel's sl, or null without the panel.
    PageManager::Instance().GoPage("Weaponpartinfopage",
                                   Options{std::any(role ? role->srvData.primary : 0),
                                           std::any(infowidget ? infowidget->sl : nullptr)});
}

void SurvivalModePage::CloseJiaoxue() {
    // Hides the hint and nothing more; NewChapterHint has already recorded it as shown.
    if (jiaoxue) jiaoxue->SetActive(false);
}

void SurvivalModePage::Serialize(engine::Fields& fields) {
    // The base class reads its fields first. The strings are the keys under which the layout
    // stores each value, so renaming a member must not change its string. blackorwhite, coin and
    // jewel are kept as asset paths and loaded when used.
    PageBase::Serialize(fields);
    fields.Ref("jiaoxue", jiaoxue);
    fields.Ref("jiaoxueText", jiaoxueText);
    fields.RefList("SMSC", SMSC);
    fields.Ref("Sac", Sac);
    fields.Ref("infowidget", infowidget);
    fields.Ref("Rm", Rm);
    fields.Ref("DoubleKillInfo", DoubleKillInfo);
    fields.Ref("blacklistmodel", blacklistmodel);
    fields.Ref("taskLevelInfo", taskLevelInfo);
    fields.Ref("ultimateRewardInfo", ultimateRewardInfo);
    fields.Ref("rewardModLevelInfo", rewardModLevelInfo);
    fields.Ref("ModelPos", ModelPos);
    fields.Field("StageMoveSpeed", StageMoveSpeed);
    fields.Ref("Video", Video);
    fields.Asset("blackorwhite", blackorwhite);
    fields.Ref("VideoIcon", VideoIcon);
    fields.Asset("coin", coin);
    fields.Asset("jewel", jewel);
    fields.Ref("GoldNum", GoldNum);
    fields.Ref("leftBtn", leftBtn);
    fields.Ref("levelInfo", levelInfo);
}
