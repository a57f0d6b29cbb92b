#pragma once
// The blacklist panel: browses the chapter's targets, shows the chosen one's requirements and, once
// the scoped rifle, the chapter, the energy and the power pass, opens the target page.
#include <memory>
#include <vector>

#include "core/Options.h"
#include "data/records/StageRecords.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/WidgetBase.h"

class WeaponData;

class BlacklistModel : public WidgetBase {
public:
    static constexpr int Energy = 2;  // a blacklist battle costs two

    BlacklistModel();

    // Wires the arrows (plain clicks); once, when the map is created.
    void Register();
    // Options are ignored: the scoped-rifle marks.
    void Init(const MaybeOptions& options) override;
    // The newest target of the current chapter.
    void ShowUI();
    void RefreshData(const Wexlo::StageLevel* stageLevel, const Wexlo::Stage* stage);
    void ReafashPart();
    void LeftArrow();
    void RightArrow();
    // The attack: checks, then the target page.
    void EnterBlacklist();

    void Serialize(engine::Fields& fields) override;

    engine::Ref<Label> TitleText;
    engine::Ref<Label> TaskDesText;
    engine::Ref<engine::Text> EticPower;
    engine::Ref<engine::Text> Award;
    engine::Ref<engine::Text> CurrentLevel;
    engine::Ref<engine::Text> MaxLevel;
    engine::Ref<engine::Text> LevelPower;
    engine::Ref<engine::Image> PowerIcon;
    engine::Ref<engine::Button> LeftArrowBtn;
    engine::Ref<engine::Button> RightArrowBtn;
    engine::Ref<engine::Button> StartButton;
    engine::Ref<engine::Button> GoPart;
    engine::Ref<engine::Text> LeveupPartNum;
    engine::Ref<engine::SceneObject> FRno, FRyes;  // power too low / enough
    engine::Ref<engine::SceneObject> SNno, SNyes;  // primary is not / is a scoped rifle
    int CurrentLevelNum = 0;                        // shown target, from 1
    int MaxLevelNum = 0;
    std::vector<const Wexlo::StageLevel*> BlackListStage;
    const Wexlo::Stage* Slid = nullptr;
    std::shared_ptr<WeaponData> info;  // the primary weapon
    const Wexlo::StageLevel* CurrentBlackLeve = nullptr;
};
