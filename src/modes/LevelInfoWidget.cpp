/*
 * Shows the current chapter's chosen main stage and takes the player into it. Init picks the
 * newest unlocked stage, and a level change comes back through OnLevelChange; both end in
 * RefreshUI, with sl as the stage that the attack later uses. An attack runs EnterBattlePushGift,
 * AttackBtnClicked, EnterBattle: weapon and power first, then energy, then the request for the
 * stage marked in SectionManager. The EnterBatter event joins that path at one of the last two
 * steps.
 */
#include "modes/LevelInfoWidget.h"

#include <memory>
#include <string>

#include "armory/StorageManager.h"
#include "armory/WeaponData.h"
#include "armory/WeaponManager.h"
#include "battle/stage/PVEGameManager.h"
#include "battle/stage/SectionManager.h"
#include "battle/stage/StageManager.h"
#include "common/GlobalMiscData.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "data/StaticValueManager.h"
#include "data/records/StaticValue.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "modes/ModeEntry.h"
#include "platform/FalcrestSDKMgr.h"
#include "progression/UserRoleManager.h"
#include "resources/DownloadMgr.h"
#include "services/StageStartService.h"
#include "store/PushgitManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {
const bool registered_LevelInfoWidget =
    engine::ComponentRegistry::Register<LevelInfoWidget>("LevelInfoWidget");

const engine::Color kRed_LevelInfoWidget{1, 0, 0, 1};
const engine::Color kGreen_LevelInfoWidget{0, 1, 0, 1};

// Without a current chapter, 0 is used as the chapter id.
int CurrentChapterId_LevelInfoWidget() {
    auto chapter = StageManager::Instance().CurrentChapter();
    return chapter ? chapter->ChapterID : 0;
}

UserRoleInfo* Role_LevelInfoWidget() {
    return UserRoleManager::Instance().userRoleInfo.get();
}

void SetShown_LevelInfoWidget(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

template <class T>
void SetShown_LevelInfoWidget(const engine::Ref<T>& component, bool shown) {
    if (component) component->gameObject()->SetActive(shown);
}

void PowerNotEnough(const Wexlo::StageLevel& level, std::any kind) {
    engine::Trace::Line("page", "power check: PowerNotEnoughPopPage");
    // The last entry differs in type: int 1 from the weapon check, bool true from the power check.
    // std::any keeps the exact type, so changing either literal changes what a reader can cast
    // out.
    PageManager::Instance().PopPage("PowerNotEnoughPopPage", Options{std::any(3), std::any(level.chapter_id),
                                                                     std::any(&level), std::any(level.fire),
                                                                     std::move(kind)});
}
}  // namespace

// --- showing ---

void LevelInfoWidget::Awake() {
    // OnDestroy must release the same key and method pair; otherwise the dispatcher would keep a
    // handler to a destroyed widget.
    EventDispatcher::RegEvent(UIEventKeyDef::SurvivalModePage_EnterBatter,
                              engine::Handler::Of(this, &LevelInfoWidget::EnterBatter));
    RegisterMethod("EnterBattlePushGift", [this] { EnterBattlePushGift(); });
}

void LevelInfoWidget::OnDestroy() {
    EventDispatcher::UnRegEvent(UIEventKeyDef::SurvivalModePage_EnterBatter,
                                engine::Handler::Of(this, &LevelInfoWidget::EnterBatter));
}

void LevelInfoWidget::Init(const MaybeOptions&) {
    ShowUI();
}

void LevelInfoWidget::ShowUI() {
    sl = StageManager::Instance().GetLastUnLockedStageLevelOfChapter(CurrentChapterId_LevelInfoWidget(),
                                                                     ChapterType::Normal);
    // No playable stage leaves the panel as it was, and the null sl makes EnterBattlePushGift and
    // AttackBtnClicked return at once.
    if (!sl) return;
    CurrentLevelId = sl->id;
    // The newest playable stage is the upper limit for the arrows: with stage_no 7 the right arrow
    // hides at 7, even if MaxLevel shows 20.
    LimitNum = sl->stage_no;
    RefreshUI(sl);
}

