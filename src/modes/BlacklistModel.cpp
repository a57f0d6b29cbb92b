/*
 * Drives the blacklist panel: ShowUI loads the current chapter's targets and selects the newest,
 * the arrows move through that list, and EnterBlacklist checks the selected target before opening
 * its page. CurrentBlackLeve is the shared selection, and CurrentLevelNum is its position counted
 * from 1. Each change of selection sets CurrentBlackLeve and Slid before RefreshData redraws the
 * widgets. ShowUI has to run before the arrows or the attack, since until then the list is empty
 * and no target is selected.
 */
#include "modes/BlacklistModel.h"

#include "armory/StorageManager.h"
#include "armory/WeaponData.h"
#include "armory/WeaponManager.h"
#include "battle/stage/StageManager.h"
#include "data/DAO.h"
#include "data/records/WeaponRecords.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "modes/EnterBackList.h"
#include "modes/ModeEntry.h"
#include "modes/ModePanelUi.h"
#include "progression/UserRoleManager.h"
#include "store/PushgitManager.h"
#include "ui/navigation/PageManager.h"

namespace {
const bool registered_BlacklistModel = engine::ComponentRegistry::Register<BlacklistModel>("BlacklistModel");
constexpr int kScopedRifle = static_cast<int>(WeaponType::Snipe);

std::shared_ptr<WeaponData> PrimaryWeapon_BlacklistModel() {
    const UserRoleInfo* role = ModePanelUi::Role();
    // Null without a role, so callers have to test the result before reading type or power.
    return role ? StorageManager::Instance().GetWeaponData(role->srvData.primary) : nullptr;
}
}  // namespace

BlacklistModel::BlacklistModel() {
    RegisterMethod("EnterBlacklist", [this] { EnterBlacklist(); });
}

void BlacklistModel::Register() {
    if (LeftArrowBtn) {
        // Old listeners go first, so a second Register call does not make one click move two
        // targets.
        LeftArrowBtn->onClick().RemoveAllListeners();
        LeftArrowBtn->onClick().AddListener([this] { LeftArrow(); });
    }
    if (RightArrowBtn) {
        RightArrowBtn->onClick().RemoveAllListeners();
        RightArrowBtn->onClick().AddListener([this] { RightArrow(); });
    }
}

void BlacklistModel::Init(const MaybeOptions&) {
    const auto primary = PrimaryWeapon_BlacklistModel();
    // No primary weapon counts as not scoped, so exactly one of the two marks is requested.
    const bool scoped = primary && primary->type == kScopedRifle;
    ModePanelUi::SetShown(SNno, !scoped);
    ModePanelUi::SetShown(SNyes, scoped);
}

void BlacklistModel::ShowUI() {
    auto& stages = StageManager::Instance();
    const int chapter = ModePanelUi::CurrentChapterId();
    // Taken before RefreshData, which reads info for the power comparison.
    info = PrimaryWeapon_BlacklistModel();
    BlackListStage = stages.GetAllBlackListNum(chapter);
    // Null for a chapter without targets, which also makes EnterBlacklist return at once.
    CurrentBlackLeve = stages.GetLastBlackListStage(chapter);
    // A chapter without targets leaves the panel as it was.
    if (!CurrentBlackLeve) return;
    Slid = Wexlo::DAO<Wexlo::Stage>::GetById(CurrentBlackLeve->id);
    RefreshData(CurrentBlackLeve, Slid);
    // The arrows use this number minus 1 as an index into BlackListStage, so stage_no has to run
    // from 1 without gaps in the order of the list.
    CurrentLevelNum = CurrentBlackLeve->stage_no;
    MaxLevelNum = static_cast<int>(BlackListStage.size());
    if (MaxLevel) MaxLevel->setText(std::to_string(MaxLevelNum));
}

void BlacklistModel::RefreshData(const Wexlo::StageLevel* stageLevel, const Wexlo::Stage* stage) {
    if (!stageLevel) return;
    auto& stages = StageManager::Instance();
    if (stage && TitleText) TitleText->Key(stage->name);
    if (stage && TaskDesText) TaskDesText->Key(stage->desc);
    if (EticPower) EticPower->setText(std::to_string(stageLevel->ep));
    // A missing weapon counts as power 0.
    const float power = info ? static_cast<float>(info->power.Value()) : 0.0f;
    // The callers here pass CurrentBlackLeve itself as stageLevel, so both values agree;
    // stageLevel's own value serves a call made with nothing selected.
    const float fire = CurrentBlackLeve ? CurrentBlackLeve->fire : stageLevel->fire;
    ModePanelUi::ShowPower(LevelPower.get(), fire, power, FRyes, FRno);
    if (LevelPower) LevelPower->setText(engine::Format::General(stageLevel->fire));
    const int gold = stages.BlackStageShowReward(stageLevel->id);
    if (Award) Award->setText(std::to_string(gold));
    if (CurrentLevel) CurrentLevel->setText(std::to_string(stageLevel->stage_no));
    const auto* newest = stages.GetLastBlackListStage(ModePanelUi::CurrentChapterId());
    // With 3 as the newest number, target 2 shows both arrows, target 3 only the left one and
    // target 1 only the right one.
    ModePanelUi::SetShown(RightArrowBtn, newest && stageLevel->stage_no < newest->stage_no);
    ModePanelUi::SetShown(LeftArrowBtn, stageLevel->stage_no != 1);
    ReafashPart();
    engine::Trace::Line("modes", "blacklist panel: target " + std::to_string(stageLevel->id) + " gold " +
                                     std::to_string(gold));
}

