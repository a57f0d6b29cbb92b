#pragma once
// Phase 1 of the newcomer tutorial, in the first stage: look around, find the target, zoom, fire.
#include "battle/stage/PVEGameEvents.h"
#include "core/Options.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "progression/tutorial/TutorialPhaseBase.h"

class AIPlayerBase;
class Pawn;
class TutorialExcute;
class TutorialSubExcute;

class TutorialShoot : public TutorialPhaseBase {
public:
    // --- the phase's operations ---
    void Begin(const engine::TemplatePtr& tpl, TutorialManager* manager) override;
    void Close() override;
    void Tick() override;
    void Teardown() override;

    // --- handlers ---
    // "CameraMoveEvent": the player drags the view.
    MaybeOptions OnCameraMove(bool hasCallBack, const MaybeOptions& options);
    // "TutorialButtonEvent".
    MaybeOptions OnStep(bool hasCallBack, const MaybeOptions& options);
    void OnGameWin(PVEGameEvents::GameEventSender* sender, PVEGameEvents::GameEventArgs* args);

    // --- state ---
    engine::Ref<TutorialExcute> tutorialExcute;
    engine::Ref<engine::SceneObject> _uiRoot;  // the battle screen root
    engine::Ref<AIPlayerBase> player;
    bool isMove = false;       // the player has dragged the view at least once
    bool isFirstStep = true;   // the 45 s hint is still to come
    float step1time = 0;       // game time at Begin
    engine::Ref<Pawn> targetPawn;  // turned to while nothing is aimed at

private:
    // The sub-panels of step panel 0, or null.
    TutorialSubExcute* DragHint() const;
    void TurnTowardTarget();
    void TakeTarget(Pawn* target);
    void UnregisterBus();
};
