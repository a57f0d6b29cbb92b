#pragma once
// The item lessons of the newcomer tutorial: phase 5 (moving between covers and two items), phase 7
// (standing still, an item and adrenaline) and phase 8 (an item around the first enemy kill, stage
// 100104 only). Each freezes the game while a panel explains and releases it on the next tutorial
// event; a freeze happens only where the overlay has the step's panel, and a lesson left while it
// holds the game frozen lets it go. A lost battle writes nothing: the next one begins again.
#include "battle/stage/PVEGameEvents.h"
#include "core/Options.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "progression/tutorial/TutorialPhaseBase.h"

class AIPlayerBase;
class TaskEventData;
class TutorialExcute;

// What the three share: the overlay, the player, and the freeze.
class TutorialSkillLesson : public TutorialPhaseBase {
public:
    void Teardown() override;

    engine::Ref<TutorialExcute> tutorialExcute;
    engine::Ref<engine::SceneObject> _uiRoot;  // "BattleUI"
    engine::Ref<AIPlayerBase> player;

protected:
    // Shows panel `index` and stops the game, only when the overlay has that panel.
    bool Freeze(int index);
    void Release();
    // The lesson is won: the record and the in-memory phase move on.
    void Finish(int next, bool report);
    // The player's actor is alive.
    static bool PlayerAlive();

    bool frozen_ = false;  // this lesson set time scale 0
};

class TutorialSkill : public TutorialSkillLesson {
public:
    void Begin(const engine::TemplatePtr& tpl, TutorialManager* manager) override;
    void Close() override;
    void Tick() override;
    void Teardown() override;

    MaybeOptions OnStep(bool hasCallBack, const MaybeOptions& options);
    MaybeOptions OnMoveEnd(bool hasCallBack, const MaybeOptions& options);
    void OnGameWin(PVEGameEvents::GameEventSender* sender, PVEGameEvents::GameEventArgs* args);

    bool ismove = true;  // the move button is still to be placed into the overlay

private:
    void Unregister();
    bool registered_ = false;
};

class TutorialSkillSecond : public TutorialSkillLesson {
public:
    void Begin(const engine::TemplatePtr& tpl, TutorialManager* manager) override;
    void Close() override;
    void Tick() override;
    void Teardown() override;

    MaybeOptions OnStep(bool hasCallBack, const MaybeOptions& options);
    MaybeOptions OnMoveEnd(bool hasCallBack, const MaybeOptions& options);
    void OnGameWin(PVEGameEvents::GameEventSender* sender, PVEGameEvents::GameEventArgs* args);

    float time = 0;          // game time of the last arrival at a cover; 0: no wait running
    bool isShowMove = true;  // the move button is still to be placed into the overlay
    bool isDead = false;
    bool isBt = false;  // the item lesson has been shown

private:
    void UnregisterBus();
    void UnregisterEnd();
    bool busRegistered_ = false, endRegistered_ = false;
};

class TutorialSkillThird : public TutorialSkillLesson {
public:
    void Begin(const engine::TemplatePtr& tpl, TutorialManager* manager) override;
    void Close() override;
    void Tick() override;
    void Teardown() override;

    MaybeOptions OnStep(bool hasCallBack, const MaybeOptions& options);
    void OnKill(TaskEventData* data);
    void OnGameWin(PVEGameEvents::GameEventSender* sender, PVEGameEvents::GameEventArgs* args);

    engine::Ref<engine::SceneObject> p1Parent;  // the first item slot's parent before the lesson
    bool isDead = false;
    bool FTime = false;  // the game is held frozen

private:
    void Unregister();
    bool killRegistered_ = false, endRegistered_ = false, stepRegistered_ = false;
};
