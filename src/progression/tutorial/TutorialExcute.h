#pragma once
// The root component of every tutorial overlay: its numbered step panels (one shown at a time),
// the node the notch adjustment moves, and the arrows phases place beside their controls.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class SceneObject;
}

class TutorialExcute : public engine::Behaviour {
public:
    // Hides every panel and shows panel `index`, then the step report; an index past the panels
    // changes nothing and reports nothing.
    void ShowMask(int index);
    void HideMask();
    // Sends "TutorialButtonEvent" and the step report; bound to buttons inside the overlays.
    void NextStep();

    TutorialExcute();
    void Serialize(engine::Fields& fields) override;

    std::vector<engine::Ref<engine::SceneObject>> TutorialStep;  // step panels, by step
    engine::Ref<engine::SceneObject> IOSBang;                    // registered for the notch adjustment
    std::vector<engine::Ref<engine::SceneObject>> jiantou;       // arrows
};

// On a step panel: its sub-panels, one shown at a time.
class TutorialSubExcute : public engine::Behaviour {
public:
    // Hides every sub-panel and shows sub-panel `index`; an index past them changes nothing.
    void ShowMask(int index);

    void Serialize(engine::Fields& fields) override;

    std::vector<engine::Ref<engine::SceneObject>> InTutorialStep;  // sub-panels
};
