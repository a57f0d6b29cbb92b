/*
 * Fills and hides a panel that lists a finished task's awards. Show rebuilds the icons from
 * scratch, and Hide first opens the level-up view if one is pending. SetUserLvChanged sets that
 * pending state, so it has to be called before Hide.
 */
#include "progression/missions/MissionCompletePage.h"

#include "armory/ItemIconController.h"
#include "data/Localization.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "progression/UserRoleManager.h"
#include "progression/missions/ClearChildren.h"
#include "ui/audio/UIAudioDefs.h"
#include "ui/audio/UIAudioManager.h"
#include "ui/popups/HudManager.h"

namespace {
const bool registered_MissionCompletePage =
    engine::ComponentRegistry::Register<MissionCompletePage>("MissionCompletePage");
}

MissionCompletePage::MissionCompletePage() {
    RegisterMethod("Hide", [this] { Hide(); });
}

void MissionCompletePage::Show(const std::string& name, const std::vector<std::array<int, 3>>& awards) {
    gameObject()->SetActive(true);
    // New icons are added to awardList, so without this a second Show would list the previous
    // awards as well.
    ClearTemp();
    if (missionName) missionName->setText(name);
    for (const auto& award : awards) {
        if (award[0] == 0 || !awardTemplate || !awardList) continue;
        engine::SceneObject* obj = engine::Instantiate(awardTemplate, awardList.get(), false);
        // The icon gets the item id and the count; the variant id at index 1 isn't passed on.
        if (auto* iconCtrl = obj ? obj->GetComponent<ItemIconController>() : nullptr) iconCtrl->Init(award[0], award[2]);
    }
    if (okButtonText) okButtonText->setText(Wexlo::Localization::GetText("button017"));
    UIAudioManager::Instance().PlayEffect(UIAudioDefs::Ef_Task_Receive, 1.0f, false);
}

void MissionCompletePage::ClearTemp() {
    ClearChildren(awardList.get());
}

void MissionCompletePage::SetUserLvChanged(int oldUserLv) {
    _isNeedUserLvUpAni = true;
    _userOldLv = oldUserLv;
}

void MissionCompletePage::Hide() {
    // The pending state is cleared after use, so one call to SetUserLvChanged opens the view once.
    // With an old level of 7 and a role at 8 it runs from 7 to 8; without role data both ends are
    // 7.
    if (_isNeedUserLvUpAni) {
        const auto& role = UserRoleManager::Instance().userRoleInfo;
        HudManager::Instance().PopUserLevelUpView(_userOldLv, role ? role->srvData.lv : _userOldLv, nullptr, false);
        _isNeedUserLvUpAni = false;
        _userOldLv = 0;
    }
    gameObject()->SetActive(false);
}

void MissionCompletePage::Serialize(engine::Fields& fields) {
    Behaviour::Serialize(fields);
    fields.Ref("missionName", missionName);
    fields.Ref("awardList", awardList);
    // The template is stored by its path. When reading, a non-empty path loads it again, and an
    // empty one leaves awardTemplate unchanged.
    std::string path = awardTemplate ? awardTemplate->path : "";
    fields.Asset("awardTemplate", path);
    if (fields.reading() && !path.empty()) awardTemplate = engine::Templates::Load(path);
    fields.Ref("okButton", okButton);
    fields.Ref("okButtonText", okButtonText);
}
