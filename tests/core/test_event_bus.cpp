/*
 * Checks the string-keyed event bus: which handlers a send reaches, in what order, whose result
 * comes back, and what happens when handlers throw, register, unregister or lose their owner.
 * Listeners write their calls to a shared trace, which the tests compare with the expected order.
 * Simple cases run through one table-driven test; those that need more steps have tests of their
 * own. The bus is static and outlives each test, so event names are kept distinct.
 */
#include <gtest/gtest.h>

#include <any>
#include <cctype>
#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Assert.h"
#include "core/EventDispatcher.h"
#include "engine/core/Log.h"

namespace {

// A listener that records its calls into a shared trace and answers with a set result.
struct Listener {
    Listener(std::string n, std::vector<std::string>* t, std::string e = "")
        : name(std::move(n)), trace(t), event(std::move(e)) {}

    std::string name;
    // Borrowed from the test and shared by its listeners, so that one list shows the order of
    // calls across all of them.
    std::vector<std::string>* trace;
    std::string event;  // the name it unregisters itself from
    // Starts as an empty list, not null, so a handler that ran can be told from a send that found
    // none.
    MaybeOptions answer = Options{};
    bool raise = false;
    bool unregisterSelf = false;

    // The call is recorded before anything else, so a handler that throws or removes itself still
    // appears in the trace. The order also lets it unregister in the middle of the send that is
    // calling it.
    MaybeOptions OnEvent(bool hasCallBack, const MaybeOptions&) {
        trace->push_back(name + (hasCallBack ? "+cb" : ""));
        if (unregisterSelf) EventDispatcher::UnRegEvent(event, Handle());
        // Throws AssertException with the name filled in, so listener b yields the text "bad b"
        // that a later test looks for in the log.
        if (raise) Assert::Be(false, "bad {0}", name);
        return answer;
    }
    MaybeOptions OnCallBack(const MaybeOptions&) {
        trace->push_back(name + ".cb");
        return answer;
    }
    // Builds a new handler on every call. Handlers are equal when owner and member are the same,
    // so a second Handle() can unregister what the first one registered. It points at this
    // listener, which must therefore stay at its address while registered.
    EventDispatcher::OnEvent Handle() { return engine::Handler::Of(this, &Listener::OnEvent); }
    EventDispatcher::OnEventCallBack CallBack() { return engine::Handler::Of(this, &Listener::OnCallBack); }
};

// The result must be non-null and hold an int first. An empty list or another type throws, but a
// null result is dereferenced unchecked, so test for it beforehand.
int FirstInt(const MaybeOptions& r) {
    return std::any_cast<int>(r->at(0));
}

struct BusCase {
    // Serves as the event name, the label in failure messages and the source of the gtest case
    // name, so two cases must not share a title.
    const char* title;
    // Registers listeners a, b, c under the event named `e` (each case has its own name).
    std::function<void(std::vector<Listener>&, const std::string& e)> arrange;
    std::vector<std::string> expectedCalls;
    // Null means that no handler answered or that the last one answered null; an empty list counts
    // as a value.
    bool expectNull;
    int expectedFirst;                                                 // first value of a non-empty result
    std::optional<std::vector<std::string>> nextCalls = std::nullopt;  // calls of a second send
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of BusCase;
// without it a failure would print raw bytes.
void PrintTo(const BusCase& c, std::ostream* os) {
    *os << c.title;
}

class EventBusTable : public ::testing::TestWithParam<BusCase> {};

// Builds three listeners, lets the case register them, sends once and compares the trace and the
// result. Cases with nextCalls send again, to show what the first send left registered.
TEST_P(EventBusTable, Send) {
    const BusCase& c = GetParam();
    engine::Log::SetEcho(false);
    std::vector<std::string> trace;
    std::vector<Listener> ls;
    // Handlers hold the address of a listener, so the vector must not reallocate once one is
    // registered.
    ls.reserve(8);
    const std::string e = c.title;
    for (const char* n : {"a", "b", "c"}) ls.emplace_back(n, &trace, e);
    c.arrange(ls, e);
    MaybeOptions r = EventDispatcher::SendEvent(e, Options{});
    EXPECT_EQ(trace, c.expectedCalls) << c.title;
    EXPECT_EQ(r.has_value(), !c.expectNull) << c.title;
    // expectedFirst is not compared when the result is null or empty, so the 0 in such rows has no
    // meaning.
    if (r && !r->empty()) {
        EXPECT_EQ(FirstInt(r), c.expectedFirst) << c.title;
    }
    if (c.nextCalls) {
        trace.clear();
        EventDispatcher::SendEvent(e, Options{});
        EXPECT_EQ(trace, *c.nextCalls) << c.title;
    }
    // The listeners die with this test: leave nothing registered under the case's name.
    for (auto& l : ls)
        for (int i = 0; i < 3; ++i) EventDispatcher::UnRegEvent(e, l.Handle());
}

INSTANTIATE_TEST_SUITE_P(Cases, EventBusTable,
                         ::testing::Values(BusCase{"never registered", [](auto&, auto&) {}, {}, true, 0},
                                           BusCase{"all unregistered",
                                                   [](auto& ls, const std::string& e) {
                                                       EventDispatcher::RegEvent(e, ls[0].Handle());
                                                       // The name has been used but has no handlers left,
                                                       // and a send gives null just as for a name never
                                                       // seen.
                                                       EventDispatcher::UnRegEvent(e, ls[0].Handle());
                                                   },
                                                   {},
                                                   true,
                                                   0},
                                           BusCase{"last result wins",
                                                   [](auto& ls, const std::string& e) {
                                                       // Both handlers run, and the 1 is overwritten by the
                                                       // 2: results are neither merged nor does the first
                                                       // one stop the send.
                                                       ls[0].answer = Options{1};
                                                       ls[1].answer = Options{2};
                                                       EventDispatcher::RegEvent(e, ls[0].Handle());
                                                       EventDispatcher::RegEvent(e, ls[1].Handle());
                                                   },
                                                   {"a", "b"},
                                                   false,
                                                   2},
                                           BusCase{"[1] then null gives null",
                                                   [](auto& ls, const std::string& e) {
                                                       ls[0].answer = Options{1};
                                                       // A null answer replaces an earlier value as well,
                                                       // so a handler that runs last and has nothing to say
                                                       // hides the results before it.
                                                       ls[1].answer = std::nullopt;
                                                       EventDispatcher::RegEvent(e, ls[0].Handle());
                                                       EventDispatcher::RegEvent(e, ls[1].Handle());
                                                   },
                                                   {"a", "b"},
                                                   true,
                                                   0},
                                           BusCase{"duplicate runs twice",
                                                   [](auto& ls, const std::string& e) {
                                                       EventDispatcher::RegEvent(e, ls[0].Handle());
                                                       // The bus does not filter out equal registrations,
                                                       // so code that registers twice is called twice and
                                                       // must unregister twice.
                                                       EventDispatcher::RegEvent(e, ls[0].Handle());
                                                   },
                                                   {"a", "a"},
                                                   false,
                                                   0},
                                           BusCase{"one unregister of a duplicate leaves one",
                                                   [](auto& ls, const std::string& e) {
                                                       EventDispatcher::RegEvent(e, ls[0].Handle());
                                                       EventDispatcher::RegEvent(e, ls[0].Handle());
                                                       EventDispatcher::UnRegEvent(e, ls[0].Handle());
                                                   },
                                                   {"a"},
                                                   false,
                                                   0},
                                           BusCase{"unregister removes the last equal registration",
                                                   [](auto& ls, const std::string& e) {
                                                       EventDispatcher::RegEvent(e, ls[0].Handle());
                                                       EventDispatcher::RegEvent(e, ls[1].Handle());
                                                       EventDispatcher::RegEvent(e, ls[0].Handle());
                                                       // From a, b, a the last entry goes and leaves a, b.
                                                       // Removing the first instead would leave b, a, which
                                                       // the expected trace would catch.
                                                       EventDispatcher::UnRegEvent(e, ls[0].Handle());
                                                   },
                                                   {"a", "b"},
                                                   false,
                                                   0},
                                           BusCase{"unregister of an unknown handler changes nothing",
                                                   [](auto& ls, const std::string& e) {
                                                       EventDispatcher::RegEvent(e, ls[0].Handle());
                                                       EventDispatcher::UnRegEvent(e, ls[1].Handle());
                                                       // Neither an unregistered handler under a known name
                                                       // nor a known handler under an unknown name is an
                                                       // error.
                                                       EventDispatcher::UnRegEvent(e + "/other",
                                                                                   ls[0].Handle());
                                                   },
                                                   {"a"},
                                                   false,
                                                   0},
                                           BusCase{"same member on another owner is another registration",
                                                   [](auto& ls, const std::string& e) {
                                                       EventDispatcher::RegEvent(e, ls[0].Handle());
                                                       EventDispatcher::RegEvent(e, ls[1].Handle());
                                                       // Both handlers name the same member function, so
                                                       // the owner alone tells them apart and listener a
                                                       // stays.
                                                       EventDispatcher::UnRegEvent(e, ls[1].Handle());
                                                   },
                                                   {"a"},
                                                   false,
                                                   0},
                                           BusCase{"names are case-sensitive",
                                                   [](auto& ls, const std::string& e) {
                                                       std::string upper = e;
                                                       // The cast to unsigned char is needed because
                                                       // toupper is undefined for negative char values.
                                                       for (char& ch : upper)
                                                           ch = static_cast<char>(
                                                               std::toupper(static_cast<unsigned char>(ch)));
                                                       EventDispatcher::RegEvent(upper, ls[0].Handle());
                                                   },
                                                   {},
                                                   true,
                                                   0},
                                           BusCase{"a handler unregistering itself lets the send finish",
                                                   [](auto& ls, const std::string& e) {
                                                       // Removing a during its own call must not make the
                                                       // running send skip b. The second send reaches b
                                                       // alone, which shows that the removal did take hold.
                                                       ls[0].unregisterSelf = true;
                                                       ls[1].answer = Options{7};
                                                       EventDispatcher::RegEvent(e, ls[0].Handle());
                                                       EventDispatcher::RegEvent(e, ls[1].Handle());
                                                   },
                                                   {"a", "b"},
                                                   false,
                                                   7,
                                                   std::vector<std::string>{"b"}}),
                         [](const auto& info) {
                             // gtest allows only letters, digits and underscores here, so "[1]
                             // then null gives null" becomes "_1__then_null_gives_null".
                             std::string name = info.param.title;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

TEST(EventBus, ThrowingHandlerEndsTheSendAndTheBusStaysUsable) {
    engine::Log::SetEcho(false);
    std::vector<std::string> trace;
    Listener a{"a", &trace}, b{"b", &trace}, c{"c", &trace};
    b.raise = true;
    for (auto* l : {&a, &b, &c}) EventDispatcher::RegEvent("Three", l->Handle());

    // SendEvent catches the exception and returns null, dropping the answer a had already given; c
    // is not reached.
    EXPECT_FALSE(EventDispatcher::SendEvent("Three").has_value());
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "b"}));
    // Only the exception reaches the engine's log; the "error when send event:" line is discarded.
    EXPECT_TRUE(engine::Log::Contains("bad b"));
    EXPECT_FALSE(engine::Log::Contains("error when send event"));

