#pragma once
// Base of every tutorial phase, newcomer and side tutorials alike: the manager it runs under, the
// guidance flag the back key waits on, the phase's own step counter, and two timers (a voice clip's
// stop and a delayed callback) the per-frame step counts down.
#include <functional>
#include <memory>
#include <string>

#include "battle/stage/LevelEventListener.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"

namespace engine {
class AudioClip;
class AudioSource;
class SceneObject;
}  // namespace engine
class PageBase;
class SubTutorialManager;
class TutorialManager;

class TutorialPhaseBase : public LevelEventListener {
public:
    using VoidDelegate = std::function<void()>;

    // --- the six phase operations ---
    // Starts the phase under the main tutorial; the template is always passed empty (each phase
    // loads its own). Base: remembers the manager and its audio source, sets the guidance flag.
    virtual void Begin(const engine::TemplatePtr& tpl, TutorialManager* manager);
    // Starts a side tutorial. Base: sets the guidance flag.
    virtual void Begin(const engine::TemplatePtr& tpl, SubTutorialManager* manager);
    // Ends the guidance. Base: clears the flag while the main tutorial has a manager with a phase.
    virtual void Close();
    // Once per frame: the two timers.
    virtual void Tick();
    // The manager's object is destroyed. Base: forgets the audio source.
    virtual void Teardown();
    // The page manager has shown a page. Base: nothing.
    virtual void OnChangePage(PageBase* page);

    // --- helpers for the phases ---
    // Gives every active button on the root or below it a TutorialEvent, once per button.
    static void HookScreen(engine::SceneObject* root);
    // The template under `parent` as its last child; none when the template or parent is missing.
    static engine::SceneObject* CreateOverlay(const std::string& path, engine::SceneObject* parent);
    // The phase becomes the page manager's current phase.
    void BecomePageTutorial();
    TutorialManager* Manager() const;

    // --- state ---
    VoidDelegate delayedCallback;
    bool delayedArmed = false;
    float delayedTime = 0;  // seconds of game time left

    engine::Ref<TutorialManager> tutorialManager;
    engine::Ref<engine::AudioSource> audioSource;

    float clipTime = 0;  // seconds of game time until the clip is stopped
    bool clipArmed = false;
    std::shared_ptr<engine::AudioClip> clip;

    bool IsProcessingTutorial = false;  // from Begin until Close; the back key waits meanwhile
    int TutorialStep = 0;               // the phase's own step counter
};
