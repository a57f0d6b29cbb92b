#pragma once
// One tween: a value driven from where it stands to an end value over a duration, with delay,
// easing, loops and callbacks. Made through Tweens (Tweens.h), which advances every live tween once
// per frame in the tween pass; held as TweenPtr by whoever wants to control it later.
#include <functional>
#include <memory>
#include <string>

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Ease.h"
#include "engine/core/Object.h"

namespace engine {

class Tween;
using TweenPtr = std::shared_ptr<Tween>;

enum class LoopType { Restart, Yoyo };  // Yoyo: back and forth

class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // --- options (chainable; meant to be set before the first update) ---
    TweenPtr SetEase(Ease ease, float param = 0);
    TweenPtr SetEase(const AnimationCurve& curve);
    TweenPtr SetDelay(float seconds);
    // loops: how many runs, -1 = endless.
    TweenPtr SetLoops(int loops, LoopType type = LoopType::Restart);
    // true: real time, so the tween keeps going at time scale 0.
    TweenPtr SetUpdate(bool realTime);
    TweenPtr SetId(const std::string& id);
    // Once the target is destroyed the tween is killed without callbacks.
    TweenPtr SetTarget(const Object* target);
    // false: a finished tween stays alive, at its end, for a restart or a backwards run.
    TweenPtr SetAutoKill(bool autoKill);
    // Swaps the ends: the value jumps to the end value now and runs back to where it stood.
    TweenPtr From();
    TweenPtr OnStart(std::function<void()> fn);         // once, when the delay has passed
    TweenPtr OnComplete(std::function<void()> fn);      // when the last loop ends, or on Complete()
    TweenPtr OnStepComplete(std::function<void()> fn);  // at the end of every loop

    // --- control ---
    // Stops for good; with complete, jumps to the end and runs the completion first.
    void Kill(bool complete = false);
    // Jumps to the end, runs the completion callback, then dies (unless auto-kill is off).
    void Complete();
    void Pause();
    void Play();
    // From the beginning (and its delay unless told otherwise); a killed tween stays dead.
    void Restart(bool includeDelay = true);
    // Runs towards the beginning from where it stands and stops there.
    void PlayBackwards();
    void PlayForward();

    // --- state ---
    bool IsActive() const { return !killed_; }
    bool IsPlaying() const { return !killed_ && playing_; }
    bool IsComplete() const { return complete_; }
    bool IsBackwards() const { return backwards_; }
    bool realTime() const { return realTime_; }
    const std::string& id() const { return id_; }
    // One run's length, or every run (-1 when endless).
    float Duration(bool includeLoops = true) const;
    float Delay() const { return delay_; }
    int Loops() const { return loops_; }
    // Seconds into the tween, delay excluded.
    float Elapsed() const { return static_cast<float>(position_); }
    int CompletedLoops() const;
    bool HasTarget(const Object* target) const;

protected:
    explicit Tween(float duration);

    // First update past the delay: capture where the value stands.
    virtual void Startup() {}
    // Swap the ends for From().
    virtual void MakeFrom() {}
    // Place the value: 0 is the start, 1 the end (easing already applied).
    virtual void Apply(float eased) { (void)eased; }
    // A sequence places its children itself from its raw position.
    virtual void Render(double position);

    float duration_;  // seconds of one run

private:
    friend class Tweens;
    friend class Sequence;

    // --- driven by the tween pass and by sequences ---
    void Advance(double dt);
    void EnsureStarted();
    // Moves to a position in [0, total], with the loop and completion callbacks of the way.
    void MoveTo(double position);
    int Runs() const;      // loops as they take effect (-1 = endless)
    double Total() const;  // every run; infinity when endless
    bool TargetGone() const;
    void Call(const std::function<void()>& fn, const char* what);
    float EasedFraction(double position) const;
    int LoopsDoneAt(double position) const;  // runs finished at that position

    Ease ease_ = Ease::OutQuad;
    float easeParam_ = 0;
    AnimationCurve curve_;  // used by Ease::Custom
    float delay_ = 0;       // seconds before the first run
    double delayLeft_ = 0;  // seconds of delay still to wait
    int loops_ = 1;         // -1 = endless
    LoopType loopType_ = LoopType::Restart;
    bool realTime_ = false;
    bool autoKill_ = true;
    std::string id_;
    std::shared_ptr<bool> targetAlive_;  // the target's alive flag; null without a target
    const Object* target_ = nullptr;     // compared only, never dereferenced
    std::function<void()> onStart_, onComplete_, onStepComplete_;

    double position_ = 0;  // seconds into the runs, delay excluded
    int completedLoops_ = 0;
    bool started_ = false;
    bool playing_ = true;
    bool backwards_ = false;
    bool complete_ = false;
    bool killed_ = false;
    bool inSequence_ = false;  // driven by its sequence, not by the tween pass
};

// A tween of any value through a getter and a setter.
template <class T>
class ValueTween : public Tween {
public:
    using Lerp = std::function<T(const T& a, const T& b, float t)>;
    // Adjust runs after the start is captured (the rotation tween takes the short way there).
    using Adjust = std::function<void(T& start, T& end)>;

    ValueTween(std::function<T()> getter, std::function<void(const T&)> setter, T end, float duration,
               Lerp lerp, Adjust adjust = nullptr)
        : Tween(duration),
          get_(std::move(getter)),
          set_(std::move(setter)),
          end_(end),
          lerp_(std::move(lerp)),
          adjust_(std::move(adjust)) {}

protected:
    void Startup() override {
        if (!captured_) start_ = get_();
        captured_ = true;
        if (adjust_) adjust_(start_, end_);
    }
    void MakeFrom() override {
        start_ = end_;
        end_ = get_();
        captured_ = true;
        set_(start_);
    }
    void Apply(float eased) override { set_(lerp_(start_, end_, eased)); }

private:
    std::function<T()> get_;
    std::function<void(const T&)> set_;
    T start_{};
    T end_;
    Lerp lerp_;
    Adjust adjust_;
    bool captured_ = false;  // the start is known (From() sets it early)
};

}  // namespace engine
