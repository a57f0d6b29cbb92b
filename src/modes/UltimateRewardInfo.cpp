/*
 * Supplies the final-mode answers to the hooks of TwinModeInfo: the stage and reward come from
 * StageManager by chapter, and a pistol is the one weapon kind let in. The base class drives the
 * refresh and the start, calling these methods as it goes.
 */
#include "modes/UltimateRewardInfo.h"

#include "battle/stage/StageManager.h"
#include "data/records/WeaponRecords.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "modes/ModePanelUi.h"

namespace {
const bool registered_UltimateRewardInfo =
    engine::ComponentRegistry::Register<UltimateRewardInfo>("UltimateRewardInfo");
}

const Wexlo::StageLevel* UltimateRewardInfo::PickStage(int chapterId) {
    // Kept so that the start button acts on the stage last displayed. A null result makes the
    // press do nothing.
    _ultimateRewardStage = StageManager::Instance().GetFinalStageWinnedStageObj(chapterId);
    return _ultimateRewardStage;
}

int UltimateRewardInfo::ShowReward(int chapterId) const {
    return StageManager::Instance().FinalModeShowRward(chapterId);
}

void UltimateRewardInfo::ShowKindMarks(int weaponType) {
    // Asks the same test as the start button, so the mark shown can't disagree with what a press
    // will accept.
    const bool pistol = KindAccepted(weaponType);
    ModePanelUi::SetShown(duihao, pistol);
    ModePanelUi::SetShown(gantanhao, !pistol);
}

bool UltimateRewardInfo::KindAccepted(int weaponType) const {
    return weaponType == static_cast<int>(WeaponType::Pistol);
}

// Has to name a kind that KindAccepted lets in, or the notice would send the player to the wrong
// weapons.
int UltimateRewardInfo::KindForWeaponPage() const {
    return static_cast<int>(WeaponType::Pistol);
}

void UltimateRewardInfo::Serialize(engine::Fields& fields) {
    // The base call keeps the shared texts, buttons and stage settings bound; without it just the
    // two marks would be.
    TwinModeInfo::Serialize(fields);
    fields.Ref("duihao", duihao);
    fields.Ref("gantanhao", gantanhao);
}
