/*
 * Shows the stage's objectives at the start of a battle and keeps the battle frozen until the page
 * is closed. OpenAtWaveStart decides whether the page opens and hides the attack controls and
 * crosshair; Init then fills in the texts and starts WaitEnterMask, which stops time once the
 * entry mask lets go. CloseTaskShow cancels that wait, brings the battle screen back and either
 * restarts time itself or plays the gas mask animation first.
 */
#include "battle/interface/TaskShowPage.h"

#include "battle/actors/player/AIPlayer.h"
#include "battle/interface/BattleIndicator.h"
#include "battle/interface/BattlePageParts.h"
#include "battle/interface/PVEUIManager.h"
#include "battle/stage/SectionManager.h"
#include "battle/stage/SpawnWaveConfig.h"
#include "battle/stage/StageManager.h"
#include "battle/weapons/CrosshairManager.h"
#include "common/GlobalMiscData.h"
#include "core/Constant.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "data/Localization.h"
#include "engine/animation/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "resources/ResManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/PageManagerInGame.h"
#include "ui/navigation/UIEventKeyDef.h"
#include "ui/widgets/TopMenu.h"

namespace {
const bool registered_TaskShowPage = engine::ComponentRegistry::Register<TaskShowPage>("TaskShowPage");

void ShowTopMenu(bool shown) {
    if (TopMenu* top = PageManager::Instance().topMenu.get()) top->gameObject()->SetActive(shown);
}

engine::Animator* EnterMaskAnimator() {
    PVEUIManager* ui = PVEUIManager::Instance();
    return ui && ui->entermask ? ui->entermask->GetComponent<engine::Animator>() : nullptr;
}
}  // namespace

// Opens the page only for a first wave whose BeAnimatorID is 0, outside NoPageStage and the
// TargetRange mode. The flag on the indicator limits this to one opening, so later calls fall
// through without hiding anything. What is hidden here is shown again by CloseTaskShow, and the
// two have to stay in step.
void TaskShowPage::OpenAtWaveStart(const SpawnWaveConfig* firstWave) {
    PVEUIManager* ui = PVEUIManager::Instance();
    if (!firstWave || firstWave->BeAnimatorID != 0 || !ui || !ui->indicator) return;
    if (SectionManager::Instance().subLevelId == NoPageStage) return;
    if (GlobalMiscData::Instance()._gameMode == GlobalMiscData::GameMode::TargetRange) return;
    if (ui->indicator->isShowedTargetTask) return;
    ui->HideAttackControl(true);
    battlepage::SetShown(ui->crosshairMng, false);
    PageManagerInGame::GetInstance().GoPage("TaskShowPage", Options{});
    ui->indicator->isShowedTargetTask = true;
}

// GasMaskEnd must keep this name, as CloseTaskShow reaches it through a delayed Invoke by string.
TaskShowPage::TaskShowPage() {
    RegisterMethod("CloseTaskShow", [this] { CloseTaskShow(); });
    RegisterMethod("GasMaskEnd", [this] { GasMaskEnd(); });
}

void TaskShowPage::Init(const MaybeOptions& options) {
    PageBase::Init(options);
    TaskShow();
    CheckNeedWeaponRecommend();
    EventDispatcher::SendEvent(UIEventKeyDef::UI_RegBang, Options{std::any(false), std::any(RightNode.get())});
}

void TaskShowPage::OnEnable() {
    EventDispatcher::RegEvent(UIEventKeyDef::UI_TaskShow_Close, engine::Handler::Of(this, &TaskShowPage::OnCloseEvent));
}

void TaskShowPage::OnDisable() {
    EventDispatcher::UnRegEvent(UIEventKeyDef::UI_TaskShow_Close,
                                engine::Handler::Of(this, &TaskShowPage::OnCloseEvent));
}

MaybeOptions TaskShowPage::OnCloseEvent(bool, const MaybeOptions&) {
    CloseTaskShow();
    return std::nullopt;
}

