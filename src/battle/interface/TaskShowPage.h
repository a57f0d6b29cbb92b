#pragma once
// The page that opens a battle: the stage's picture, name and description and its first objective
// (a contract's title and saved objective in contract mode). It freezes the game time once the
// entry mask has played, until the player closes it; gas-mask stages play the mask first.
#include <string>
#include <vector>

#include "core/Options.h"
#include "data/records/StageRecords.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/navigation/PageBase.h"

class AIPlayer;
class SpawnWaveConfig;

class TaskShowPage : public PageBase {
public:
    TaskShowPage();

    // At a wave's start: opens the page once a battle, unless the stage has no waves (`firstWave`
    // null), the first wave has a cut-scene, it is stage 100103 or a target-range battle.
    static void OpenAtWaveStart(const SpawnWaveConfig* firstWave);
    static constexpr int NoPageStage = 100103;

    // --- life cycle ---
    void Init(const MaybeOptions& options) override;
    void OnEnable() override;
    void OnDisable() override;
    void Serialize(engine::Fields& fields) override;

    // --- the page ---
    void TaskShow();
    // The holiday stage's weapon recommendation under the page.
    void CheckNeedWeaponRecommend();
    // The close button and the back key.
    void CloseTaskShow();
    // The gas mask is on: weapon back, the mask's overlay, the character's mask hidden.
    void GasMaskEnd();
    MaybeOptions OnCloseEvent(bool, const MaybeOptions&);

    // --- set on the template ---
    engine::Ref<engine::SceneObject> TaskShowUIObj;
    engine::Ref<engine::Image> TaskShowUI;  // the stage picture
    engine::Ref<engine::SceneObject> TaskShowUIBubble;
    engine::Ref<engine::Text> TaskShowText, TaskTargetText, TaskStageName;
    engine::Ref<engine::RectTransform> RightNode;  // notch-adjusted

    // --- state ---
    std::vector<Wexlo::LevelResult> _levelResult;  // objective rows of the sub-level, as queried
    engine::Ref<engine::SceneObject> Weapon_node;
    engine::Ref<AIPlayer> aIPlayer;

private:
    // Freezes the game once the entry mask no longer takes touches.
    engine::Routine WaitEnterMask();
    void Texts();
    // The sub-level whose StageLevel row says whether the mask is played: the first objective row's,
    // else the current one.
    int MaskTestLevel() const;
    engine::RoutineHandle _enterRoutine;
    engine::Ref<engine::SceneObject> _weaponRecommend;  // the holiday stage's trial-weapon panel
};
