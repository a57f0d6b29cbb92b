/*
 * Steps one tween through its delay, runs and callbacks. Advance uses up the delay, starts the
 * tween once and hands the new position to MoveTo, which renders the value first and then reports
 * finished loops and completion. Render turns the position into an eased fraction for Apply.
 * Sequences skip Advance and call EnsureStarted and MoveTo themselves. Killing just sets a flag,
 * which is checked again after callbacks because they may kill the tween.
 */
#include "engine/animation/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr double kEpsilon = 1e-6;  // seconds; float frame steps add up slightly off
}

Tween::Tween(float duration) : duration_(duration > 0 ? duration : 0) {}

// --- options ---

TweenPtr Tween::SetEase(Ease ease, float param) {
    ease_ = ease;
    easeParam_ = param;
    return shared_from_this();
}
TweenPtr Tween::SetEase(const AnimationCurve& curve) {
    ease_ = Ease::Custom;
    curve_ = curve;
    return shared_from_this();
}
TweenPtr Tween::SetDelay(float seconds) {
    delay_ = seconds > 0 ? seconds : 0;
    // Once started, a new delay takes effect at the next Restart that includes it.
    if (!started_) delayLeft_ = delay_;
    return shared_from_this();
}
TweenPtr Tween::SetLoops(int loops, LoopType type) {
    loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    loopType_ = type;
    return shared_from_this();
}
TweenPtr Tween::SetUpdate(bool realTime) {
    realTime_ = realTime;
    return shared_from_this();
}
TweenPtr Tween::SetId(const std::string& id) {
    id_ = id;
    return shared_from_this();
}
TweenPtr Tween::SetTarget(const Object* target) {
    target_ = target;
    // The shared flag stays readable after the target is gone, so target_ itself need not be
    // touched.
    targetAlive_ = target ? target->AliveFlag() : nullptr;
    return shared_from_this();
}
TweenPtr Tween::SetAutoKill(bool autoKill) {
    autoKill_ = autoKill;
    return shared_from_this();
}
TweenPtr Tween::From() {
    if (!started_ && !TargetGone()) MakeFrom();
    return shared_from_this();
}
TweenPtr Tween::OnStart(std::function<void()> fn) {
    onStart_ = std::move(fn);
    return shared_from_this();
}
TweenPtr Tween::OnComplete(std::function<void()> fn) {
    onComplete_ = std::move(fn);
    return shared_from_this();
}
TweenPtr Tween::OnStepComplete(std::function<void()> fn) {
    onStepComplete_ = std::move(fn);
    return shared_from_this();
}

// --- control ---

void Tween::Kill(bool complete) {
    if (killed_) return;
    // Has to come before the flag is set, since Complete does nothing on a killed tween.
    if (complete) Complete();
    killed_ = true;
}

void Tween::Complete() {
    if (killed_) return;
    if (TargetGone()) {
        killed_ = true;
        return;
    }
    // A tween still in its delay captures its start value here, and OnStart may kill it.
    EnsureStarted();
    if (killed_) return;
    // An endless tween goes to the end of its current run: duration 2 at position 5 gives 6.
    double end = std::isinf(Total()) ? (std::floor(position_ / duration_) + 1) * duration_ : Total();
    position_ = end;
    completedLoops_ = Runs() < 0 ? completedLoops_ + 1 : Runs();
    Render(end);
    complete_ = true;
    playing_ = false;
    backwards_ = false;
    Call(onComplete_, "OnComplete");
    if (autoKill_ && !inSequence_) killed_ = true;
}

void Tween::Pause() {
    playing_ = false;
}

void Tween::Play() {
    if (killed_) return;
    if (!complete_ || backwards_) playing_ = true;
}

void Tween::Restart(bool includeDelay) {
    if (killed_) return;
    position_ = 0;
    completedLoops_ = 0;
    complete_ = false;
    backwards_ = false;
    playing_ = true;
    delayLeft_ = includeDelay ? delay_ : 0;
    // started_ stays set, so the start value captured the first time is used again and OnStart
    // does not repeat. The value jumps back now, even when a delay follows.
    if (started_ && !TargetGone()) Render(0);
}

void Tween::PlayBackwards() {
    if (killed_) return;
    backwards_ = true;
    if (started_ && position_ > 0) {
        playing_ = true;
        complete_ = false;
    } else {
        playing_ = false;  // already at its beginning
    }
}

void Tween::PlayForward() {
    if (killed_) return;
    backwards_ = false;
    if (!complete_) playing_ = true;
}

