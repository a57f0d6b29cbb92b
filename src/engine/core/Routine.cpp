#include "engine/core/Routine.h"

#include <algorithm>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

using detail::RoutineState;
using detail::WaitKind;
using StatePtr = std::shared_ptr<RoutineState>;

// Routines waiting on one clock, soonest first. A routine that ends while queued stays in until it
// comes up or the queue is swept, so stopping one costs nothing here.
class TimeQueue {
public:
    void Push(StatePtr st) {
        st->inTimeQueue = true;
        items_.push_back({st->due, st->order, std::move(st)});
        std::push_heap(items_.begin(), items_.end(), Later());
    }
    // Moves the routines due at `now` into `out`; those that suspended in this frame wait for the next.
    void TakeDue(double now, int frame, std::vector<StatePtr>& out) {
        held_.clear();
        while (!items_.empty() && now + 1e-9 >= items_.front().due) {
            std::pop_heap(items_.begin(), items_.end(), Later());
            Item item = std::move(items_.back());
            items_.pop_back();
            if (item.st->done) {
                if (stale_ > 0) --stale_;
            } else if (item.st->suspendFrame >= frame) {
                held_.push_back(std::move(item));
            } else {
                item.st->inTimeQueue = false;
                out.push_back(std::move(item.st));
            }
        }
        for (auto& item : held_) {
            items_.push_back(std::move(item));
            std::push_heap(items_.begin(), items_.end(), Later());
        }
        held_.clear();
    }
    bool AnyDue(double now) const { return !items_.empty() && now + 1e-9 >= items_.front().due; }
    // A queued routine ended; ended ones are dropped once they are most of the queue.
    void NoteEnded() {
        if (++stale_ < 64 || stale_ * 2 < items_.size()) return;
        std::erase_if(items_, [](const Item& i) { return i.st->done; });
        std::make_heap(items_.begin(), items_.end(), Later());
        stale_ = 0;
    }
    void MoveAllTo(std::vector<StatePtr>& out) {
        for (auto& item : items_) out.push_back(std::move(item.st));
        items_.clear();
        stale_ = 0;
    }

private:
    struct Item {
        double due;
        unsigned long order;
        StatePtr st;
    };
    struct Later {
        bool operator()(const Item& a, const Item& b) const {
            return a.due > b.due || (a.due == b.due && a.order > b.order);
        }
    };
    std::vector<Item> items_;  // a min-heap by due time
    std::vector<Item> held_;   // scratch of TakeDue
    size_t stale_ = 0;         // entries of routines that ended
};

struct Scheduler {
    TimeQueue gameTime, realTime;
    std::vector<StatePtr> everyFrame;  // next-frame and polled waits
    std::vector<StatePtr> endOfFrame;
    std::vector<StatePtr> fixedStep;
    std::vector<StatePtr> hostless;    // routines started without a host, in start order
    std::vector<StatePtr> spare;       // the buffer of the last pass, kept for its capacity
    long fixedSteps = 0;
    unsigned long nextOrder = 0;
    int live = 0;
    int stopping = 0;                  // StopAll / StopByName loops running over a host's list
};

void ReleaseAll();

// Frames still waiting when the program ends are released before the objects they may point at.
struct Reaper {
    ~Reaper() { ReleaseAll(); }
};

Scheduler& S_Routine() {
    // Never destroyed, so a late caller during the program's end finds it; the world is made first so
    // that it outlives the reaper.
    static Scheduler* s = [] {
        Lifecycle::Roots();
        return new Scheduler();
    }();
    static Reaper reaper;
    return *s;
}

void Finish_Routine(RoutineState& st) {
    if (st.done) return;
    st.done = true;
    --S_Routine().live;
    if (st.inTimeQueue)
        (st.wait == WaitKind::RealTime ? S_Routine().realTime : S_Routine().gameTime).NoteEnded();
    st.wait = WaitKind::None;
    st.poll = nullptr;
    if (st.handle) {
        auto h = st.handle;
        st.handle = nullptr;
        h.destroy();
    }
}

void Resume(RoutineState& st) {
    st.wait = WaitKind::None;
    st.poll = nullptr;
    st.running = true;
    st.handle.resume();
    st.running = false;
    if (st.error) {
        try {
            std::rethrow_exception(st.error);
        } catch (const std::exception& e) {
            Log::Exception("routine" + (st.name.empty() ? "" : " " + st.name), e);
        } catch (...) {
            Log::Exception("routine" + (st.name.empty() ? "" : " " + st.name));
        }
        st.error = nullptr;
        Finish_Routine(st);
        return;
    }
    if (st.stopped || st.handle.done()) Finish_Routine(st);
}