void TaskShowPage::TaskShow() {
    PVEUIManager* ui = PVEUIManager::Instance();
    if (ui) ui->CurrentPage = "TaskShowPage";
    // On unscaled time the mask's animation goes on even while the time scale is 0; CloseTaskShow
    // switches it back to Normal.
    if (engine::Animator* mask = EnterMaskAnimator()) mask->setUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    ShowTopMenu(true);
    battlepage::SetShown(TaskShowUIObj, true);
    EventDispatcher::SendEvent(UIEventKeyDef::PVEUIManage_AlertnessShow, Options{});

    const Wexlo::Stage* stage = SectionManager::Instance().stage;
    // A missing stage or icon gives null, which clears the sprite and hides the bubble as well.
    auto picture = stage ? StageManager::Instance().GetStageMapWithIconName(stage->icon) : nullptr;
    if (TaskShowUI) TaskShowUI->setSprite(picture);
    battlepage::SetShown(TaskShowUIBubble, picture != nullptr);

    if (ui && ui->indicator) ui->indicator->ShowTaskLabel();
    const int subLevel = SectionManager::Instance().subLevelId;
    // A query without a result becomes an empty list, which Texts and MaskTestLevel both test for.
    // It has to be loaded before Texts, which takes the target text from its first row.
    _levelResult = Wexlo::DAO<Wexlo::LevelResult>::GetInfosWithCondition("LevelResult", Options{std::string("level_id"), subLevel})
                       .value_or(std::vector<Wexlo::LevelResult>{});
    Texts();
    engine::Trace::Line("page", "TaskShowPage \"" + (TaskStageName ? TaskStageName->text() : "") + "\": " +
                                    (TaskTargetText ? TaskTargetText->text() : "") + " / " +
                                    (TaskShowText ? TaskShowText->text() : ""));
    // Filling the page again replaces a wait still in progress, so two of them never compete over
    // the time scale.
    if (_enterRoutine && !_enterRoutine.IsDone()) StopCoroutine(_enterRoutine);
    _enterRoutine = StartCoroutine(WaitEnterMask());
}

void TaskShowPage::Texts() {
    using Wexlo::Localization;
    if (battlepage::IsContract()) {
        if (const auto objective = battlepage::ContractObjective()) {
            battlepage::SetText(TaskStageName, Localization::GetText("contract1"));
            battlepage::SetText(TaskTargetText, Localization::GetText("mp26"));
            battlepage::SetText(TaskShowText, *objective);
            return;
        }
        // No readable contract: the stage's own texts stand in.
    }
    const Wexlo::Stage* stage = SectionManager::Instance().stage;
    battlepage::SetText(TaskShowText, stage ? Localization::GetText(stage->desc) : "");
    battlepage::SetText(TaskTargetText,
                        _levelResult.empty() ? "" : Localization::GetText(_levelResult.front().desc));
    battlepage::SetText(TaskStageName, stage ? Localization::GetText(stage->name) : "");
}

// Holds the freeze back until the entry mask stops taking touches, so the mask can finish first.
// Without a mask image the loop is skipped and the scale goes straight to 0.
engine::Routine TaskShowPage::WaitEnterMask() {
    PVEUIManager* ui = PVEUIManager::Instance();
    engine::Ref<engine::Image> mask(ui && ui->entermask ? ui->entermask->GetComponent<engine::Image>() : nullptr);
    while (mask && mask->raycastTarget()) co_await engine::NextFrame();
    engine::Time::setTimeScale(0);
}

// Only holiday stages get this panel. It is created under the page's own object and kept in
// _weaponRecommend so that CloseTaskShow can hide it; a template that fails to load leaves the
// page without it.
void TaskShowPage::CheckNeedWeaponRecommend() {
    if (!battlepage::IsHolidayStage()) return;
    engine::TemplatePtr tpl =
        engine::AsTemplate(ResManager::GetInstance().Load(Constant::UIPopPagesPath + "WeaponRecommend", false));
    if (tpl) _weaponRecommend = engine::Instantiate(tpl, gameObject(), false);
}

