#include "engine/core/Routine.h"

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct Entry {
    std::shared_ptr<detail::RoutineState> state;
    Behaviour* host = nullptr;
    std::shared_ptr<bool> hostAlive;  // null when started without a host
};

struct Scheduler {
    std::vector<Entry> entries;
    long fixedSteps = 0;
};

Scheduler& S() {
    static Scheduler s;
    return s;
}

struct FrameWait : detail::Wait {
    bool Ready() override { return true; }
};
struct GameTimeWait : detail::Wait {
    explicit GameTimeWait(double s) : end(Time::timeAsDouble() + s) {}
    bool Ready() override { return Time::timeAsDouble() + 1e-9 >= end; }
    double end;
};
struct RealTimeWait : detail::Wait {
    explicit RealTimeWait(double s) : end(Time::realtimeAsDouble() + s) {}
    bool Ready() override { return Time::realtimeAsDouble() + 1e-9 >= end; }
    double end;
};
struct PredicateWait : detail::Wait {
    PredicateWait(std::function<bool()> p, bool want) : predicate(std::move(p)), want(want) {}
    bool Ready() override { return !predicate || predicate() == want; }
    std::function<bool()> predicate;
    bool want;
};
struct EndOfFrameWait : detail::Wait {
    detail::WakePass Pass() const override { return detail::WakePass::EndOfFrame; }
    bool Ready() override { return true; }
};
struct FixedWait : detail::Wait {
    detail::WakePass Pass() const override { return detail::WakePass::FixedStep; }
    bool Ready() override { return true; }
};

void Finish(detail::RoutineState& st) {
    st.done = true;
    st.wait.reset();
    if (st.handle) {
        st.handle.destroy();
        st.handle = nullptr;
    }
}

void Resume(detail::RoutineState& st) {
    st.wait.reset();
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
        Finish(st);
        return;
    }
    if (st.stopped || st.handle.done()) Finish(st);
}

bool Eligible(const detail::RoutineState& st, detail::WakePass pass) {
    if (!st.wait || st.wait->Pass() != pass) return false;
    switch (pass) {
        case detail::WakePass::Update:
            return Time::frameCount() > st.suspendFrame;
        case detail::WakePass::EndOfFrame:
            return Time::frameCount() >= st.suspendFrame;
        case detail::WakePass::FixedStep:
            return S().fixedSteps > st.suspendFixedStep;
    }
    return false;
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
    auto& st = *h.promise().state;
    st.wait = std::move(wait);
    st.suspendFrame = Time::frameCount();
    st.suspendFixedStep = S().fixedSteps;
}

Routine::Awaiter Routine::promise_type::await_transform(NextFrame) { return {std::make_unique<FrameWait>()}; }
Routine::Awaiter Routine::promise_type::await_transform(WaitSeconds w) {
    return {std::make_unique<GameTimeWait>(w.seconds)};
}
Routine::Awaiter Routine::promise_type::await_transform(WaitRealSeconds w) {
    return {std::make_unique<RealTimeWait>(w.seconds)};
}
Routine::Awaiter Routine::promise_type::await_transform(WaitUntil w) {
    return {std::make_unique<PredicateWait>(std::move(w.predicate), true)};
}
Routine::Awaiter Routine::promise_type::await_transform(WaitWhile w) {
    return {std::make_unique<PredicateWait>(std::move(w.predicate), false)};
}
Routine::Awaiter Routine::promise_type::await_transform(WaitEndOfFrame) {
    return {std::make_unique<EndOfFrameWait>()};
}
Routine::Awaiter Routine::promise_type::await_transform(WaitFixedStep) { return {std::make_unique<FixedWait>()}; }
Routine::Awaiter Routine::promise_type::await_transform(Routine&& nested) {
    auto handle = Routines::Start(host, std::move(nested));
    return await_transform(handle);
}
Routine::Awaiter Routine::promise_type::await_transform(RoutineHandle h) {
    auto st = h.State();
    return PollAwaiter([st] { return !st || st->done; });
}
Routine::Awaiter Routine::promise_type::PollAwaiter(std::function<bool()> ready) {
    return {std::make_unique<PredicateWait>(std::move(ready), true)};
}

// --- scheduler ---

RoutineHandle Routines::Start(Behaviour* host, Routine routine, const std::string& name) {
    if (!routine) return {};
    auto h = routine.Release();
    auto state = h.promise().state;
    h.promise().host = host;
    state->handle = h;
    state->name = name;
    Entry e{state, host, host ? host->AliveFlag() : nullptr};
    S().entries.push_back(e);
    Resume(*state);
    return RoutineHandle(state);
}

void Routines::Stop(const RoutineHandle& handle) {
    auto st = handle.State();
    if (!st || st->done) return;
    st->stopped = true;
    if (!st->running) Finish(*st);
}

void Routines::StopAll(Behaviour* host) {
    for (auto& e : S().entries)
        if (e.host == host && host) Stop(RoutineHandle(e.state));
}

void Routines::StopByName(Behaviour* host, const std::string& name) {
    for (auto& e : S().entries)
        if (e.host == host && e.state->name == name) Stop(RoutineHandle(e.state));
}

int Routines::Count() {
    int n = 0;
    for (auto& e : S().entries)
        if (!e.state->done) ++n;
    return n;
}

void Routines::RunPass(detail::WakePass pass) {
    auto& entries = S().entries;
    size_t count = entries.size();  // routines started during the pass wait for the next one
    for (size_t i = 0; i < count; ++i) {
        auto state = entries[i].state;  // keep alive: entries may grow while it runs
        if (state->done) continue;
        if (entries[i].hostAlive && !*entries[i].hostAlive) {
            Finish(*state);
            continue;
        }
        if (!Eligible(*state, pass)) continue;
        bool ready = false;
        try {
            ready = state->wait->Ready();
        } catch (const std::exception& e) {
            Log::Exception("routine wait", e);
            Finish(*state);
            continue;
        }
        if (ready) Resume(*state);
    }
    std::erase_if(entries, [](const Entry& e) { return e.state->done; });
}

void Routines::NoteFixedStep() { ++S().fixedSteps; }
long Routines::FixedStepCount() { return S().fixedSteps; }

}  // namespace engine
