#pragma once
// Phase 3 of the newcomer tutorial, in the next battle: reload, then hold the breath against the
// heartbeat's sway. Winning the battle moves the chain on to the part upgrade in the lobby.
#include "battle/stage/PVEGameEvents.h"
#include "core/Options.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "progression/tutorial/TutorialPhaseBase.h"

class AIPlayerBase;
class TutorialEvent;
class TutorialExcute;

class TutorialHeartbeat : public TutorialPhaseBase {
public:
    // --- the phase's operations ---
    void Begin(const engine::TemplatePtr& tpl, TutorialManager* manager) override;
    void Close() override;
    void Tick() override;
    void Teardown() override;

    // --- handlers ---
    // "TutorialButtonEvent".
    MaybeOptions OnStep(bool hasCallBack, const MaybeOptions& options);
    void OnGameWin(PVEGameEvents::GameEventSender* sender, PVEGameEvents::GameEventArgs* args);

    // --- state ---
    engine::Ref<TutorialExcute> tutorialExcute;
    engine::Ref<engine::SceneObject> _uiRoot;  // the battle screen root
    engine::Ref<AIPlayerBase> player;
    float time = 0;     // game time at which the level's scripted event 1 was first seen
    bool isTime = true;  // that time is still to be taken

private:
    // The breath lesson may start: aimed at an enemy through the scope long enough.
    bool LessonDue() const;
    void StopReloadTrigger();
    void Unregister();
    engine::Ref<TutorialEvent> _reloadTrigger;  // the trigger on the reload button
};
