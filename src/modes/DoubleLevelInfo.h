#pragma once
// The multi-kill panel: an assault rifle or a shotgun into the chapter's multi-kill stage.
#include "modes/TwinModeInfo.h"

class DoubleLevelInfo : public TwinModeInfo {
public:
    void Serialize(engine::Fields& fields) override;

    const Wexlo::StageLevel* _multipleStage = nullptr;  // the stage on offer
    engine::Ref<engine::SceneObject> ARyes, ARno;       // primary is / is not an assault rifle
    engine::Ref<engine::SceneObject> SGyes, SGno;       // primary is / is not a shotgun

protected:
    const Wexlo::StageLevel* PickStage(int chapterId) override;
    const Wexlo::StageLevel* OfferedStage() const override { return _multipleStage; }
    int ShowReward(int chapterId) const override;
    void ShowKindMarks(int weaponType) override;
    bool KindAccepted(int weaponType) const override;
    std::string KindNotice() const override { return "mp35"; }
    int KindForWeaponPage() const override;
    GlobalMiscData::GameMode Mode() const override { return GlobalMiscData::GameMode::MultipleHit; }
    std::string AnalyticsName() const override { return "Multi-Kill"; }
    bool PausesDownloads() const override { return true; }
};