    trace.clear();
    // With b no longer throwing, all three run again: the failed send removed nobody, and the
    // handlers did not have to be registered anew.
    b.raise = false;
    c.answer = Options{3};
    MaybeOptions r = EventDispatcher::SendEvent("Three");
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(FirstInt(r), 3);
}

// A handler adds another listener to the event being sent. The running send does not call the
// newcomer, so a handler that registers others cannot lengthen the loop it is in.
TEST(EventBus, RegisteringDuringSendTakesEffectNextSend) {
    std::vector<std::string> trace;
    Listener late{"late", &trace};
    struct Adder {
        Listener* late;
        MaybeOptions On(bool, const MaybeOptions&) {
            EventDispatcher::RegEvent("Grow", late->Handle());
            return Options{};
        }
    } adder{&late};
    EventDispatcher::RegEvent("Grow", engine::Handler::Of(&adder, &Adder::On));
    EventDispatcher::SendEvent("Grow");
    EXPECT_TRUE(trace.empty());
    // Adder is taken off before the second send, or it would register late once more.
    EventDispatcher::UnRegEvent("Grow", engine::Handler::Of(&adder, &Adder::On));
    EventDispatcher::SendEvent("Grow");
    EXPECT_EQ(trace, (std::vector<std::string>{"late"}));
}

TEST(EventBus, CallBackRegistrationReplaceFlag) {
    std::vector<std::string> trace;
    Listener cb{"x", &trace};
    cb.answer = Options{5};

    EventDispatcher::RegCallBackEvent("Once", cb.CallBack(), false);
    // With the flag false a second registration of the same call-back leaves one entry, so it runs
    // once. With true, as for "Twice" below, both stay and it runs twice.
    EventDispatcher::RegCallBackEvent("Once", cb.CallBack(), false);
    EXPECT_EQ(FirstInt(EventDispatcher::CallBackFunc("Once", Options{})), 5);
    EXPECT_EQ(trace, (std::vector<std::string>{"x.cb"}));

    trace.clear();
    EventDispatcher::RegCallBackEvent("Twice", cb.CallBack(), true);
    EventDispatcher::RegCallBackEvent("Twice", cb.CallBack(), true);
    EventDispatcher::CallBackFunc("Twice", Options{});
    EXPECT_EQ(trace, (std::vector<std::string>{"x.cb", "x.cb"}));

    trace.clear();
    EventDispatcher::UnRegCallBackEvent("Twice", cb.CallBack());
    // Each call removes one entry, so two registrations take two removals before CallBackFunc
    // gives null.
    EventDispatcher::UnRegCallBackEvent("Twice", cb.CallBack());
    EXPECT_FALSE(EventDispatcher::CallBackFunc("Twice", Options{}).has_value());
    EXPECT_TRUE(trace.empty());
}

// The sender's call-back is filed under the event's name and the handlers are told that one is
// waiting, which the trace shows as "+cb". A handler can answer later through CallBackFunc with
// the same name.
TEST(EventBus, SendWithCallBackRoundTripAndLetsExceptionsThrough) {
    std::vector<std::string> trace;
    Listener controller{"ctl", &trace}, attack{"atk", &trace};
    controller.answer = Options{1};
    EventDispatcher::RegEvent("SlowTime", controller.Handle());

    MaybeOptions r =
        EventDispatcher::SendEventWithCallBack("SlowTime", attack.CallBack(), true, Options{0.1f, 1.5f});
    // The result comes from the event handler; the call-back has not run yet and does so in the
    // next statement.
    EXPECT_EQ(FirstInt(r), 1);
    EventDispatcher::CallBackFunc("SlowTime", Options{});
    EXPECT_EQ(trace, (std::vector<std::string>{"ctl+cb", "atk.cb"}));

    // No handler: null, but the call-back is still registered.
    trace.clear();
    EXPECT_FALSE(EventDispatcher::SendEventWithCallBack("NoOne", attack.CallBack(), false, Options{}));
    EventDispatcher::CallBackFunc("NoOne", Options{});
    EXPECT_EQ(trace, (std::vector<std::string>{"atk.cb"}));

    controller.raise = true;
    // Unlike SendEvent, this path does not catch, so a caller has to expect the handler's
    // exception.
    EXPECT_THROW(EventDispatcher::SendEventWithCallBack("SlowTime", attack.CallBack(), true, Options{}),
                 AssertException);
    struct Raiser {
        MaybeOptions On(const MaybeOptions&) { throw std::runtime_error("cb"); }
    } raiser;
    EventDispatcher::RegCallBackEvent("Raise", engine::Handler::Of(&raiser, &Raiser::On), false);
    // CallBackFunc also lets exceptions through, and the original type arrives unchanged.
    EXPECT_THROW(EventDispatcher::CallBackFunc("Raise", Options{}), std::runtime_error);
}

TEST(EventBus, ButtonClickSendsTwoTexts) {
    std::vector<std::string> got;
    struct Sink {
        std::vector<std::string>* got;
        MaybeOptions On(bool, const MaybeOptions& o) {
            // The values must be std::string; a cast from another type, such as a char pointer,
            // would throw.
            for (auto& v : *o) got->push_back(std::any_cast<std::string>(v));
            return std::nullopt;
        }
    } sink{&got};
    EventDispatcher::RegEvent("Shop", engine::Handler::Of(&sink, &Sink::On));
    // The text is split at the dots: the first part is the event name, the next two go out as
    // strings, and the fourth is ignored.
    EventDispatcher::OnButtonClick("Shop.3.gold.extra");
    EXPECT_EQ(got, (std::vector<std::string>{"3", "gold"}));
    got.clear();
    engine::Log::SetEcho(false);
    // With a single part after the name nothing is sent, not even a shortened list.
    EventDispatcher::OnButtonClick("Shop.3");
    EXPECT_TRUE(got.empty());
}

}  // namespace