void BlacklistModel::ReafashPart() {
    ModeEntry::RefreshPartShortcut(GoPart.get(), LeveupPartNum.get());
}

void BlacklistModel::LeftArrow() {
    // The old value decides: from 3 the number becomes 2 and index 1 is shown; from 1 it drops to
    // 0 and is put back to 1 without a redraw.
    const int old = CurrentLevelNum--;
    if (old < 2) {
        CurrentLevelNum = 1;
        return;
    }
    const size_t index = static_cast<size_t>(CurrentLevelNum - 1);
    if (index >= BlackListStage.size()) return;
    CurrentBlackLeve = BlackListStage[index];
    Slid = Wexlo::DAO<Wexlo::Stage>::GetById(CurrentBlackLeve->id);
    RefreshData(CurrentBlackLeve, Slid);
}

void BlacklistModel::RightArrow() {
    ++CurrentLevelNum;
    // Stepping past the end undoes itself: with 3 targets, 3 becomes 4 and then 3 again, and the
    // panel is not redrawn.
    if (CurrentLevelNum > MaxLevelNum) {
        CurrentLevelNum = MaxLevelNum;
        return;
    }
    const size_t index = static_cast<size_t>(CurrentLevelNum - 1);
    if (CurrentLevelNum < 1 || index >= BlackListStage.size()) return;
    CurrentBlackLeve = Wexlo::DAO<Wexlo::StageLevel>::GetById(BlackListStage[index]->id);
    // The record is looked up by id here, so the result is tested before its id is used for the
    // stage text.
    if (!CurrentBlackLeve) return;
    Slid = Wexlo::DAO<Wexlo::Stage>::GetById(CurrentBlackLeve->id);
    RefreshData(CurrentBlackLeve, Slid);
}

void BlacklistModel::EnterBlacklist() {
    if (!CurrentBlackLeve) return;
    const Wexlo::StageLevel& target = *CurrentBlackLeve;
    const auto primary = PrimaryWeapon_BlacklistModel();
    // The weapon type is tested before chapter, energy and power, so a player without a scoped
    // rifle gets only this notice.
    if (!primary || primary->type != kScopedRifle) {
        const float fire = target.fire;
        // The required fire is captured by value, so the callback does not depend on this call's
        // locals or on a later change of selection.
        ModePanelUi::WeaponNotice("mp34", [fire] {
            const auto best = StorageManager::Instance().heightPowerofPlayersWeaponForSnipe();
            // With a required fire of 120, a best rifle of power 150 opens the page at that
            // weapon's order and type; one of 100, or none, opens it at the scoped rifles in
            // general.
            if (best && best->_purchaseItem && static_cast<float>(best->power.Value()) >= fire)
                PageManager::Instance().GoPage("WeaponSystemPage", Options{std::any(best->_purchaseItem->order),
                                                                           std::any(best->type), std::any(0)});
            else
                PageManager::Instance().GoPage("WeaponSystemPage",
                                               Options{std::any(WeaponType::Snipe), std::any(0)});
        });
        return;
    }
    const auto& weapons = WeaponManager::Instance();
    const auto& equipped = weapons.WeaponEquiped;
    if (!weapons.IsWeaponCanUseForChapter(equipped ? equipped->weaponInfo : nullptr,
                                          ModePanelUi::CurrentChapterId())) {
        // The last option is an int here and a bool in the power check below; std::any keeps the
        // exact type, so a reader must tell the two apart by type.
        ModePanelUi::PowerNotEnough(GlobalMiscData::GameMode::BlackList, target, std::any(1));
        return;
    }
    if (!ModeEntry::CheckEnergy(Energy)) return;
    const float power = info ? static_cast<float>(info->power.Value()) : 0.0f;
    // Equal power passes: a target of 100 accepts a weapon of 100. The weapon is the one ShowUI
    // stored in info, the same one the panel compared.
    if (target.fire > power) {
        ModePanelUi::PowerNotEnough(GlobalMiscData::GameMode::BlackList, target, std::any(false));
        return;
    }
    // Reached only after all checks have passed, so a refused attack leaves winTime unchanged.
    PushgitManager::Instance().winTime = 0;
    engine::Trace::Line("modes", "blacklist target " + std::to_string(target.id) + ": EnterBlackList");
    // The option holds a const StageLevel pointer, not a copy: the page has to cast to exactly
    // that type, and the record has to outlive its use there.
    PageManager::Instance().GoPage(EnterBackList::PageName, Options{std::any(&target)});
}

void BlacklistModel::Serialize(engine::Fields& fields) {
    fields.Ref("TitleText", TitleText);
    fields.Ref("TaskDesText", TaskDesText);
    fields.Ref("EticPower", EticPower);
    fields.Ref("Award", Award);
    fields.Ref("CurrentLevel", CurrentLevel);
    fields.Ref("MaxLevel", MaxLevel);
    fields.Ref("LevelPower", LevelPower);
    fields.Ref("PowerIcon", PowerIcon);
    fields.Ref("LeftArrowBtn", LeftArrowBtn);
    fields.Ref("RightArrowBtn", RightArrowBtn);
    fields.Ref("StartButton", StartButton);
    fields.Ref("GoPart", GoPart);
    fields.Ref("LeveupPartNum", LeveupPartNum);
    fields.Ref("FRno", FRno);
    fields.Ref("FRyes", FRyes);
    fields.Ref("SNno", SNno);
    fields.Ref("SNyes", SNyes);
}
