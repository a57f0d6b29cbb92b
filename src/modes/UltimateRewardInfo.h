#pragma once
// The final-mode panel: a pistol into the chapter's final-mode stage; downloads keep running.
#include "modes/TwinModeInfo.h"

class UltimateRewardInfo : public TwinModeInfo {
public:
    void Serialize(engine::Fields& fields) override;

    const Wexlo::StageLevel* _ultimateRewardStage = nullptr;  // the stage on offer
    engine::Ref<engine::SceneObject> duihao;     // the primary is a pistol
    engine::Ref<engine::SceneObject> gantanhao;  // it is not

protected:
    const Wexlo::StageLevel* PickStage(int chapterId) override;
    const Wexlo::StageLevel* OfferedStage() const override { return _ultimateRewardStage; }
    int ShowReward(int chapterId) const override;
    void ShowKindMarks(int weaponType) override;
    bool KindAccepted(int weaponType) const override;
    std::string KindNotice() const override { return "Weapon050"; }
    int KindForWeaponPage() const override;
    GlobalMiscData::GameMode Mode() const override { return GlobalMiscData::GameMode::FinalMode; }
    std::string AnalyticsName() const override { return "BloodBattle"; }
    bool PausesDownloads() const override { return false; }
};