void LevelInfoWidget::RefreshUI(const Wexlo::StageLevel* level) {
    // A stage id the arrows reach without a row leaves the panel as it was.
    if (!level) return;
    auto& stages = StageManager::Instance();
    UserRoleInfo* role = Role_LevelInfoWidget();
    info = role ? StorageManager::Instance().GetWeaponData(role->srvData.primary) : nullptr;
    if (EticPower) EticPower->setText(std::to_string(level->ep));
    slid = Wexlo::DAO<Wexlo::Stage>::GetById(level->id);
    if (slid && TitleText) TitleText->Key(slid->name);
    if (slid && TaskDesText) TaskDesText->Key(slid->desc);
    if (Award) Award->setText(std::to_string(stages.StageShowReward(level->id)));
    MaxLevelNum = stages.GetMaxStageNumOfChapter(CurrentChapterId_LevelInfoWidget());
    if (MaxLevel) MaxLevel->setText(std::to_string(MaxLevelNum));
    CurrentLevelNum = level->stage_no;
    if (CurrentLevel) CurrentLevel->setText(std::to_string(CurrentLevelNum));

    // Without a role or weapon the power counts as 0, so a stage requiring more than 0 shows red.
    // Equal power is enough: 500 against 500 is green.
    const float power = info ? static_cast<float>(info->power.Value()) : 0.0f;
    const bool tooLow = level->fire > power;
    if (LevelPower) {
        LevelPower->setColor(tooLow ? kRed_LevelInfoWidget : kGreen_LevelInfoWidget);
        LevelPower->setText(engine::Format::General(level->fire));
    }
    SetShown_LevelInfoWidget(FRno, tooLow);
    SetShown_LevelInfoWidget(FRyes, !tooLow);
    engine::Trace::Line("page", "LevelInfoWidget: stage " + std::to_string(level->id) + " ep " +
                                    std::to_string(level->ep) + " gold " +
                                    std::to_string(stages.StageShowReward(level->id)) + " power " +
                                    (tooLow ? "red" : "green"));

    SetShown_LevelInfoWidget(RightArrowBtn, level->stage_no < LimitNum);
    SetShown_LevelInfoWidget(LeftArrowBtn, level->stage_no != 1);
    ReafashPart();
}

void LevelInfoWidget::OnLevelChange() {
    // The base class goes first; the row is then read by CurrentLevelId. If there is no such row,
    // sl becomes null and the attack is refused until a level change finds a stage again.
    ModeInfoBase::OnLevelChange();
    sl = Wexlo::DAO<Wexlo::StageLevel>::GetById(CurrentLevelId);
    RefreshUI(sl);
}

void LevelInfoWidget::ReafashPart() {
    ModeEntry::RefreshPartShortcut(GoPart.get(), LeveupPartNum.get());
}

// --- the attack ---

void LevelInfoWidget::EnterBattlePushGift() {
    if (!sl) return;
    const WeaponManager& weapons = WeaponManager::Instance();
    const auto& equipped = weapons.WeaponEquiped;
    if (!weapons.IsWeaponCanUseForChapter(equipped ? equipped->weaponInfo : nullptr,
                                          CurrentChapterId_LevelInfoWidget())) {
        PowerNotEnough(*sl, std::any(1));
        return;
    }
    UserRoleInfo* role = Role_LevelInfoWidget();
    const float primaryFire = role ? static_cast<float>(role->GetRolePrimaryFire()) : 0.0f;
    // The tutorial battle skips the power check but not the weapon check above. This compares with
    // the role's primary fire, while the panel's red and green come from the weapon's own power
    // value.
    if (!GlobalMiscData::GetIsTutorialBattle() && sl->fire > primaryFire) {
        // A promotion for the power gap replaces the warning when one is shown.
        const float gap = (sl->fire - primaryFire) /
                          StaticValueManager::Instance().GetStaticValue(StaticType::WeaponPowerGrow);
        if (PushgitManager::Instance().EnterBattle(gap)) return;
        PowerNotEnough(*sl, std::any(true));
        return;
    }
    AttackBtnClicked();
}