// --- state ---

float Tween::Duration(bool includeLoops) const {
    if (!includeLoops) return duration_;
    return loops_ < 0 ? -1.0f : duration_ * loops_;
}

int Tween::CompletedLoops() const {
    return completedLoops_;
}

bool Tween::HasTarget(const Object* target) const {
    return target && target_ == target;
}

// --- stepping ---

int Tween::Runs() const {
    // An endless tween of no length would never leave its frame: it runs once.
    return loops_ < 0 && duration_ <= 0 ? 1 : loops_;
}

double Tween::Total() const {
    // Infinity implies a duration above zero, which is why callers may divide by duration_ in that
    // case.
    if (Runs() < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(duration_) * Runs();
}

bool Tween::TargetGone() const {
    return targetAlive_ && !*targetAlive_;
}

void Tween::Call(const std::function<void()>& fn, const char* what) {
    if (!fn) return;
    // Exceptions end here, so the state changes that follow a callback still happen.
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Exception(std::string("tween ") + what, e);
    } catch (...) {
        Log::Exception(std::string("tween ") + what);
    }
}

void Tween::EnsureStarted() {
    if (started_) return;
    // Set before the calls below, so an OnStart that calls Complete does not start the tween a
    // second time.
    started_ = true;
    Startup();
    Call(onStart_, "OnStart");
}

int Tween::LoopsDoneAt(double position) const {
    if (duration_ <= 0) return position >= Total() - kEpsilon ? Runs() : 0;
    // The tolerance counts a run that ends a hair short: duration 2 at position 3.9999995 gives 2
    // runs done.
    int done = static_cast<int>(std::floor(position / duration_ + kEpsilon / duration_));
    return loops_ < 0 ? done : std::min(done, loops_);
}

float Tween::EasedFraction(double position) const {
    double frac = 1;
    int loop = 0;
    if (duration_ > 0) {
        // The final position shows the end of the last run, not the start of one more.
        if (!std::isinf(Total()) && position >= Total() - kEpsilon) {
            loop = Runs() - 1;
        } else {
            loop = static_cast<int>(std::floor(position / duration_));
            frac = (position - loop * static_cast<double>(duration_)) / duration_;
        }
    } else {
        loop = Runs() - 1;
    }
    // Mirrored before easing, so the way back retraces the same curve: duration 2 at position 2.5
    // is a quarter into run 1 and gives 0.75.
    if (loopType_ == LoopType::Yoyo && loop % 2 == 1) frac = 1 - frac;
    float t = static_cast<float>(frac);
    return ease_ == Ease::Custom ? curve_.Evaluate(t) : Easing::Evaluate(ease_, t, easeParam_);
}

void Tween::Render(double position) {
    Apply(EasedFraction(position));
}

void Tween::MoveTo(double target) {
    double total = Total();
    bool forward = target >= position_;
    position_ = std::clamp(target, 0.0, total);
    Render(position_);
    int done = LoopsDoneAt(position_);
    if (forward) {
        // One long step can finish several runs, and each is reported unless a callback kills the
        // tween.
        for (int k = completedLoops_; k < done && !killed_; ++k) Call(onStepComplete_, "OnStepComplete");
    }
    completedLoops_ = done;
    if (killed_) return;
    if (forward && !backwards_ && !std::isinf(total) && position_ >= total - kEpsilon) {
        complete_ = true;
        playing_ = false;
        Call(onComplete_, "OnComplete");
        // Comes after OnComplete, so a Restart made in that callback lasts only with auto-kill off
        // or inside a sequence.
        if (autoKill_ && !inSequence_) killed_ = true;
    } else if (backwards_ && position_ <= 0) {
        playing_ = false;
    }
}

void Tween::Advance(double dt) {
    if (killed_ || inSequence_ || !playing_) return;
    if (TargetGone()) {
        killed_ = true;
        return;
    }
    if (backwards_) {
        if (started_) MoveTo(position_ - dt);
        return;
    }
    if (delayLeft_ > 0) {
        delayLeft_ -= dt;
        if (delayLeft_ > kEpsilon) return;
        // What is left of the step goes into the first run: 0.01 of delay and a step of 0.016
        // leave 0.006.
        dt = delayLeft_ < 0 ? -delayLeft_ : 0;
        delayLeft_ = 0;
    }
    EnsureStarted();
    // OnStart may have killed or paused the tween.
    if (killed_ || !playing_) return;
    MoveTo(position_ + dt);
}

}  // namespace engine
