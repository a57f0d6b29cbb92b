#pragma once
// The pause pop-up of a running battle: the current objective and the stage's description, and
// continue, abort (to stage select), restart (paying energy again) and the settings panel.
#include <string>

#include "core/Options.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "ui/navigation/PopPageBase.h"

class PausePage : public PopPageBase {
public:
    PausePage();

    // --- life cycle ---
    void Init(const MaybeOptions& options) override;
    // The back key closes the top pop-up this way: the battle goes on.
    void Close() override;
    void OnEnable() override;
    void OnDisable() override;
    void Serialize(engine::Fields& fields) override;

    // --- the page ---
    void Show();
    void RefreshInfo();

    // --- buttons (bound in the template) ---
    void OnClickContinue();
    void OnClickAbort();
    // Restart: the stage again for its energy.
    void PauseBtn();
    void SetingClick();

    // --- the time scale the open page holds ---
    // From the pause to the continue the scale stays 0 (but for the settings step): a step that
    // would restore it behind the page leaves it to the continue, which sets what the battle is in.
    static bool HoldsTimeScale();
    // A level time-scale write held back: true while held, and the continue then keeps the physics
    // step in line with the scale it sets.
    static bool HoldLevelTimeScale();

    // --- bus handlers ---
    MaybeOptions OnRefreshInfo(bool, const MaybeOptions&);
    MaybeOptions OnCloseEvent(bool, const MaybeOptions&);

    // --- set on the template ---
    engine::Ref<engine::Text> TaskInfo, StageInfo;
    engine::Ref<engine::SceneObject> Settingpage;
    engine::Ref<engine::SceneObject> BtnRestart;

private:
    // The battle again at its paused speed, the pop-up gone.
    void Resume();
    // The objective the battle indicator shows last; empty when it shows none.
    static std::string ShownObjectiveKey();
    bool _closing = false;  // Close and continue run each other once
    bool _restarting = false;  // a restart was paid and its scene asked for
    bool _levelScaleHeld = false;  // a level time-scale write waited for the continue
    static engine::Ref<PausePage> _holding;  // the page that paused, until its continue
};