void Enqueue_Routine(const StatePtr& st) {
    auto& s = S_Routine();
    switch (st->wait) {
        case WaitKind::GameTime:
            s.gameTime.Push(st);
            break;
        case WaitKind::RealTime:
            s.realTime.Push(st);
            break;
        case WaitKind::EndOfFrame:
            s.endOfFrame.push_back(st);
            break;
        case WaitKind::FixedStep:
            s.fixedStep.push_back(st);
            break;
        default:
            s.everyFrame.push_back(st);
            break;
    }
}

// Moves the routines of `list` that may go on into `out`, keeps the rest and drops ended ones.
template <class Eligible>
void Collect_Routine(std::vector<StatePtr>& list, std::vector<StatePtr>& out, Eligible eligible) {
    size_t kept = 0;
    for (auto& st : list) {
        if (st->done) continue;
        if (eligible(*st)) out.push_back(std::move(st));
        else list[kept++] = std::move(st);
    }
    list.resize(kept);
}

void StopState(RoutineState& st) {
    if (st.done) return;
    st.stopped = true;
    if (!st.running) Finish_Routine(st);
}

// Stops the routines of a host's list that match; routines started meanwhile are looked at too.
template <class Match>
void StopWhere(std::vector<StatePtr>& list, Match match) {
    auto& s = S_Routine();
    ++s.stopping;
    for (size_t i = 0; i < list.size(); ++i) {
        RoutineState* st = list[i].get();  // the list may grow while a frame is released
        if (!st->done && match(*st)) StopState(*st);
    }
    if (--s.stopping == 0) std::erase_if(list, [](const StatePtr& st) { return st->done; });
}

void ReleaseAll() {
    auto& s = S_Routine();
    std::vector<StatePtr> all;
    s.gameTime.MoveAllTo(all);
    s.realTime.MoveAllTo(all);
    for (auto* list : {&s.everyFrame, &s.endOfFrame, &s.fixedStep, &s.hostless}) {
        for (auto& st : *list) all.push_back(std::move(st));
        list->clear();
    }
    for (auto& st : all) {
        if (st->done || st->running) continue;
        st->host = nullptr;
        st->inTimeQueue = false;
        Finish_Routine(*st);
    }
}

Routine::Awaiter Await(WaitKind kind, double due = 0) {
    Routine::Awaiter a;
    a.kind = kind;
    a.due = due;
    return a;
}

Routine::Awaiter AwaitPoll(std::function<bool()> poll, bool want) {
    Routine::Awaiter a;
    a.kind = WaitKind::Poll;
    a.poll = std::move(poll);
    a.want = want;
    return a;
}

}  // namespace

// --- Routine ---

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void Routine::Awaiter::await_suspend(Handle h) {
    const auto& sp = h.promise().state;
    auto& st = *sp;
    st.wait = kind;
    st.due = due;
    st.poll = std::move(poll);
    st.want = want;
    st.suspendFrame = Time::frameCount();
    st.suspendFixedStep = S_Routine().fixedSteps;
    // A routine stopped while it ran ends as soon as it hands back control.
    if (!st.stopped) Enqueue_Routine(sp);
}

Routine::Awaiter Routine::promise_type::await_transform(NextFrame) { return Await(WaitKind::NextFrame); }
Routine::Awaiter Routine::promise_type::await_transform(WaitSeconds w) {
    // A time wait counts from when it is reached.
    return Await(WaitKind::GameTime, Time::timeAsDouble() + w.seconds);
}
Routine::Awaiter Routine::promise_type::await_transform(WaitRealSeconds w) {
    return Await(WaitKind::RealTime, Time::realtimeAsDouble() + w.seconds);
}
Routine::Awaiter Routine::promise_type::await_transform(WaitUntil w) {
    return AwaitPoll(std::move(w.predicate), true);
}
Routine::Awaiter Routine::promise_type::await_transform(WaitWhile w) {
    return AwaitPoll(std::move(w.predicate), false);
}
Routine::Awaiter Routine::promise_type::await_transform(WaitEndOfFrame) { return Await(WaitKind::EndOfFrame); }
Routine::Awaiter Routine::promise_type::await_transform(WaitFixedStep) { return Await(WaitKind::FixedStep); }
Routine::Awaiter Routine::promise_type::await_transform(Routine&& nested) {
    auto handle = Routines::Start(state->host, std::move(nested));
    return await_transform(handle);
}
Routine::Awaiter Routine::promise_type::await_transform(RoutineHandle h) {
    auto st = h.State();
    return PollAwaiter([st] { return !st || st->done; });
}
Routine::Awaiter Routine::promise_type::PollAwaiter(std::function<bool()> ready) {
    return AwaitPoll(std::move(ready), true);
}

