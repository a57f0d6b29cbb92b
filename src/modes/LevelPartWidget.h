#pragma once
// A stage cell of the mission map's screen family: number, name, icon, stars, lock and the
// chapter's progress. Nothing in the game lists these cells yet; the cell stands ready for one.
#include <optional>
#include <string>
#include <vector>

#include "data/records/ItemRecords.h"
#include "data/records/StageRecords.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/WidgetBase.h"

class LevelPartWidget : public WidgetBase {
public:
    // [stage level (const Wexlo::StageLevel*), selected (bool)].
    void Init(const MaybeOptions& options) override;
    void RefreshData();
    void RefreshUI();
    void LevelBtnClicked();
    void CancleSelected();
    void EnterLevelInfo() {}
    // One pass swapping each neighbouring pair that is out of order (not a full sort).
    static void RankList(std::vector<int>& list);
    bool Selected() const { return isSelected; }

    void Serialize(engine::Fields& fields) override;

    std::string SelectedMaterial, NoSelectMaterial;  // icon materials
    int WidgetType = 0;
    engine::Ref<engine::Text> levelNum, levelName;
    engine::Ref<engine::SceneObject> selectedLightFrame, selectedSign;
    engine::Ref<engine::Image> levelIcon, lockIcon;
    std::vector<engine::Ref<engine::Image>> starIcons;
    engine::Ref<engine::Image> BossFlag;
    std::string starNormal, starLight;  // sprites
    engine::Ref<Label> condLabel1, condLabel2;
    engine::Ref<engine::SceneObject> Surface;  // the cover shown while not selected
    engine::Ref<Wexlo::ProgressBar> TaskProgress;
    std::vector<const Wexlo::Props*> awardInfos;
    bool isSelected = false;
    bool isLocked = false;
    std::optional<Wexlo::Stage> stage;              // the map node of the stage level
    const Wexlo::StageLevel* stageLevel = nullptr;
    bool isFirstInitUI = true;
    int lv = 0, star = 0;  // filled by the lock query

private:
    void SetIconMaterial();
};
