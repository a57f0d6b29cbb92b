#pragma once
// The scene's driver of the newcomer tutorial: at most one per scene, created by the battle start,
// the lobby hub or the mission map's carousel. It restores the step of the current phase from the
// tutorial record, owns the phase object of the in-memory phase, ticks it every frame and tears it
// down with the scene.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "progression/tutorial/TutorialPhaseBase.h"

namespace engine {
class AudioSource;
}

class TutorialManager : public engine::Behaviour {
public:
    // --- creation ---
    // False (nothing done) at phase 19 or while an object "TutorialManager" exists; else that
    // object with a manager and an audio source, recorded as UIInstance.
    static bool CreateUITutorial();
    // The live manager, or none.
    static TutorialManager* UIInstance() { return _uiInstance.get(); }
    // The lobby's way in: the phase is refreshed from the record first, then the manager is
    // created unless the phase is 8 (a skill lesson that only a battle begins).
    static void CreateAfterRefresh();

    // --- the phase ---
    // The current phase object, or none; a closed phase stays until the scene ends.
    TutorialPhaseBase* Phases() const { return _phases.get(); }
    // Hands the manager a phase object already begun elsewhere; the manager then begins none of
    // its own when it starts.
    void SetPhases(std::unique_ptr<TutorialPhaseBase> phase) { _phases = std::move(phase); }
    // The phase object of a phase number; none for 0, 15, 19 and any other value.
    static std::unique_ptr<TutorialPhaseBase> CreatePhase(int phase);
    // Restores the step and begins the phase of the in-memory phase.
    void InitTutorial();
    // Writes the tutorial record {phase, step, isEnd}; nothing waits for the reply.
    static void TutorialSave(int phase, int step, bool isEnd);
    // The step report of the running phase ("TutorialShoot-2"); nothing without a live manager
    // with a phase.
    static void ReportStep();

    // The manager's audio source, looked up on its object when not yet known.
    engine::AudioSource* tutorialAudioSource();

    // --- engine callbacks ---
    void Awake() override;
    void Start() override {
        if (!_phases) InitTutorial();
    }
    void Update() override;
    void OnDestroy() override;

    int step = 0;  // restored from the record for the current phase, else 0

private:
    std::unique_ptr<TutorialPhaseBase> _phases;
    engine::Ref<engine::AudioSource> _tutorialAudioSource;
    static inline engine::Ref<TutorialManager> _uiInstance;
};
