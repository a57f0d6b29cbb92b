/*
 * Gives tasks their default behaviour and the shared navigation actions. OnCreate copies the
 * player's row, while the other virtual methods do nothing or return neutral values until a
 * subclass overrides them. The go-to actions work through the global game mode and the page
 * manager, and keep no state in the task.
 */
#include "progression/tasks/SysTaskBase.h"

#include "common/GlobalMiscData.h"
#include "ui/navigation/PageManager.h"

namespace {

void SetMode(GlobalMiscData::GameMode mode) {
    GlobalMiscData::Instance()._gameMode = mode;
}

void Open_SysTaskBase(const std::string& page) {
    PageManager::Instance().GoPage(page, std::nullopt);
}

}  // namespace

void SysTaskBase::OnCreate(const Wexlo::SqlDataBase*, const TaskServerData* data) {
    // The row is copied, so the caller's pointer is not needed afterwards; null resets every value
    // to its default.
    serverData = data ? *data : TaskServerData{};
    // Subclasses call this method before storing their record, so an override of the check can
    // rely on the row but not on the record.
    CheckIsComplete();
}

void SysTaskBase::OnHandleTask(const SystemTaskEvent&) {}
void SysTaskBase::OnUpdateTask() {}
void SysTaskBase::OnGoTo() {}
int SysTaskBase::GetDailyTaskID() const {
    return 0;
}
void SysTaskBase::OnGetAward(std::function<void()>) {}
std::vector<TaskAward> SysTaskBase::GetAwards() const {
    return {};
}
std::string SysTaskBase::GetStateDesc() const {
    return "uncomplete";
}
std::string SysTaskBase::GetExDesc() const {
    return "";
}
std::string SysTaskBase::GetTitle() const {
    return "";
}
std::string SysTaskBase::GetProgressText() const {
    return "";
}
float SysTaskBase::GetProgress() const {
    return 0.0f;
}
std::string SysTaskBase::GetIconName() const {
    return "";
}
void SysTaskBase::CheckIsComplete() {}

// --- go-to actions ---

void SysTaskBase::GoChallenge() {
    // The mode is set before the page opens, so it is already in place when the page starts.
    SetMode(GlobalMiscData::GameMode::Challenge);
    Open_SysTaskBase("PreparePage");
}

void SysTaskBase::GoPK() {
    SetMode(GlobalMiscData::GameMode::PVP);
    Open_SysTaskBase("PKSelectPage");
}

void SysTaskBase::GoCoop() {
    SetMode(GlobalMiscData::GameMode::TeamPVE);
    Open_SysTaskBase("CoopPage");
}

void SysTaskBase::GoMain() {
    // Leaves the game mode as it was, as does the role page action below.
    Open_SysTaskBase("GameMainPage");
}
void SysTaskBase::GoUpgradeSelf() {
    Open_SysTaskBase("MainRolePage");
}
void SysTaskBase::GoStroyHardMode() {
    SetMode(GlobalMiscData::GameMode::SinglePVE);
}
void SysTaskBase::GoStroyNightMareMode() {
    SetMode(GlobalMiscData::GameMode::SinglePVE);
}
void SysTaskBase::GoShop() {}
void SysTaskBase::GoStroyMode() {}
void SysTaskBase::GoTopUp() {}
void SysTaskBase::PopAddGold() {}
void SysTaskBase::GoShootTarget() {}
void SysTaskBase::GoUpgradeWeapon() {}
void SysTaskBase::GoUpgradePanzer() {}