// --- scheduler ---

RoutineHandle Routines::Start(Behaviour* host, Routine routine, const std::string& name) {
    if (!routine) return {};
    auto& s = S_Routine();
    auto h = routine.Release();
    auto state = h.promise().state;
    state->handle = h;
    state->name = name;
    state->host = host;
    state->order = ++s.nextOrder;
    ++s.live;
    auto& owners = host ? host->routines_ : s.hostless;  // kept for the host's stops
    // Ended routines leave their host's list when it would grow, unless a stop loop walks it.
    if (s.stopping == 0 && owners.size() >= 8 && owners.size() == owners.capacity())
        std::erase_if(owners, [](const StatePtr& st) { return st->done; });
    owners.push_back(state);
    Resume(*state);
    // Started on a host that is being torn down (a nested routine of a dying host): it ends here.
    if (host && (!host->IsAlive() || host->destroyed_)) StopState(*state);
    return RoutineHandle(state);
}

void Routines::Stop(const RoutineHandle& handle) {
    if (handle.State()) StopState(*handle.State());
}

void Routines::StopAll(Behaviour* host) {
    if (host) StopWhere(host->routines_, [](const RoutineState&) { return true; });
}

void Routines::StopByName(Behaviour* host, const std::string& name) {
    StopWhere(host ? host->routines_ : S_Routine().hostless,
              [&name](const RoutineState& st) { return st.name == name; });
}

int Routines::Count() {
    return S_Routine().live;
}

void Routines::RunPass(detail::WakePass pass) {
    auto& s = S_Routine();
    switch (pass) {  // most passes find nothing to do
        case detail::WakePass::Update:
            if (s.everyFrame.empty() && !s.gameTime.AnyDue(Time::timeAsDouble()) &&
                !s.realTime.AnyDue(Time::realtimeAsDouble()))
                return;
            break;
        case detail::WakePass::EndOfFrame:
            if (s.endOfFrame.empty()) return;
            break;
        case detail::WakePass::FixedStep:
            if (s.fixedStep.empty()) return;
            break;
    }
    std::vector<StatePtr> ready;
    ready.swap(s.spare);
    ready.clear();
    const int frame = Time::frameCount();
    switch (pass) {
        case detail::WakePass::Update:
            Collect_Routine(s.everyFrame, ready,
                            [frame](const RoutineState& st) { return st.suspendFrame < frame; });
            s.gameTime.TakeDue(Time::timeAsDouble(), frame, ready);
            s.realTime.TakeDue(Time::realtimeAsDouble(), frame, ready);
            break;
        case detail::WakePass::EndOfFrame:
            Collect_Routine(s.endOfFrame, ready,
                            [frame](const RoutineState& st) { return st.suspendFrame <= frame; });
            break;
        case detail::WakePass::FixedStep: {
            long steps = s.fixedSteps;
            Collect_Routine(s.fixedStep, ready,
                            [steps](const RoutineState& st) { return st.suspendFixedStep < steps; });
            break;
        }
    }
    // Whatever each waits for, routines going on in one pass go in the order they were started.
    auto byStart = [](const StatePtr& a, const StatePtr& b) { return a->order < b->order; };
    if (!std::is_sorted(ready.begin(), ready.end(), byStart)) std::sort(ready.begin(), ready.end(), byStart);
    for (auto& st : ready) {
        if (st->done) continue;  // stopped by one that went on before it
        if (st->wait == WaitKind::Poll) {
            bool go = false;
            try {
                go = !st->poll || st->poll() == st->want;
            } catch (const std::exception& e) {
                Log::Exception("routine wait", e);
                Finish_Routine(*st);
                continue;
            } catch (...) {
                Log::Exception("routine wait");
                Finish_Routine(*st);
                continue;
            }
            if (st->done) continue;
            if (!go) {
                s.everyFrame.push_back(std::move(st));
                continue;
            }
        }
        Resume(*st);
    }
    ready.clear();
    if (ready.capacity() > s.spare.capacity()) s.spare.swap(ready);
}

void Routines::NoteFixedStep() {
    ++S_Routine().fixedSteps;
}
long Routines::FixedStepCount() {
    return S_Routine().fixedSteps;
}

void Routines::Reset() {
    ReleaseAll();
    S_Routine().fixedSteps = 0;
}

}  // namespace engine
