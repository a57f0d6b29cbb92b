/*
 * Freezes a running battle behind a pop-up and gives its time scale back when the player
 * continues. Show records the page in the static _holding, which HoldsTimeScale and
 * HoldLevelTimeScale read so that other code can leave the scale alone; Resume clears it and
 * chooses the scale to restore. The continue button, the close event and Close all run both Resume
 * and the base class's close, with _closing keeping the latter to a single run. Abort and restart
 * leave the battle without going through Resume.
 */
#include "battle/interface/PausePage.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "app/GameRoot.h"
#include "battle/interface/BattleControl.h"
#include "battle/interface/BattleIndicator.h"
#include "battle/interface/BattlePageParts.h"
#include "battle/interface/BtManager.h"
#include "battle/interface/PVEUIManager.h"
#include "battle/stage/LevelManager.h"
#include "battle/stage/PVELevelManager.h"
#include "battle/stage/SectionManager.h"
#include "battle/stage/StageManager.h"
#include "battle/stage/TaskManager.h"
#include "common/GlobalMiscData.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "data/Localization.h"
#include "data/records/StageRecords.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "modes/ModeEntry.h"
#include "progression/UserRoleManager.h"
#include "services/StageStartService.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"
#include "ui/popups/HudManager.h"

namespace {
// The registration is the initialiser's side effect, so the constant has to stay although nothing
// reads it.
const bool registered_PausePage = engine::ComponentRegistry::Register<PausePage>("PausePage");

using GameMode_PausePage = GlobalMiscData::GameMode;

GameMode_PausePage Mode_PausePage() {
    return GlobalMiscData::Instance()._gameMode;
}
}  // namespace

engine::Ref<PausePage> PausePage::_holding;

bool PausePage::HoldsTimeScale() { return static_cast<bool>(_holding); }

// Remembers only that a write was held back, not the value asked for, because Resume works out its
// own scale. False means that no page holds the scale, so nothing has been deferred for the
// caller.
bool PausePage::HoldLevelTimeScale() {
    PausePage* page = _holding.get();
    if (!page) return false;
    page->_levelScaleHeld = true;
    return true;
}

// The strings are the names by which these methods are found. SettingPause has no method of its
// own: the lambda exists for the delayed Invoke in SetingClick.
PausePage::PausePage() {
    RegisterMethod("OnClickContinue", [this] { OnClickContinue(); });
    RegisterMethod("OnClickAbort", [this] { OnClickAbort(); });
    RegisterMethod("PauseBtn", [this] { PauseBtn(); });
    RegisterMethod("SetingClick", [this] { SetingClick(); });
    RegisterMethod("SettingPause", [] { engine::Time::setTimeScale(0); });
}

// The page name is set even when Show finds no running battle and leaves the time scale alone;
// Resume puts "BattleUI" back.
void PausePage::Init(const MaybeOptions& options) {
    PopPageBase::Init(options);
    Show();
    PageManager::Instance()._curPageName = "PausePage";
}

void PausePage::OnEnable() {
    EventDispatcher::RegEvent(UIEventKeyDef::UI_PausePage_RefreshInfo, engine::Handler::Of(this, &PausePage::OnRefreshInfo));
    EventDispatcher::RegEvent(UIEventKeyDef::UI_PausePage_Close, engine::Handler::Of(this, &PausePage::OnCloseEvent));
    if (PVEUIManager* ui = PVEUIManager::Instance(); ui && ui->control) ui->control->HideBtEffect();
}

// Mirrors OnEnable: the same object and method pairs are taken off the bus, and the effect hidden
// there is opened again. A handler added to one side needs its counterpart on the other.
void PausePage::OnDisable() {
    EventDispatcher::UnRegEvent(UIEventKeyDef::UI_PausePage_RefreshInfo,
                                engine::Handler::Of(this, &PausePage::OnRefreshInfo));
    EventDispatcher::UnRegEvent(UIEventKeyDef::UI_PausePage_Close, engine::Handler::Of(this, &PausePage::OnCloseEvent));
    if (PVEUIManager* ui = PVEUIManager::Instance(); ui && ui->control) ui->control->OpenBtEffect();
}

MaybeOptions PausePage::OnRefreshInfo(bool, const MaybeOptions&) {
    RefreshInfo();
    return std::nullopt;
}

MaybeOptions PausePage::OnCloseEvent(bool, const MaybeOptions&) {
    OnClickContinue();
    return std::nullopt;
}

// Without a battle in progress neither the time scale nor _holding is touched, so there is nothing
// for Resume to give back.
void PausePage::Show() {
    PVELevelManager* level = PVELevelManager::Instance();
    if (level && level->IsBattleProcessing()) {
        gameObject()->SetActive(true);
        // PVP skips PauseGame, yet the time scale below is still set to 0 in that mode.
        if (Mode_PausePage() != GameMode_PausePage::PVP)
            if (GameRoot* root = GameRoot::Instance()) root->PauseGame();
        engine::Time::setTimeScale(0);
        _holding = this;
        RefreshInfo();
    }
    // Also after the battle: a holiday stage is never restarted from here.
    if (battlepage::IsHolidayStage()) battlepage::SetShown(BtnRestart, false);
}

// Turns the indicator's count into a row index, one less than the count and clamped to the list.
// With 5 rows a count of 3 gives index 2, a count of 0 gives 0 and a count of 9 gives 4. The empty
// list has to be turned away first, since size() - 1 would wrap around on it.
std::string PausePage::ShownObjectiveKey() {
    PVEUIManager* ui = PVEUIManager::Instance();
    BattleIndicator* indicator = ui ? ui->indicator.get() : nullptr;
    if (!indicator || indicator->_levelResult.empty()) return "";
    // Past the last row the indicator's count still names the last one.
    const size_t at = std::clamp<size_t>(indicator->lenght < 1 ? 0 : indicator->lenght - 1, 0,
                                          indicator->_levelResult.size() - 1);
    return indicator->_levelResult[at].desc;
}

