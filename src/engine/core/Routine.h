#pragma once
// Routines: C++20 coroutines resumed once per frame by the engine, the way the game waits across frames.
//   co_await engine::NextFrame();  co_await engine::WaitSeconds(1.5f);  co_await someToken;
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

namespace engine {

class Behaviour;
class Routine;

namespace detail {

// Where a suspended routine is woken: the update pass, the end-of-frame pass, or after a fixed step.
enum class WakePass { Update, EndOfFrame, FixedStep };

// What a suspended routine waits for; the scheduler keeps each kind in its own queue, so a routine
// waiting on time is not looked at before it is due.
enum class WaitKind : unsigned char { None, NextFrame, GameTime, RealTime, Poll, EndOfFrame, FixedStep };

struct RoutineState {
    std::coroutine_handle<> handle;
    WaitKind wait = WaitKind::None;  // None while running
    double due = 0;                  // end of a time wait, in game or real seconds
    std::function<bool()> poll;      // a predicate or token wait, tested once per frame
    bool want = true;                // the answer of poll that lets the routine go on
    bool done = false;
    bool stopped = false;
    bool running = false;
    bool inTimeQueue = false;        // sits in a time queue (dropped from it lazily once done)
    int suspendFrame = -1;           // frame in which the routine last suspended
    long suspendFixedStep = -1;      // fixed-step counter when it last suspended
    unsigned long order = 0;         // start order: routines going on in one pass go in it
    Behaviour* host = nullptr;       // null when started without one
    std::string name;                // set when started by method name
    std::exception_ptr error;
};

}  // namespace detail

// Handle of a started routine: stop it, or wait on it from another routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<detail::RoutineState> s) : state_(std::move(s)) {}
    bool IsDone() const { return !state_ || state_->done; }
    explicit operator bool() const { return static_cast<bool>(state_); }
    bool operator==(const RoutineHandle& o) const { return state_ == o.state_; }
    const std::shared_ptr<detail::RoutineState>& State() const { return state_; }

private:
    std::shared_ptr<detail::RoutineState> state_;
};

// --- wait forms ---
struct NextFrame {};
struct WaitSeconds {
    explicit WaitSeconds(double s) : seconds(s) {}
    double seconds;  // game time (stands still at time scale 0)
};
struct WaitRealSeconds {
    explicit WaitRealSeconds(double s) : seconds(s) {}
    double seconds;  // unscaled time
};
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;  // tested once per frame
};
struct WaitWhile {
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
};
struct WaitEndOfFrame {};
struct WaitFixedStep {};

template <class T>
concept DoneTestable = requires(const T& t) {
    { t.IsDone() } -> std::convertible_to<bool>;
};

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct Awaiter {
        detail::WaitKind kind = detail::WaitKind::NextFrame;
        double due = 0;               // time waits: when it ends
        std::function<bool()> poll;   // polled waits
        bool want = true;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle h);
        void await_resume() const noexcept {}
    };

    struct promise_type {
        // Its host is set when started, so nested routines start on the same host.
        std::shared_ptr<detail::RoutineState> state = std::make_shared<detail::RoutineState>();

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { state->error = std::current_exception(); }

        Awaiter await_transform(NextFrame);
        Awaiter await_transform(WaitSeconds w);
        Awaiter await_transform(WaitRealSeconds w);
        Awaiter await_transform(WaitUntil w);
        Awaiter await_transform(WaitWhile w);
        Awaiter await_transform(WaitEndOfFrame);
        Awaiter await_transform(WaitFixedStep);
        // A nested routine starts on the same host; this routine goes on once it ends.
        Awaiter await_transform(Routine&& nested);
        Awaiter await_transform(RoutineHandle h);
        // Any token with IsDone(): polled once per frame, at least one frame even when already done.
        template <DoneTestable T>
        Awaiter await_transform(T& token) {
            return PollAwaiter([&token] { return static_cast<bool>(token.IsDone()); });
        }
        template <DoneTestable T>
        Awaiter await_transform(const std::shared_ptr<T>& token) {
            auto keep = token;
            return PollAwaiter([keep] { return !keep || static_cast<bool>(keep->IsDone()); });
        }
        static Awaiter PollAwaiter(std::function<bool()> ready);
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(handle_); }
    // Hands the coroutine to the caller (the scheduler); this object is empty afterwards.
    Handle Release() {
        auto h = handle_;
        handle_ = nullptr;
        return h;
    }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// The scheduler behind Behaviour::StartCoroutine; the frame loop drives it.
class Routines {
public:
    // Starts a routine on a host (null = no host: lives until it ends or is stopped) and runs it
    // at once up to its first wait.
    static RoutineHandle Start(Behaviour* host, Routine routine, const std::string& name = "");
    static void Stop(const RoutineHandle& handle);
    static void StopAll(Behaviour* host);
    static void StopByName(Behaviour* host, const std::string& name);
    static int Count();

    // --- frame loop ---
    static void RunPass(detail::WakePass pass);
    static void NoteFixedStep();
    static long FixedStepCount();
    // Tests: ends every routine, hostless ones too, and restarts the fixed-step count (Engine::Reset).
    static void Reset();
};

}  // namespace engine
