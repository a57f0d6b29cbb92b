#pragma once
// The battle scene's cut-scenes: animator objects grouped by id, each started after its delay,
// hiding the player, or the battle camera and interface, as it asks; the caller's end action runs
// once the longest of them has run its clip, or at once when skipped.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class SceneObject;
}
namespace Wexlo {
class AIAgent;
}

class BatchAnimators {
public:
    bool IsExist = false;  // stays visible after the cut-scene
    float delayTime = 0;   // seconds of game time after its entry started
    engine::Ref<engine::Animator> _animator;
    void Serialize(engine::Fields& f);
};

class EventAnimator {
public:
    int ID = 0;
    bool IsExist = false;   // stays visible after the cut-scene
    bool ISplayer = false;  // plays at the player's place; the player's character hides meanwhile
    bool IsCamera = true;   // brings its own camera: the battle camera and interface switch off
    engine::Ref<engine::Animator> _animator;
    float delayTime = 0;  // seconds of game time from the play request
    std::vector<BatchAnimators> BatchAnimator;
    void Serialize(engine::Fields& f);
};

class GameRoutineAnimation : public engine::Behaviour {
public:
    using Callback = std::function<void()>;

    // The battle scene's instance; none outside battles.
    static inline engine::Ref<GameRoutineAnimation> Instance;

    // --- playing ---
    // Plays cut-scene `id`; `endAni` runs once when it ends. An id without an animator ends at once.
    void Playecutscenes(int id, Callback endAni);
    // Ends the latest cut-scene that waits for its end at once (the skip button).
    void SkipAniamtion();
    // True while any cut-scene animator object is active.
    bool ISPlayerAniamtor() const;
    // Shows the scene-change effect after its delay, for its time.
    void PlayUnAnimatorEffect();

    // Plays `id` on the scene's player, or ends at once without one (a stage without cut-scenes).
    static void PlayOrEnd(int id, Callback endAni);

    GameRoutineAnimation();
    void Awake() override;
    void OnDestroy() override;
    void Serialize(engine::Fields& f) override;

    // --- editor fields ---
    std::vector<EventAnimator> EventsAnimaoter;
    engine::Ref<engine::SceneObject> UnAnimatorEffect;
    float UnAnimatorEffectTimeStart = 0, UnAnimatorEffectTimeEnd = 0;  // seconds of game time

    // --- state ---
    int AnimatorEventIDforEnd = 0;  // the cut-scene started last; 0 none
    bool isExcute = true;           // false after a skip until the skipped play's end step passed
    engine::Ref<Wexlo::AIAgent> player;

private:
    // One play of a cut-scene, so that overlapping plays end and clean up on their own.
    struct Play {
        int id = 0;
        Callback end;
        bool skipped = false;
        bool done = false;
        bool hidCamera = false;
    };
    engine::Routine StartEntry(std::shared_ptr<Play> play, size_t entry, float delay);
    engine::Routine ActivateLater(engine::Ref<engine::Animator> animator, float delay);
    engine::Routine EndLater(std::shared_ptr<Play> play, float delay);
    engine::Routine ShowEffect();
    void EndStep(const std::shared_ptr<Play>& play);
    // Interface and camera back, the play's own animators off, the player shown.
    void CleanUp(const std::shared_ptr<Play>& play);
    bool OtherPlayHidesCamera(const std::shared_ptr<Play>& play) const;

    std::vector<std::shared_ptr<Play>> _plays;  // waiting for their end, in start order
    bool _isDuplicate = false;
};
