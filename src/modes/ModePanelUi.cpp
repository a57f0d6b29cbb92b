/*
 * Static helpers shared by the side-mode panels, with no state of their own. Some read the current
 * chapter and role with fallbacks for when there is none, some draw the power check or open its
 * pop-ups, and two deal with a start: ReportStart sets the game mode and sends the progression
 * event, SendStart runs the request and tells success from refusal.
 */
#include "modes/ModePanelUi.h"

#include <memory>

#include "battle/stage/StageManager.h"
#include "data/Localization.h"
#include "engine/core/Log.h"
#include "platform/FalcrestSDKMgr.h"
#include "progression/UserRoleManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/popups/HudManager.h"

namespace {
const engine::Color kRed_ModePanelUi{1, 0, 0, 1};
const engine::Color kGreen_ModePanelUi{0, 1, 0, 1};
}  // namespace

int ModePanelUi::CurrentChapterId() {
    auto chapter = StageManager::Instance().CurrentChapter();
    // 0 stands for no current chapter, and ReportStart then reports "chapter0".
    return chapter ? chapter->ChapterID : 0;
}

UserRoleInfo* ModePanelUi::Role() {
    return UserRoleManager::Instance().userRoleInfo.get();
}

int ModePanelUi::PlayerId() {
    const UserRoleInfo* role = Role();
    return role ? role->srvData.id : 0;
}

bool ModePanelUi::ShowPower(engine::Text* label, float fire, float power, const engine::Ref<engine::SceneObject>& yes,
                            const engine::Ref<engine::SceneObject>& no) {
    // Equality is enough: 500 required with 500 at hand shows green, 501 required shows red.
    const bool enough = fire <= power;
    if (label) label->setColor(enough ? kGreen_ModePanelUi : kRed_ModePanelUi);
    SetShown(yes, enough);
    SetShown(no, !enough);
    return enough;
}

void ModePanelUi::WeaponNotice(const std::string& textKey, std::function<void()> action) {
    engine::Trace::Line("modes", "weapon check: notice " + textKey);
    HudManager::Instance().PopOneBtnNotice(
        {Wexlo::Localization::GetText(textKey), Wexlo::Localization::GetText("Equip008"), std::move(action)});
}

void ModePanelUi::PowerNotEnough(GlobalMiscData::GameMode mode, const Wexlo::StageLevel& level, std::any fifth) {
    engine::Trace::Line("modes", "power check: PowerNotEnoughPopPage");
    // The page receives a pointer to the row, so `level` has to outlive the pop-up and must not be
    // a temporary.
    PageManager::Instance().PopPage("PowerNotEnoughPopPage",
                                    Options{std::any(static_cast<int>(mode)), std::any(level.chapter_id),
                                            std::any(&level), std::any(level.fire), std::move(fifth)});
}

void ModePanelUi::ReportStart(GlobalMiscData::GameMode mode, const std::string& model, int stageId) {
    // More than a report: this changes the game mode that the whole program shares.
    GlobalMiscData::Instance()._gameMode = mode;
    engine::Trace::Line("battle", "game mode " + std::to_string(static_cast<int>(mode)));
    engine::Trace::Line("modes", "start " + model + " stage " + std::to_string(stageId));
    SDK::FalcrestSDKMgr::GetInstance().gaManager.NewProgressionEvent(
        GAManager::GAProgressionStatus::start, "chapter" + std::to_string(CurrentChapterId()), model,
        std::to_string(stageId));
}

void ModePanelUi::SendStart(bool& entering, const StartSend& send, ServiceSuccess success,
                            const std::function<void()>& refused) {
    // Shared with the success handler, which `send` may keep after this function returns; a
    // reference to a local would dangle then.
    auto answered = std::make_shared<bool>(false);
    entering = true;
    send(
        [answered, success = std::move(success)](const nlohmann::json& data) {
            *answered = true;
            success(data);
        },
        [](int) {});
    // After a success `entering` stays true. Only a refusal clears it, and it does so before
    // `refused` runs, so that callback already sees it cleared.
    if (*answered) return;
    entering = false;
    if (refused) refused();
}
