/*
 * Switches the numbered panels of a tutorial overlay and of its step panels, and passes overlay
 * buttons on to the running phase. Both ShowMask methods share ShowOnly, but only the overlay's
 * own reports the step.
 */
#include "progression/tutorial/TutorialExcute.h"

#include "core/EventDispatcher.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/tutorial/TutorialPhase.h"

namespace {
const bool registered_TutorialExcute = engine::ComponentRegistry::Register<TutorialExcute>("TutorialExcute");
const bool subRegistered_TutorialExcute =
    engine::ComponentRegistry::Register<TutorialSubExcute>("TutorialSubExcute");

// Shows only panel `index`; false when there is no such panel.
bool ShowOnly(const std::vector<engine::Ref<engine::SceneObject>>& panels, int index) {
    // The index is checked before anything is hidden: with three panels, 0 to 2 pass, while -1 and
    // 3 leave the visible panel as it is.
    if (index < 0 || index >= static_cast<int>(panels.size())) return false;
    for (const auto& panel : panels)
        if (panel) panel->SetActive(false);
    // An empty entry in range still returns true, with every panel hidden.
    if (panels[index]) panels[index]->SetActive(true);
    return true;
}
}  // namespace

void TutorialExcute::ShowMask(int index) {
    if (!ShowOnly(TutorialStep, index)) return;
    // The report uses the phase's TutorialStep, not `index`, so callers must set the step before
    // calling ShowMask.
    TutorialManager::ReportStep();
}

void TutorialExcute::HideMask() {
    for (const auto& panel : TutorialStep)
        if (panel) panel->SetActive(false);
}

void TutorialExcute::NextStep() {
    EventDispatcher::SendEvent(TutorialEventName(TutorialEventType::TutorialButtonEvent));
    TutorialManager::ReportStep();
}

TutorialExcute::TutorialExcute() {
    RegisterMethod("NextStep", [this] { NextStep(); });
}

void TutorialExcute::Serialize(engine::Fields& fields) {
    fields.RefList("TutorialStep", TutorialStep);
    fields.Ref("IOSBang", IOSBang);
    fields.RefList("jiantou", jiantou);
}

void TutorialSubExcute::ShowMask(int index) {
    ShowOnly(InTutorialStep, index);
}

void TutorialSubExcute::Serialize(engine::Fields& fields) {
    fields.RefList("InTutorialStep", InTutorialStep);
}