namespace {
// An engine object that can be marked destroyed, as the engine does at the end of a frame.
struct DyingOwner : engine::Object {
    std::vector<std::string>* trace;
    explicit DyingOwner(std::vector<std::string>* t) : trace(t) {}
    // Must not run once the owner is marked. If it did, the trace would show it and the 9 would
    // become the result of the send.
    MaybeOptions On(bool, const MaybeOptions&) {
        trace->push_back("dead?");
        return Options{9};
    }
    // Marks the object while its memory stays valid on the test's stack, so a wrong call would
    // show up as a failed check and not as a crash.
    void Kill() { MarkDestroyed(); }
};

TEST(EventBus, HandlerOfDestroyedOwnerIsPassedOver) {
    std::vector<std::string> trace;
    Listener alive{"alive", &trace};
    alive.answer = Options{1};
    DyingOwner owner(&trace);
    EventDispatcher::RegEvent("Dying", alive.Handle());
    // Registered after alive on purpose: since the last result wins, even a null counted for the
    // dead owner would hide the 1.
    EventDispatcher::RegEvent("Dying", engine::Handler::Of(&owner, &DyingOwner::On));
    owner.Kill();
    MaybeOptions r = EventDispatcher::SendEvent("Dying");
    EXPECT_EQ(trace, (std::vector<std::string>{"alive"}));
    EXPECT_EQ(FirstInt(r), 1);
}
}  // namespace