// The level whose Animation value decides on the gas mask scene: the first objective row's level,
// or the current sub-level when there are no rows.
int TaskShowPage::MaskTestLevel() const {
    return _levelResult.empty() ? SectionManager::Instance().subLevelId : _levelResult.front().level_id;
}

// Undoes the opening and gives the battle its time back. On the plain path the scale is set to 1
// here; on the gas mask path it is left as it stands, because the animation has to play out first.
void TaskShowPage::CloseTaskShow() {
    // A close before the entry mask has played must not freeze the battle afterwards.
    if (_enterRoutine && !_enterRoutine.IsDone()) StopCoroutine(_enterRoutine);
    ShowTopMenu(false);
    battlepage::SetShown(TaskShowUIObj, false);
    // The trial-weapon panel leaves with the objectives, so nothing of them covers the battle; the
    // time it stopped is the page's to give back, below.
    battlepage::SetShown(_weaponRecommend, false);
    PVEUIManager* ui = PVEUIManager::Instance();
    const auto* level = Wexlo::DAO<Wexlo::StageLevel>::GetById(MaskTestLevel());
    if (level && level->Animation == 1) {
        if (ui) ui->IsPutMaskLevel = true;
        // The weapon is kept in a member because GasMaskEnd, which runs later, has to show the
        // same object again.
        Weapon_node = engine::SceneObject::Find("Weapon_node");
        battlepage::SetShown(Weapon_node, false);
        engine::SceneObject* soldier = engine::SceneObject::Find("Soldier");
        aIPlayer = soldier ? soldier->GetComponentInChildren<AIPlayer>(true) : nullptr;
        if (aIPlayer) battlepage::SetShown(aIPlayer->GasMask, true);
        if (engine::Animator* anim = soldier ? soldier->GetComponentInChildren<engine::Animator>(true) : nullptr) {
            // Time may still be stopped at this point, and on scaled time the GasMask animation
            // would not advance.
            anim->setUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
            anim->Play("GasMask");
        }
        // Tells the battle screen, which handles this event in its own TaskShowClose, that the gas
        // mask scene has begun.
        EventDispatcher::SendEvent(UIEventKeyDef::PVEUIManage_TaskShowClose, Options{});
        // The mask state's exit ends the freeze; this only puts the weapon and the overlay back.
        Invoke("GasMaskEnd", 1);
    } else {
        engine::Time::setTimeScale(1);
    }
    EventDispatcher::SendEvent("ActionController_InCageAICurBt", Options{});
    if (engine::Animator* mask = EnterMaskAnimator()) mask->setUpdateMode(engine::AnimatorUpdateMode::Normal);
    // The counterpart of what OpenAtWaveStart hid, done on both paths, so the controls and
    // crosshair return even while the gas mask animation is still playing.
    if (ui) {
        ui->HideAttackControl(false);
        battlepage::SetShown(ui->crosshairMng, true);
        ui->CurrentPage = "BattleUI";
    }
    engine::Trace::Line("page", "TaskShowPage closed, time scale " + engine::Format::General(engine::Time::timeScale()));
    Close();
}

// Swaps the scene's props for the battle's: the weapon and the screen's GasMaskImage appear, and
// the player's own GasMask object is hidden again. Both the weapon and the player were looked up
// in CloseTaskShow.
void TaskShowPage::GasMaskEnd() {
    battlepage::SetShown(Weapon_node, true);
    if (PVEUIManager* ui = PVEUIManager::Instance()) battlepage::SetShown(ui->GasMaskImage, true);
    if (aIPlayer) battlepage::SetShown(aIPlayer->GasMask, false);
}

void TaskShowPage::Serialize(engine::Fields& f) {
    PageBase::Serialize(f);
    f.Ref("TaskShowUIObj", TaskShowUIObj);
    f.Ref("TaskShowUI", TaskShowUI);
    f.Ref("TaskShowUIBubble", TaskShowUIBubble);
    f.Ref("TaskShowText", TaskShowText);
    f.Ref("TaskTargetText", TaskTargetText);
    f.Ref("TaskStageName", TaskStageName);
    f.Ref("RightNode", RightNode);
}