void LevelInfoWidget::AttackBtnClicked() {
    if (!sl || _entering) return;
    if (!ModeEntry::CheckEnergy()) return;
    // EnterBattle takes its stage from here and not from sl, so this must come before it.
    SectionManager::Instance().SetSubLevelId(sl->id);
    PVEGameManager::Instance().ClearGlobalBuff();
    ModeEntry::StartEpClockIfFull();
    EnterBattle();
}

void LevelInfoWidget::EnterBattle() {
    const int stageId = SectionManager::Instance().subLevelId;
    SDK::FalcrestSDKMgr::GetInstance().gaManager.NewProgressionEvent(
        GAManager::GAProgressionStatus::start, "chapter" + std::to_string(CurrentChapterId_LevelInfoWidget()),
        "MainMission", std::to_string(stageId));
    FrameWork::HotUpdate::DownloadMgr::Instance().PauseAllDownload();
    engine::Trace::Line("download", "downloads paused");
    GlobalMiscData::Instance()._gameMode = GlobalMiscData::GameMode::SinglePVE;
    engine::Trace::Line("battle", "game mode 3");
    UserRoleInfo* role = Role_LevelInfoWidget();
    // Shared so that the success callback and the check after the call see the same flag; the
    // copied pointer also keeps it alive for as long as the callback is held.
    auto answered = std::make_shared<bool>(false);
    // Raised before the request, so an attack press handled while it runs is ignored; on success
    // it stays raised.
    _entering = true;
    StageStartService::Instance().stageStart(
        {{"id", std::to_string(stageId)}, {"pid", std::to_string(role ? role->srvData.id : 0)}, {"mode", "0"}},
        [answered, stageId](const nlohmann::json& data) {
            *answered = true;
            PushgitManager::Instance().winTime = 0;
            ModeEntry::StartSuccess(stageId)(data);
        },
        [](int) {}, [](int) {});
    // The local service answers within the call: no success means the start was refused.
    if (!*answered) _entering = false;
}

MaybeOptions LevelInfoWidget::EnterBatter(bool, const MaybeOptions& options) {
    auto& misc = GlobalMiscData::Instance();
    if (options && !options->empty()) {
        // The mode may arrive as the enum or as a plain int; an entry of another type, or no
        // entry, leaves the current game mode in force.
        if (const auto* mode = std::any_cast<GlobalMiscData::GameMode>(&options->front()))
            misc._gameMode = *mode;
        else if (const auto* number = std::any_cast<int>(&options->front()))
            misc._gameMode = static_cast<GlobalMiscData::GameMode>(*number);
    }
    // The direct path skips the step in AttackBtnClicked that marks the stage, so subLevelId must
    // already hold the wanted one.
    if (misc._gameMode == GlobalMiscData::GameMode::SinglePVE)
        AttackBtnClicked();
    else
        EnterBattle();
    return std::nullopt;
}

void LevelInfoWidget::Serialize(engine::Fields& fields) {
    ModeInfoBase::Serialize(fields);
    fields.Ref("TitleText", TitleText);
    fields.Ref("EticPower", EticPower);
    fields.Ref("TaskDesText", TaskDesText);
    fields.Ref("Award", Award);
    fields.Ref("LevelPower", LevelPower);
    fields.Ref("StartButton", StartButton);
    fields.Ref("GoPart", GoPart);
    fields.Ref("LeveupPartNum", LeveupPartNum);
    fields.Ref("FRno", FRno);
    fields.Ref("FRyes", FRyes);
}
