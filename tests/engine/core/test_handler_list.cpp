// Registrations of an event changed in place: order, duplicates, removal of the last equal one, and
// changes made while a raise runs over the list.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <vector>

#include "engine/core/Delegate.h"

using namespace engine;

namespace {

struct Owner_HandlerList {
    int id = 0;
    std::vector<int>* calls = nullptr;
    std::function<void()> onCall;
    void On() {
        calls->push_back(id);
        if (onCall) onCall();
    }
};

}  // namespace

// Against a plain vector model, through enough adds and removes to sweep the marks many times.
TEST(HandlerList, AddsRemovesAndRaisesMatchAPlainListModel) {
    std::vector<int> calls;
    std::vector<Owner_HandlerList> owners(12);
    for (int i = 0; i < 12; ++i) owners[i] = {i, &calls, {}};
    Event<> event;
    std::vector<int> model;
    std::mt19937 random(7);
    for (int step = 0; step < 4000; ++step) {
        int who = static_cast<int>(random() % owners.size());
        switch (random() % 5) {
            case 0:
            case 1:
                event.Add(Handler::Of(&owners[who], &Owner_HandlerList::On));
                model.push_back(who);
                break;
            case 2:
            case 3: {
                event.Remove(Handler::Of(&owners[who], &Owner_HandlerList::On));
                auto last = std::find(model.rbegin(), model.rend(), who);
                if (last != model.rend()) model.erase(std::next(last).base());
                break;
            }
            default:
                calls.clear();
                event.Raise();
                ASSERT_EQ(calls, model) << "step " << step;
        }
        ASSERT_EQ(event.Count(), model.size()) << "step " << step;
    }
}

TEST(HandlerList, ChangesDuringARaiseApplyFromTheNextOne) {
    std::vector<int> calls;
    Owner_HandlerList a{1, &calls, {}}, b{2, &calls, {}}, c{3, &calls, {}};
    Event<> event;
    event.Add(Handler::Of(&a, &Owner_HandlerList::On));
    event.Add(Handler::Of(&b, &Owner_HandlerList::On));
    std::vector<int> nested;
    bool changed = false;
    a.onCall = [&] {
        if (changed) return;
        changed = true;
        event.Remove(Handler::Of(&b, &Owner_HandlerList::On));  // b still hears this raise
        event.Add(Handler::Of(&c, &Owner_HandlerList::On));     // c waits for the next
        std::vector<int> outer;
        outer.swap(calls);
        event.Raise();  // a raise begun after the change sees it
        nested.swap(calls);
        calls.swap(outer);
    };
    event.Raise();
    EXPECT_EQ(nested, (std::vector<int>{1, 3}));
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    calls.clear();
    event.Raise();
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
    event.Clear();
    calls.clear();
    event.Raise();
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(event.Empty());
}

// Clearing a list long enough to be swept part-way: every registration goes, none is called again,
// and the list takes new ones (the sweep once ran inside the clearing loop, over entries it freed).
TEST(HandlerList, ClearingAManyEntryListRemovesEveryOneAndKeepsTheListUsable) {
    std::vector<int> calls;
    std::vector<Owner_HandlerList> owners(40);
    Event<> event;
    for (int i = 0; i < 40; ++i) {
        owners[i] = {i, &calls, {}};
        event.Add(Handler::Of(&owners[i], &Owner_HandlerList::On));
    }
    event.Clear();
    EXPECT_TRUE(event.Empty());
    event.Raise();
    EXPECT_TRUE(calls.empty());
    event.Add(Handler::Of(&owners[3], &Owner_HandlerList::On));
    event.Raise();
    EXPECT_EQ(calls, (std::vector<int>{3}));
    event.Remove(Handler::Of(&owners[5], &Owner_HandlerList::On));  // no longer there: nothing happens
    event.Raise();
    EXPECT_EQ(calls, (std::vector<int>{3, 3}));
}
