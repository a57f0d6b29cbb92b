/*
 * Lays tweens, gaps and callbacks on one timeline and plays them from a raw position, without
 * easing the sequence as a whole. The building calls add items and stretch duration_, while Adopt
 * takes a tween away from the pass. Render turns a position into a run and a time within it, and
 * Sweep moves the items to that time in the order they were added. lastLoop_ and lastTime_ keep
 * the previous place, so a jump across several runs is played out run by run.
 */
#include "engine/animation/Sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

Sequence::Sequence() : Tween(0) {
    ease_ = Ease::Linear;
}

SequencePtr Sequence::Self() {
    return std::static_pointer_cast<Sequence>(shared_from_this());
}

bool Sequence::Adopt(const TweenPtr& tween) {
    if (!tween || tween.get() == this || tween->killed_ || tween->inSequence_) {
        Log::Error(
            "Sequence: a tween that is dead, in another sequence or the sequence itself was not added");
        return false;
    }
    // With this set, Advance ignores the tween and the next pass drops it from its list.
    tween->inSequence_ = true;
    tween->playing_ = true;
    return true;
}

double Sequence::SpanOf(const Tween& t) const {
    // Delay 0.5, duration 2 and 3 loops span 6.5 seconds; the same tween set endless spans 2.5.
    double runs = t.loops_ < 0 ? t.duration_ : static_cast<double>(t.duration_) * t.loops_;
    return t.delay_ + runs;
}

SequencePtr Sequence::Append(const TweenPtr& tween) {
    float at = duration_;
    size_t before = items_.size();
    Insert(at, tween);
    // Unchanged when the tween was refused, so a later Join still lines up with the last accepted
    // one.
    if (items_.size() > before) lastAppendAt_ = at;
    return Self();
}

SequencePtr Sequence::Join(const TweenPtr& tween) {
    double at = lastAppendAt_;
    Insert(static_cast<float>(at), tween);
    lastAppendAt_ = at;
    return Self();
}

SequencePtr Sequence::Insert(float at, const TweenPtr& tween) {
    if (!Adopt(tween)) return Self();
    Item item;
    item.at = std::max(0.0f, at);
    item.tween = tween;
    items_.push_back(item);
    // The end never moves back: at 3 seconds so far, a 2-second tween inserted at 2 gives 4, at 0
    // it leaves 3.
    duration_ = static_cast<float>(std::max<double>(duration_, item.at + SpanOf(*tween)));
    return Self();
}

SequencePtr Sequence::AppendInterval(float seconds) {
    if (seconds > 0) duration_ += seconds;
    return Self();
}

SequencePtr Sequence::AppendCallback(std::function<void()> fn) {
    return InsertCallback(duration_, std::move(fn));
}

SequencePtr Sequence::InsertCallback(float at, std::function<void()> fn) {
    Item item;
    item.at = std::max(0.0f, at);
    item.callback = std::move(fn);
    items_.push_back(std::move(item));
    duration_ = static_cast<float>(std::max<double>(duration_, items_.back().at));
    return Self();
}

void Sequence::ResetItems(bool toEnd) {
    for (auto& item : items_) {
        // For a run entered from its end, callbacks count as already run until Sweep passes back
        // over them.
        item.fired = toEnd && static_cast<bool>(item.callback);
        item.lastLocal = -1;
        if (!item.tween || !item.tween->started_) continue;
        auto& t = *item.tween;
        double pos = toEnd ? std::min(SpanOf(t) - t.delay_, t.Total()) : 0;
        // Set directly rather than through MoveTo, so a reset runs no loop or completion
        // callbacks.
        t.position_ = pos;
        t.completedLoops_ = t.LoopsDoneAt(pos);
        t.complete_ = false;
        if (!t.TargetGone()) t.Render(pos);
    }
    lastTime_ = toEnd ? duration_ : 0;
}

void Sequence::Sweep(double time) {
    bool forward = time >= lastTime_;
    for (size_t i = 0; i < items_.size(); ++i) {
        // Copy what is needed: a callback may append to this sequence.
        double at = items_[i].at;
        if (items_[i].callback) {
            if (forward && !items_[i].fired && at <= time + 1e-9) {
                items_[i].fired = true;
                auto fn = items_[i].callback;
                Call(fn, "sequence callback");
            } else if (!forward && at > time) {
                items_[i].fired = false;
            }
            continue;
        }
        TweenPtr t = items_[i].tween;
        if (!t || t->killed_) continue;
        if (t->TargetGone()) {
            t->killed_ = true;
            continue;
        }
        double local = time - at - t->delay_;
        double runs = SpanOf(*t) - t->delay_;
        if (local < 0) {
            // Back before its start: show its start value again.
            if (!forward && t->started_ && items_[i].lastLocal != 0) {
                items_[i].lastLocal = 0;
                t->complete_ = false;
                t->MoveTo(0);
            }
            continue;
        }
        // Pinned at the child's end, so later sweeps find the place unchanged and skip it. With at
        // 1, delay 0.5 and duration 2, time 2 places it at 0.5 and time 5 at 2.
        double place = std::min(local, runs);
        if (place == items_[i].lastLocal) continue;
        items_[i].lastLocal = place;
        t->EnsureStarted();
        if (!forward) t->complete_ = false;
        t->MoveTo(place);
    }
    lastTime_ = time;
}

void Sequence::Render(double position) {
    if (duration_ <= 0) {
        Sweep(0);
        return;
    }
    int loop = 0;
    double time = duration_;
    double total = Total();
    // The very end belongs to the last run: 3 runs of 2 seconds at position 6 give run 2 at time
    // 2, not run 3 at time 0.
    if (!std::isinf(total) && position >= total - 1e-6) {
        loop = Runs() - 1;
    } else {
        loop = static_cast<int>(std::floor(position / duration_));
        time = position - loop * static_cast<double>(duration_);
    }
    bool yoyo = loopType_ == LoopType::Yoyo;
    if (yoyo && loop % 2 == 1) time = duration_ - time;
    if (!rendered_) {
        rendered_ = true;
        lastLoop_ = loop;
    }
    // From 1.5 to 4.5 with 2-second restart runs, this finishes run 0 and run 1, and the last
    // Sweep goes to 0.5.
    while (lastLoop_ < loop) {
        bool mirrored = yoyo && lastLoop_ % 2 == 1;
        Sweep(mirrored ? 0 : duration_);
        ++lastLoop_;
        if (!yoyo) ResetItems(false);
    }
    while (lastLoop_ > loop) {
        bool mirrored = yoyo && lastLoop_ % 2 == 1;
        Sweep(mirrored ? duration_ : 0);
        --lastLoop_;
        if (!yoyo) ResetItems(true);
    }
    Sweep(time);
}

}  // namespace engine
