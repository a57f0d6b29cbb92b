#pragma once
// An equipment slot button of a role screen: shows the slot's level and opens the equipment upgrade
// pop-up for it.
#include "core/Options.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "progression/RoleBase.h"
#include "ui/widgets/Label.h"

class UpgradeEquipWidget : public engine::Behaviour {
public:
    UpgradeEquipWidget();

    void Init(int id) { roleId = id; }
    // Level 0 for any role but the player.
    void RefreshUI();
    // Handler of "UI_MRP_Refresh".
    MaybeOptions OnRefresh(bool hasCallBack, const MaybeOptions& options);
    // Opens "EquipmentUpgradePage" with [slot index from 0, role type, role id].
    void BtnClicked();

    void Awake() override;
    void Start() override { RefreshUI(); }
    void OnDestroy() override;
    void Serialize(engine::Fields& f) override;

    engine::Ref<Label> lvLabel;
    Wexlo::RoleType ownedRoleType = Wexlo::RoleType::Player;
    int upgradeEquipType = 1;  // equipment slot, 1-based
    engine::Ref<engine::SceneObject> canUpgradeSign;
    int roleId = 0;
};
