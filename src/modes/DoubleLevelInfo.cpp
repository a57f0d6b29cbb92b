/*
 * Supplies what the twin-mode panel needs for the multi-kill mode: the stage, the reward, the
 * weapon marks and the weapon check. Rifle and shotgun are the two accepted kinds, and
 * ShowKindMarks and KindAccepted must agree on them.
 */
#include "modes/DoubleLevelInfo.h"

#include "battle/stage/StageManager.h"
#include "data/records/WeaponRecords.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "modes/ModePanelUi.h"

namespace {
const bool registered_DoubleLevelInfo =
    engine::ComponentRegistry::Register<DoubleLevelInfo>("DoubleLevelInfo");
}

const Wexlo::StageLevel* DoubleLevelInfo::PickStage(int chapterId) {
    // Kept in the field as well, since OfferedStage answers from it; before the first pick it is
    // null.
    _multipleStage = StageManager::Instance().GetMultipStageWinnedStageObj(chapterId);
    return _multipleStage;
}

int DoubleLevelInfo::ShowReward(int chapterId) const {
    return StageManager::Instance().MultipleModeShowRward(chapterId);
}

void DoubleLevelInfo::ShowKindMarks(int weaponType) {
    const bool shotgun = weaponType == static_cast<int>(WeaponType::Shotgun);
    const bool rifle = weaponType == static_cast<int>(WeaponType::Rifle);
    // Each kind sets a pair of opposite marks: a rifle shows SGno and ARyes, and a weapon of
    // neither kind shows SGno and ARno.
    ModePanelUi::SetShown(SGyes, shotgun);
    ModePanelUi::SetShown(SGno, !shotgun);
    ModePanelUi::SetShown(ARyes, rifle);
    ModePanelUi::SetShown(ARno, !rifle);
}

bool DoubleLevelInfo::KindAccepted(int weaponType) const {
    return weaponType == static_cast<int>(WeaponType::Rifle) || weaponType == static_cast<int>(WeaponType::Shotgun);
}

int DoubleLevelInfo::KindForWeaponPage() const {
    return static_cast<int>(WeaponType::Shotgun);
}

void DoubleLevelInfo::Serialize(engine::Fields& fields) {
    TwinModeInfo::Serialize(fields);
    fields.Ref("ARyes", ARyes);
    fields.Ref("ARno", ARno);
    fields.Ref("SGyes", SGyes);
    fields.Ref("SGno", SGno);
}
