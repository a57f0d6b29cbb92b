#pragma once
// Phase 11 of the newcomer tutorial: one tip on body armour in its own stage, shown once.
#include "core/Options.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "progression/tutorial/TutorialPhaseBase.h"

class AIPlayerBase;
class TutorialExcute;

class TutorialBodyArmor : public TutorialPhaseBase {
public:
    static constexpr int Stage = 200105;  // the one stage the tip belongs to

    // --- the phase's operations ---
    void Begin(const engine::TemplatePtr& tpl, TutorialManager* manager) override;
    void Close() override;
    void Teardown() override;

    // "TutorialButtonEvent".
    MaybeOptions OnStep(bool hasCallBack, const MaybeOptions& options);

    // --- state ---
    engine::Ref<TutorialExcute> tutorialExcute;
    engine::Ref<engine::SceneObject> _uiRoot;  // the battle screen root
    engine::Ref<AIPlayerBase> player;
};
