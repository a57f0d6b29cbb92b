#pragma once
// The overlay bar of an actor: its health and break gauges and its panel.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

class Pawn;

// placeholder: the bar's panel, name, icon, countdown ring and boss gauges come with the battle
// interface; this keeps what the actors set on it.
class UIAgent : public engine::Behaviour {
public:
    // Binds the bar to its owner, which then shows it as its own.
    void Init(Pawn* pawn);
    void ShowPanel() { panelShown = true; }
    void HidePanel(bool hideAll);
    void UpdateHPProgress(float fraction) { hpProgress = fraction < 0 ? 0 : fraction; }
    void UpdateBreakProgress(float fraction) { breakProgress = fraction; }
    void ShowShootHead() { headShotMarks++; }
    // The bar goes for good when its owner dies.
    void dieHidePanel(bool hideAll) { HidePanel(hideAll); }

    engine::Ref<engine::SceneObject> canvasTransform;  // the battle canvas, set before Init
    engine::Ref<Pawn> owner;
    bool panelShown = false;
    bool allHidden = false;
    float hpProgress = 1;
    float breakProgress = 1;
    int headShotMarks = 0;  // head-shot marks shown
};