void PausePage::RefreshInfo() {
    using Wexlo::Localization;
    // A contract whose objective can't be read leaves this empty, and the page then shows the
    // ordinary stage texts.
    const auto contract = battlepage::IsContract() ? battlepage::ContractObjective() : std::nullopt;
    if (contract) {
        battlepage::SetText(TaskInfo, *contract);
        battlepage::SetShown(StageInfo, false);
    } else {
        battlepage::SetText(TaskInfo, Localization::GetText(ShownObjectiveKey()));
        const Wexlo::Stage* stage = SectionManager::Instance().stage;
        battlepage::SetText(StageInfo, stage ? Localization::GetText(stage->desc) : "");
    }
    engine::Trace::Line("popup", "PausePage \"" + (TaskInfo ? TaskInfo->text() : "") + "\" / \"" +
                                     (StageInfo ? StageInfo->text() : "") + "\", time scale " +
                                     engine::Format::General(engine::Time::timeScale()));
}

// Ends the hold and restores the speed. The order matters: ResumeGame runs before the scale is
// chosen, so the value written below is the later one, and _holding is cleared before that write,
// so HoldsTimeScale already answers false when it happens.
void PausePage::Resume() {
    if (GameRoot* root = GameRoot::Instance()) root->ResumeGame();
    // Only this page's own hold is released; one recorded by another page stays.
    if (_holding.get() == this) _holding = nullptr;
    // A battle paused while BtManager reports Bt goes on at 0.1 and not at full speed.
    const float scale = BtManager::IsInBt() ? 0.1f : 1.0f;
    // A held level write goes through LevelManager so that the physics step follows the scale;
    // otherwise the plain engine setter is enough. The flag is reset afterwards, so the next pause
    // starts without it.
    if (_levelScaleHeld)
        Wexlo::LevelManager::TimeScale(scale);
    else
        engine::Time::setTimeScale(scale);
    _levelScaleHeld = false;
    gameObject()->SetActive(false);
    HudManager::Instance().HideWaitView();
    PageManager::Instance()._curPageName = "BattleUI";
    engine::Trace::Line("popup", "PausePage continue, time scale " + engine::Format::General(engine::Time::timeScale()));
}

void PausePage::OnClickContinue() {
    Resume();
    // Closed as the back key closes it, so no hidden pause stays registered.
    if (_closing) return;
    _closing = true;
    PopPageBase::Close();
}

// The flag is set before the base close, so a nested call to Close returns at once. A continue
// arriving later still runs Resume but does not close the pop-up a second time.
void PausePage::Close() {
    if (_closing) return;
    _closing = true;
    PopPageBase::Close();
    Resume();
}

// The end of the game is announced before the lobby is asked for. GoSelectLevelPage runs the
// tutorial check first, so a new player may land on the mission map instead.
void PausePage::OnClickAbort() {
    TaskManager::NotifyGameEnd(nullptr);
    engine::Trace::Line("popup", "PausePage abort");
    if (PVEUIManager* ui = PVEUIManager::Instance()) ui->GoSelectLevelPage();
    if (Mode_PausePage() == GameMode_PausePage::RewardMode) StageManager::Instance().SetRandomReward();
}

void PausePage::PauseBtn() {
    if (_restarting) {
        engine::Trace::Line("popup", "PausePage restart refused: the restart's scene is loading");
        return;
    }
    HudManager& hud = HudManager::Instance();
    hud.PopWaitView();
    const int energy = battlepage::PlayerEnergy();
    const bool blacklist = Mode_PausePage() == GameMode_PausePage::BlackList;
    // BlackList needs more than 1 energy, the other modes more than 0. With exactly 1 left a
    // normal stage restarts, while a BlackList stage opens PopTiliPage. The game end is announced
    // only inside this branch, so a restart refused for energy leaves the paused battle as it was.
    if (energy > (blacklist ? 1 : 0)) {
        TaskManager::NotifyGameEnd(nullptr);
        const int subLevel = SectionManager::Instance().subLevelId;
        ServiceRequest request{{"id", std::to_string(subLevel)}, {"pid", std::to_string(ServiceUtil::CurrentPlayerId())}};
        if (blacklist) request["mode"] = "2";
        ModeEntry::StartEpClockIfFull();
        // The callback shares this flag and does not capture the page, so it depends on no page
        // member. It stays false when the callback doesn't run or EnterStage fails, and the button
        // then accepts another tap.
        auto entered = std::make_shared<bool>(false);
        StageStartService::Instance().stageStart(request, [subLevel, entered](const nlohmann::json&) {
            TaskManager::Instance().GameOverChecked(true);
            *entered = battlepage::EnterStage(subLevel);
        });
        // The service answers within the call: a paid restart whose scene is loading takes no second tap.
        _restarting = *entered;
    } else {
        hud.HideWaitViewFull();
        PageManager::Instance().PopPage("PopTiliPage", Options{});
    }
    hud.HideWaitView();
}

// Time runs at 1 for the half second until SettingPause sets it to 0 again. _holding stays set
// throughout, so HoldsTimeScale keeps answering true in between.
void PausePage::SetingClick() {
    battlepage::SetShown(Settingpage, true);
    engine::Time::setTimeScale(1);
    Invoke("SettingPause", 0.5f);
}

void PausePage::Serialize(engine::Fields& f) {
    PopPageBase::Serialize(f);
    f.Ref("TaskInfo", TaskInfo);
    f.Ref("StageInfo", StageInfo);
    f.Ref("Settingpage", Settingpage);
    f.Ref("BtnRestart", BtnRestart);
}
