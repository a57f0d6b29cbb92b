#pragma once
// A stand-alone zombie-mode panel for a holiday template: the chapter-4 zombie stage, its start
// button and its chapter download. It reads the day record's zombie count as plays left (start
// allowed while not 0, lowered on each start), unlike the holiday page, which counts plays used.
#include <memory>

#include "data/PlayerModuleStatus.h"
#include "data/records/StageRecords.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Types.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "resources/MultiDownloader.h"

class NationalDayActivitiesZombiMode : public engine::Behaviour {
public:
    static constexpr int Chapter = 4;  // the chapter whose zombie stage the panel offers

    NationalDayActivitiesZombiMode();

    // --- the template's buttons ---
    // Takes the zombie stage and shows its name and description.
    void Init();
    // Highlights the mode, opens the start while plays are left, makes the stage's chapter current.
    void ZombiModeEnterClick();
    // Starts the stage's chapter download when it is missing.
    void DownloadLevel();
    void OnClickDownloadEnd();
    // The holiday start (mode "2", no energy) of the current stage; ignored while one is under way.
    void EnterBattle();

    // --- engine callbacks ---
    void Awake() override;
    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::Text> LevelDes, LevelAward, LevelName;
    engine::Ref<engine::Button> StartBtn;
    engine::Ref<engine::Image> ZombiBG, ZombiIcon;
    engine::Ref<engine::SceneObject> ZombiIsOn;
    engine::Color IconWhite{1, 1, 1, 1};
    engine::Color IconBlack{0.2f, 0.2f, 0.2f, 1};
    engine::Ref<engine::Text> CurrentLevelNumText;
    int CurrentLevelNum = 3;  // plays left, as the panel shows them

    // --- download view ---
    engine::Ref<engine::SceneObject> Download, NetworkAnomaly;
    engine::Ref<engine::Text> DownloadText, DownText, DownloadTips;
    engine::Ref<engine::Slider> DownloadSlider;
    std::shared_ptr<FrameWork::HotUpdate::MultiDownloader> downloader;

    const Wexlo::Stage* stage = nullptr;
    const Wexlo::StageLevel* ZombiStageLevel = nullptr;
    PlayerModuleStatus* pms = nullptr;  // record 100005, taken when the panel is made
    bool _entering = false;             // from the press until the scene changes or the start is refused
};
