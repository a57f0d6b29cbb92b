/*
 * Carries the part of a phase's life that the concrete lessons share. Begin stores the manager
 * with its audio source and raises the guidance flag, Tick runs the two countdowns, and Close
 * lowers the flag again. Lessons that override these operations call the base version themselves,
 * so an override that skips it loses the flag or the timers. The static helpers prepare a screen
 * for a lesson by hooking its buttons and laying a template over it.
 */
#include "progression/tutorial/TutorialPhaseBase.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/Button.h"
#include "progression/tutorial/TutorialEvent.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/tutorial/TutorialPhase.h"
#include "common/GlobalMiscData.h"
#include "ui/navigation/PageManager.h"

// --- the six phase operations ---

void TutorialPhaseBase::Begin(const engine::TemplatePtr& /*tpl*/, TutorialManager* manager) {
    tutorialManager = manager;
    audioSource = manager ? manager->tutorialAudioSource() : nullptr;
    IsProcessingTutorial = true;
}

void TutorialPhaseBase::Begin(const engine::TemplatePtr& /*tpl*/, SubTutorialManager* /*manager*/) {
    IsProcessingTutorial = true;
}

void TutorialPhaseBase::Close() {
    TutorialManager* manager = TutorialManager::UIInstance();
    // With no manager, or one without phases, the flag keeps its value and nothing is traced.
    if (!manager || !manager->Phases()) return;
    IsProcessingTutorial = false;
    engine::Trace::Line("tutorial", "phase " + TutorialPhaseName(GlobalMiscData::TutorialPhase()) +
                                        " closed at step " + std::to_string(TutorialStep));
}

void TutorialPhaseBase::Tick() {
    const float dt = engine::Time::deltaTime();
    if (clipArmed) {
        clipTime -= dt;
        // The frame that reaches zero disarms the timer first, so the volume reset, the release of
        // the clip and the stop happen once per arming.
        if (clipTime <= 0) {
            clipArmed = false;
            clipTime = 0;
            if (audioSource) audioSource->setVolume(0.7f);
            clip.reset();
            if (TutorialManager* manager = Manager())
                if (engine::AudioSource* source = manager->tutorialAudioSource()) source->Stop();
        }
    }
    if (delayedArmed) {
        delayedTime -= dt;
        if (delayedTime <= 0) {
            delayedArmed = false;
            delayedTime = 0;
            if (delayedCallback) {
                // The callback is moved out and the member emptied before the call, so a callback
                // may arm the next delayed one; clearing afterwards would wipe what it had just
                // set.
                VoidDelegate callback = std::move(delayedCallback);
                delayedCallback = nullptr;
                callback();
            }
        }
    }
}

void TutorialPhaseBase::Teardown() {
    audioSource = nullptr;
}

void TutorialPhaseBase::OnChangePage(PageBase* /*page*/) {}

// --- helpers ---

void TutorialPhaseBase::HookScreen(engine::SceneObject* root) {
    if (!root) return;
    for (engine::Button* button : root->GetComponentsInChildren<engine::Button>()) {
        if (!button->enabled()) continue;
        engine::SceneObject* obj = button->gameObject();
        // The check lets a screen be hooked again without doubling the component.
        if (!obj->GetComponent<TutorialEvent>()) obj->AddComponent<TutorialEvent>();
    }
}

engine::SceneObject* TutorialPhaseBase::CreateOverlay(const std::string& path, engine::SceneObject* parent) {
    if (!parent) return nullptr;
    engine::TemplatePtr tpl = engine::Templates::Exists(path) ? engine::Templates::Load(path) : nullptr;
    if (!tpl) {
        engine::Trace::Line("error", "tutorial overlay missing: " + path);
        return nullptr;
    }
    engine::SceneObject* overlay = engine::Instantiate(tpl, parent);
    if (overlay) overlay->transform().SetAsLastSibling();
    return overlay;
}

void TutorialPhaseBase::BecomePageTutorial() {
    PageManager::Instance().tutorial = this;
}

TutorialManager* TutorialPhaseBase::Manager() const {
    return tutorialManager.get();
}
