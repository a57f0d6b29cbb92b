#pragma once
// The bullet-drop (phases 12 to 14) and wind (16 to 18) lessons: a full lesson, a short reminder
// and a last battle that only sets up the item. Each member runs on its own stage with the one
// tutorial skill 1 in the first item slot and, when its battle ends won or lost, writes the next
// phase. The wind family is the drop family on other stages, templates and next phases.
#include <string>

#include "battle/stage/PVEGameEvents.h"
#include "core/Options.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "progression/tutorial/TutorialPhaseBase.h"

class AIPlayerBase;
class BattleControl;
class TutorialExcute;

// Where a member runs and what it writes at its end.
struct TutorialBulletSetting {
    int stage;             // the member runs only on this stage
    std::string tpl;       // its overlay template; empty for none
    int nextPhase;         // written to the record and the in-memory phase at the end
};

// What the three members share: the item set-up, the end handler and its registration.
class TutorialBulletLesson : public TutorialPhaseBase {
public:
    explicit TutorialBulletLesson(TutorialBulletSetting setting) : setting_(std::move(setting)) {}
    void Teardown() override;

    // Battle won or lost: the chain moves on.
    void GameEventFuction(PVEGameEvents::GameEventSender* sender, PVEGameEvents::GameEventArgs* args);

    engine::Ref<engine::SceneObject> _uiRoot;  // "BattleUI"
    engine::Ref<AIPlayerBase> player;

protected:
    // Skill 1 alone, one charge, in place of the player's items; `hideFirst` hides the first item
    // widget under P1 before the widgets are rebuilt.
    static void SetUpItem(bool hideFirst = false);
    // The opening the two overlay members share: on its stage only, the overlay over "BattleUI",
    // skill 1 in the hidden first slot, the triggers and the end handler. The controls, or null
    // where the lesson stops.
    BattleControl* OpenLesson(const engine::TemplatePtr& tpl, TutorialManager* manager,
                              engine::Ref<TutorialExcute>& overlay);
    bool OnItsStage() const;
    void RegisterEnd();
    void UnregisterEnd();
    void UnregisterStep();
    // Before the save: the overlay's own clean-up.
    virtual void BeforeEnd() {}

    const TutorialBulletSetting setting_;
    bool endRegistered_ = false;
    bool stepRegistered_ = false;
};

// The full lesson: slider, item and fire, in three panels.
class TutorialBulletFull : public TutorialBulletLesson {
public:
    TutorialBulletFull() : TutorialBulletFull({100201, "Prefabs/Tutorial/TutorialBulletFull", 13}) {}
    void Begin(const engine::TemplatePtr& tpl, TutorialManager* manager) override;
    MaybeOptions OnStep(bool hasCallBack, const MaybeOptions& options);

    engine::Ref<TutorialExcute> tutorialExcute;
    engine::Ref<engine::SceneObject> p1Parent;  // the first item slot's parent before the lesson

protected:
    explicit TutorialBulletFull(TutorialBulletSetting setting) : TutorialBulletLesson(std::move(setting)) {}
    void BeforeEnd() override;
};

// The reminder: one panel, then the battle no longer counts as a lesson (phase 19 in memory).
class TutorialBulletFullSc : public TutorialBulletLesson {
public:
    TutorialBulletFullSc() : TutorialBulletFullSc({100202, "Prefabs/Tutorial/TutorialBulletFullSc", 14}) {}
    void Begin(const engine::TemplatePtr& tpl, TutorialManager* manager) override;
    void Tick() override;
    MaybeOptions OnStep(bool hasCallBack, const MaybeOptions& options);

    engine::Ref<TutorialExcute> tutorialExcute;
    float StartTime = 0;  // real time of the first step
    bool istime = false;  // the 30 s hide is pending

protected:
    explicit TutorialBulletFullSc(TutorialBulletSetting setting) : TutorialBulletLesson(std::move(setting)) {}
};

// The last battle of a family: the item only, no overlay, no steps.
class TutorialBulletFull3rd : public TutorialBulletLesson {
public:
    TutorialBulletFull3rd() : TutorialBulletFull3rd({100203, "", 16}) {}
    void Begin(const engine::TemplatePtr& tpl, TutorialManager* manager) override;

protected:
    explicit TutorialBulletFull3rd(TutorialBulletSetting setting) : TutorialBulletLesson(std::move(setting)) {}
};

class TutorialBulletWind : public TutorialBulletFull {
public:
    TutorialBulletWind() : TutorialBulletFull({100401, "Prefabs/Tutorial/TutorialWind", 17}) {}
};
class TutorialBulletWindSc : public TutorialBulletFullSc {
public:
    TutorialBulletWindSc() : TutorialBulletFullSc({100402, "Prefabs/Tutorial/TutorialWindSc", 18}) {}
};
class TutorialBulletWind3rd : public TutorialBulletFull3rd {
public:
    TutorialBulletWind3rd() : TutorialBulletFull3rd({100403, "", 19}) {}
};
