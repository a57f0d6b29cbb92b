#pragma once
// The main-mission panel of the mission map: the chosen stage of the current chapter (name,
// objective, energy, gold, required power with its mark) and the attack into it.
#include <memory>

#include "core/Options.h"
#include "data/records/StageRecords.h"
#include "engine/core/SceneObject.h"
#include "modes/ModeInfoBase.h"
#include "ui/widgets/Label.h"

class WeaponData;

class LevelInfoWidget : public ModeInfoBase {
public:
    // --- showing ---
    // Options are ignored: the newest stage the player may play in the current chapter.
    void Init(const MaybeOptions& options) override;
    void ShowUI();
    void RefreshUI(const Wexlo::StageLevel* level);
    void OnLevelChange() override;
    void ReafashPart();

    // --- the attack ---
    // Weapon and power checks (a pop-up ends the attack), then AttackBtnClicked.
    void EnterBattlePushGift();
    // Energy check and the road into the stage; ignored while an attack is under way.
    void AttackBtnClicked();
    // The start request of the marked stage.
    void EnterBattle();
    // "SurvivalModePage_EnterBatter" [game mode]: main stages go through the energy check, any other
    // mode goes in at once.
    MaybeOptions EnterBatter(bool hasCallback, const MaybeOptions& options);

    // --- engine callbacks ---
    void Awake() override;
    void OnDestroy() override;
    void Serialize(engine::Fields& fields) override;

    engine::Ref<Label> TitleText;
    engine::Ref<engine::Text> EticPower;  // the stage's energy value
    engine::Ref<Label> TaskDesText;
    engine::Ref<engine::Text> Award;       // gold shown for the stage
    engine::Ref<engine::Text> LevelPower;  // the stage's required power
    const Wexlo::StageLevel* sl = nullptr;  // the shown stage
    const Wexlo::Stage* slid = nullptr;     // its name and description
    engine::Ref<engine::Button> StartButton;
    engine::Ref<engine::Button> GoPart;
    engine::Ref<engine::Text> LeveupPartNum;
    std::shared_ptr<WeaponData> info;  // the player's primary weapon
    engine::Ref<engine::SceneObject> FRno;   // power too low
    engine::Ref<engine::SceneObject> FRyes;  // power enough

    // From the first press until the scene changes or the start is refused, so one press charges
    // energy once.
    bool _entering = false;
};
