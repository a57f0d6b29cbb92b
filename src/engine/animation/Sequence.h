#pragma once
// A tween made of tweens, intervals and callbacks laid out on one timeline. A tween added to a
// sequence is driven by it from then on (its own delay counts as part of its span; an endless one
// runs once). Made through Tweens::NewSequence().
#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/Tween.h"

namespace engine {

class Sequence;
using SequencePtr = std::shared_ptr<Sequence>;

class Sequence : public Tween {
public:
    Sequence();

    // --- building (before it starts) ---
    SequencePtr Append(const TweenPtr& tween);            // after everything so far
    SequencePtr Join(const TweenPtr& tween);              // alongside the last appended one
    SequencePtr Insert(float at, const TweenPtr& tween);  // at a time of its own
    SequencePtr AppendInterval(float seconds);
    SequencePtr AppendCallback(std::function<void()> fn);
    SequencePtr InsertCallback(float at, std::function<void()> fn);

protected:
    void Render(double position) override;

private:
    struct Item {
        double at = 0;  // seconds from the sequence's start
        TweenPtr tween;
        std::function<void()> callback;
        bool fired = false;     // the callback ran in this pass
        double lastLocal = -1;  // where the tween was last placed; -1 = not yet
    };

    bool Adopt(const TweenPtr& tween);
    double SpanOf(const Tween& tween) const;  // delay + runs (one run when endless)
    void Sweep(double time);                  // moves every item to a time of this run
    void ResetItems(bool toEnd);              // a new run (restart loops) begins
    SequencePtr Self();

    std::vector<Item> items_;
    double lastAppendAt_ = 0;  // start of the last appended tween (Join)
    double lastTime_ = 0;      // the time of the run last swept
    int lastLoop_ = 0;
    bool rendered_ = false;
};

}  // namespace engine
