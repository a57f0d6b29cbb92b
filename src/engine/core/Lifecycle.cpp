/*
 * Drives scene objects and their behaviours from registration to release, with one function-local
 * world holding every list and queue. Adopt, Activated and EnableChanged run Awake and OnEnable at
 * once but only queue Start, which StartPass delivers; the update passes then skip whatever has
 * not started. Destruction has two stages: DestroyNow runs the callbacks and moves ownership into
 * a graveyard, and DestroyPass later frees the memory. Until then raw pointers to destroyed things
 * stay readable, which the walks and lists here rely on. Flags such as awoken_ and enableCalled_
 * are set before their callback runs, so a callback that re-enters this code does not trigger
 * itself again.
 */
#include "engine/core/Lifecycle.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct DelayedDestroy {
    Object* target;
    // Shared with the target, so an entry can be dropped without touching a target that has
    // already gone.
    std::shared_ptr<bool> alive;
    double due;  // game time
};

// A call by method name. InvokePass repeats it only for a period above 0, so a period of 0 also
// runs once.
struct InvokeEntry {
    Behaviour* host;
    std::shared_ptr<bool> alive;
    std::string name;
    double due;     // game time
    double period;  // < 0: once
    // Frame of the last repeating call; a second InvokePass in the same frame leaves the entry
    // alone.
    int lastFrame = -1;
};

struct World_Lifecycle {
    std::vector<SceneObject*> roots;  // top-level, creation order (with buried ones until compacted)
    size_t rootsBuried = 0;           // destroyed top-level objects still in roots
    size_t rootsHoles = 0;            // entries of roots emptied by a move under a parent
    // Sole owner of each registered object, keyed by its raw pointer so that ToGraveyard can find
    // the owner from a plain child pointer.
    std::unordered_map<SceneObject*, std::unique_ptr<SceneObject>> owned;
    // Behaviours in creation order: all of them, and those whose class has each per-frame callback.
    // Destroyed ones stay listed (marked) until the end of the frame, when the lists are compacted.
    std::vector<Behaviour*> behaviours, updaters, lateUpdaters, fixedUpdaters;
    bool listsHoldDestroyed = false;
    std::vector<Behaviour*> startQueue;
    std::vector<Object*> destroyQueue;
    // Runs parallel to destroyQueue: entry i here is the flag of target i there, so both are
    // pushed, moved and cleared together.
    std::vector<std::shared_ptr<bool>> destroyQueueAlive;
    std::vector<DelayedDestroy> delayed;
    std::vector<SceneObject*> buriedIn;  // parents whose child lists hold destroyed children
    std::vector<std::unique_ptr<SceneObject>> graveyardObjects;  // freed at the end of the frame
    std::vector<std::unique_ptr<Behaviour>> graveyardBehaviours;
    std::vector<InvokeEntry> invokes;
    int liveBehaviours = 0;
};

World_Lifecycle& W() {
    static World_Lifecycle w;
    return w;
}

bool Usable(Behaviour* b) { return b && b->IsAlive(); }

// A copy of a component or child list for a walk whose callbacks may change it. All copies share
// one stack, each on top of the ones of the walks around it, so walks allocate nothing once the
// stack has grown.
template <class T>
class Snapshot {
public:
    // With an outer walk of 3 items at 0 to 2, a nested copy of 2 takes 3 and 4, and its
    // destructor cuts the stack back to 3. Snapshots of one type must therefore end in reverse
    // order of creation, as scoped locals do.
    template <class List, class Project>
    Snapshot(const List& list, Project project) : begin_(Stack().size()) {
        for (const auto& item : list) Stack().push_back(project(item));
        end_ = Stack().size();
    }
    ~Snapshot() { Stack().resize(begin_); }
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;

    size_t size() const { return end_ - begin_; }
    T operator[](size_t i) const { return Stack()[begin_ + i]; }  // by index: the stack may grow

private:
    static std::vector<T>& Stack() {
        static std::vector<T> stack;
        return stack;
    }
    size_t begin_, end_;
};

Behaviour* Raw_Lifecycle(const std::unique_ptr<Behaviour>& c) {
    return c.get();
}
SceneObject* Same(SceneObject* o) { return o; }

}  // namespace

// Ends one behaviour without freeing it. destroyed_ goes up first, so a destroy of the same
// behaviour from inside its own callbacks returns early in DestroyNow. CancelInvoke matches only
// entries whose flag is still true, so it comes before MarkDestroyed.
void Lifecycle::TearDown(Behaviour* b) {
    auto& w = W();
    b->destroyed_ = true;
    b->RefreshRunning();
    // Still enabled when the destroy comes from inside a deactivation that has not reached it yet.
    if (b->enableCalled_) {
        b->enableCalled_ = false;
        Call(b, "OnDisable", [b] { b->OnDisable(); });
    }
    // A behaviour whose object was never active has had no Awake, and gets no OnDestroy either.
    if (b->awoken_) Call(b, "OnDestroy", [b] { b->OnDestroy(); });
    Routines::StopAll(b);
    CancelInvoke(b, "");
    b->MarkDestroyed();
    w.listsHoldDestroyed = true;
    --w.liveBehaviours;
}

// Leaves the pointer in its sibling list, so the slot numbers of the others still hold. The parent
// is counted and noted before parent_ is cleared, since afterwards nothing leads back to that
// list.
void Lifecycle::Bury(SceneObject* obj) {
    auto& w = W();
    obj->buried_ = true;
    if (auto* parent = obj->transform_.parent_) {
        ++parent->transform_.buried_;
        w.buriedIn.push_back(parent);
    } else {
        ++w.rootsBuried;
    }
    obj->transform_.parent_ = nullptr;
}

// Must run before the graveyards are emptied: it reads destroyed_ through the listed pointers, and
// buriedIn may name parents that are themselves waiting to be freed.
void Lifecycle::CompactLists() {
    auto& w = W();
    if (w.listsHoldDestroyed) {
        for (auto* list : {&w.behaviours, &w.updaters, &w.lateUpdaters, &w.fixedUpdaters, &w.startQueue})
            std::erase_if(*list, [](const Behaviour* b) { return b->destroyed_; });
        w.listsHoldDestroyed = false;
    }
    for (auto* parent : w.buriedIn) parent->transform_.Kids();
    w.buriedIn.clear();
    Roots();
}

void Lifecycle::Report(Behaviour* b, const char* what, const std::exception* e) {
    if (!e) {
        Log::Exception(std::string(what) + " of " + b->ClassName());
        return;
    }
    std::string where = std::string(what) + " of " + b->ClassName();
    if (b->gameObject()) where += " on " + b->gameObject()->FullPath();
    Log::Exception(where, *e);
}

// Hands out the live list, not a copy. A call after a burial or a move shifts its entries, so a
// walk whose callbacks can do either needs its own copy.
std::vector<SceneObject*>& Lifecycle::Roots() {
    auto& w = W();
    if (w.rootsBuried > 0 || w.rootsHoles > 0) {
        CompactSiblings(w.roots);
        w.rootsBuried = 0;
        w.rootsHoles = 0;
    }
    return w.roots;
}

// Keeps the order and renumbers: [A, hole, buried B, C] becomes [A, C], and C's slot goes from 3
// to 1. Unlist depends on these numbers.
void Lifecycle::CompactSiblings(std::vector<SceneObject*>& list) {
    std::erase_if(list, [](const SceneObject* o) { return !o || o->buried_; });
    for (size_t i = 0; i < list.size(); ++i) list[i]->transform_.slot_ = i;
}

// Takes an object out of its siblings without a search, by its slot number. It picks the list from
// parent_, so it has to run while parent_ still names the old parent.
void Lifecycle::Unlist(SceneObject* obj) {
    auto& w = W();
    Transform& t = obj->transform_;
    SceneObject* parent = t.parent_;
    auto& list = parent ? parent->transform_.children_ : w.roots;
    size_t& holes = parent ? parent->transform_.holes_ : w.rootsHoles;
    if (t.slot_ >= list.size() || list[t.slot_] != obj) {
        std::erase(list, obj);  // not where it was numbered: never expected, kept sound all the same
        CompactSiblings(list);
        return;
    }
    list[t.slot_] = nullptr;
    // A list that is mostly holes is compacted now, so it never grows past twice its live entries.
    if (++holes > 8 && 2 * holes > list.size()) {
        // Seventeen entries with nine holes get here (18 > 17), twenty with nine do not (18 > 20).
        // Compacting drops buried entries as well, so both counters restart at zero.
        CompactSiblings(list);
        holes = 0;
        if (parent) parent->transform_.buried_ = 0;
        else w.rootsBuried = 0;
    }
}

// Appends to the list that parent_ selects, so the new parent must be set beforehand.
void Lifecycle::List(SceneObject* obj) {
    SceneObject* parent = obj->transform_.parent_;
    auto& list = parent ? parent->transform_.children_ : W().roots;
    obj->transform_.slot_ = list.size();
    list.push_back(obj);
}

int Lifecycle::BehaviourCount() { return W().liveBehaviours; }

// Takes ownership of `obj`, which must be allocated with new and registered once. An object that
// is not top-level enters no sibling list here.
void Lifecycle::Register(SceneObject* obj, bool topLevel) {
    W().owned.emplace(obj, std::unique_ptr<SceneObject>(obj));
    if (topLevel) List(obj);
}

// Brings a new behaviour into the lists and, on an active object, runs Awake and OnEnable before
// returning. passes_ must be final by now, as it is read only here to choose the per-frame lists.
void Lifecycle::Adopt(Behaviour* b) {
    auto& w = W();
    if (b->owner_->destroyed_) {
        // Added while its object is being torn down: it goes with the object, never called.
        b->destroyed_ = true;
        b->RefreshRunning();
        b->MarkDestroyed();
        return;
    }
    w.behaviours.push_back(b);
    if (b->passes_ & Behaviour::kUpdate) w.updaters.push_back(b);
    if (b->passes_ & Behaviour::kLateUpdate) w.lateUpdaters.push_back(b);
    if (b->passes_ & Behaviour::kFixedUpdate) w.fixedUpdaters.push_back(b);
    ++w.liveBehaviours;
    // On an inactive object the behaviour is listed but not woken; Activated does that later.
    if (!b->owner_->activeInHierarchy()) return;
    b->awoken_ = true;
    Call(b, "Awake", [b] { b->Awake(); });
    // Awake may have destroyed the behaviour or switched its object off, so both are tested again
    // before OnEnable.
    if (b->destroyed_ || !b->owner_->activeInHierarchy()) return;
    if (b->enabled_ && !b->enableCalled_) {
        b->enableCalled_ = true;
        Call(b, "OnEnable", [b] { b->OnEnable(); });
    }
    // Tested after OnEnable, which may have disabled the behaviour. startQueued_ prevents a second
    // entry if a callback has already queued it.
    if (b->enabled_ && !b->started_ && !b->startQueued_) {
        b->startQueued_ = true;
        w.startQueue.push_back(b);
    }
}

// Wakes a subtree, an object's own components before its children. The walk uses copies because
// callbacks may add or remove either; a component added meanwhile is not in the copy and gets its
// callbacks from Adopt.
void Lifecycle::Activated(SceneObject* obj) {
    auto& w = W();
    if (obj->destroyed_ || !obj->activeSelf_) return;
    Snapshot<Behaviour*> comps(obj->components_, Raw_Lifecycle);
    for (size_t i = 0; i < comps.size(); ++i) {
        Behaviour* b = comps[i];
        if (b->destroyed_ || !obj->activeInHierarchy()) continue;
        if (!b->awoken_) {
            b->awoken_ = true;
            Call(b, "Awake", [b] { b->Awake(); });
        }
        if (b->destroyed_ || !obj->activeInHierarchy()) continue;
        if (b->enabled_ && !b->enableCalled_) {
            b->enableCalled_ = true;
            Call(b, "OnEnable", [b] { b->OnEnable(); });
        }
        if (b->enabled_ && !b->started_ && !b->startQueued_) {
            b->startQueued_ = true;
            w.startQueue.push_back(b);
        }
    }
    Snapshot<SceneObject*> children(obj->transform_.Kids(), Same);
    for (size_t i = 0; i < children.size(); ++i)
        if (children[i]->activeSelf_ && obj->activeInHierarchy()) Activated(children[i]);
}

// Goes by enableCalled_, so each OnDisable answers an earlier OnEnable. awoken_ and started_ stay
// set, so a later activation repeats OnEnable but neither Awake nor Start.
void Lifecycle::Deactivated(SceneObject* obj) {
    Snapshot<Behaviour*> comps(obj->components_, Raw_Lifecycle);
    for (size_t i = 0; i < comps.size(); ++i) {
        Behaviour* b = comps[i];
        if (b->enableCalled_) {
            b->enableCalled_ = false;
            Call(b, "OnDisable", [b] { b->OnDisable(); });
        }
        // Routines end with their object's deactivation; disabling only the behaviour keeps them.
        Routines::StopAll(b);
    }
    Snapshot<SceneObject*> children(obj->transform_.Kids(), Same);
    for (size_t i = 0; i < children.size(); ++i)
        if (children[i]->activeSelf_) Deactivated(children[i]);
}

// Does nothing while the object is inactive; Activated reads enabled_ when the object comes back.
void Lifecycle::EnableChanged(Behaviour* b, bool on) {
    auto& w = W();
    if (!b->owner_ || !b->owner_->activeInHierarchy()) return;
    if (on) {
        if (!b->awoken_) {
            b->awoken_ = true;
            Call(b, "Awake", [b] { b->Awake(); });
        }
        if (!b->enableCalled_) {
            b->enableCalled_ = true;
            Call(b, "OnEnable", [b] { b->OnEnable(); });
        }
        if (!b->started_ && !b->startQueued_) {
            b->startQueued_ = true;
            w.startQueue.push_back(b);
        }
    } else if (b->enableCalled_) {
        b->enableCalled_ = false;
        Call(b, "OnDisable", [b] { b->OnDisable(); });
    }
}

void Lifecycle::DestroyNow(Object* target) {
    auto& w = W();
    if (!target || !target->IsAlive()) return;
    if (auto* b = dynamic_cast<Behaviour*>(target)) {
        if (b->destroyed_) return;
        TearDown(b);
        // Looked up only after TearDown, because its callbacks may have changed the component
        // list. The behaviour moves to the graveyard instead of being deleted, since one of its
        // own methods may be on the call stack.
        auto& comps = b->owner_->components_;
        for (auto it = comps.begin(); it != comps.end(); ++it) {
            if (it->get() == b) {
                w.graveyardBehaviours.push_back(std::move(*it));
                comps.erase(it);
                break;
            }
        }
        return;
    }
    auto* obj = dynamic_cast<SceneObject*>(target);
    if (!obj || obj->destroyed_) return;
    // Runs first so that active behaviours across the whole tree get OnDisable before the first
    // OnDestroy.
    if (obj->activeInHierarchy()) Deactivated(obj);
    // OnDestroy for the whole tree, then off the parent's or the top level's list (marked now,
    // compacted at the next look) and into the graveyard.
    DestroyTree(obj);
    Bury(obj);
    ToGraveyard(obj);
}

void Lifecycle::DestroyTree(SceneObject* o) {
    // Set before any callback, so that Adopt turns away components added to this object during its
    // teardown.
    o->destroyed_ = true;
    o->RefreshActive();  // the whole tree reads inactive from here on
    Snapshot<Behaviour*> comps(o->components_, Raw_Lifecycle);
    for (size_t i = 0; i < comps.size(); ++i) {
        Behaviour* b = comps[i];
        if (!b->destroyed_) TearDown(b);
    }
    Snapshot<SceneObject*> children(o->transform_.Kids(), Same);
    for (size_t i = 0; i < children.size(); ++i)
        if (!children[i]->destroyed_) DestroyTree(children[i]);
    o->MarkDestroyed();
}

// Moves only the ownership, children first; the objects stay at their addresses until DestroyPass
// clears the graveyard.
void Lifecycle::ToGraveyard(SceneObject* o) {
    auto& w = W();
    for (auto* ch : o->transform_.Kids()) ToGraveyard(ch);
    auto it = w.owned.find(o);
    if (it != w.owned.end()) {
        w.graveyardObjects.push_back(std::move(it->second));
        w.owned.erase(it);
    }
}

// Needs a non-null target. A delay of 2.5 at game time 10 falls due at 12.5; zero or less joins
// the queue for the next DestroyPass.
void Lifecycle::QueueDestroy(Object* target, float delay) {
    auto& w = W();
    if (delay > 0) {
        w.delayed.push_back({target, target->AliveFlag(), Time::timeAsDouble() + delay});
        return;
    }
    w.destroyQueue.push_back(target);
    w.destroyQueueAlive.push_back(target->AliveFlag());
}

// --- passes ---

void Lifecycle::StartPass() {
    auto& w = W();
    // A Start may create or enable further behaviours; the loop goes on until they have been
    // handled in this same pass.
    while (!w.startQueue.empty()) {
        auto queue = std::move(w.startQueue);
        w.startQueue.clear();
        for (auto* b : queue) {
            if (!Usable(b)) continue;
            // Cleared even when Start is then skipped, so that a behaviour disabled while waiting
            // can be queued again when it is enabled.
            b->startQueued_ = false;
            if (b->started_ || !b->isActiveAndEnabled()) continue;
            b->started_ = true;
            Call(b, "Start", [b] { b->Start(); });
        }
    }
}

// Runs `fn` on the listed behaviours that are active and enabled (and started, when asked);
// behaviours added meanwhile wait for the next pass.
template <class F>
void Lifecycle::ForEachRunning(const std::vector<Behaviour*>& list, bool startedOnly, F&& fn) {
    // The count is fixed and access is by index because callbacks may append and reallocate the
    // list. Destroyed entries are not erased before CompactLists, so the indexes hold, and
    // running_ is read at each turn.
    size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = list[i];
        if (b->running_ && (b->started_ || !startedOnly)) fn(b);
    }
}

void Lifecycle::FixedPass() {
    ForEachRunning(W().fixedUpdaters, true, [](Behaviour* b) { Call(b, "FixedUpdate", [b] { b->FixedUpdate(); }); });
}

void Lifecycle::UpdatePass() {
    ForEachRunning(W().updaters, true, [](Behaviour* b) { Call(b, "Update", [b] { b->Update(); }); });
}

void Lifecycle::LateUpdatePass() {
    ForEachRunning(W().lateUpdaters, true, [](Behaviour* b) { Call(b, "LateUpdate", [b] { b->LateUpdate(); }); });
}

// Also reaches behaviours still waiting for their Start, unlike the update passes.
void Lifecycle::Broadcast(const std::function<void(Behaviour*)>& fn) {
    ForEachRunning(W().behaviours, false, fn);
}

void Lifecycle::InvokePass() {
    auto& w = W();
    double now = Time::timeAsDouble();
    int frame = Time::frameCount();
    size_t count = w.invokes.size();
    for (size_t i = 0; i < count && i < w.invokes.size(); ++i) {
        auto& entry = w.invokes[i];
        // The small tolerance lets a call through when rounding leaves its due time a hair after
        // now.
        if (!*entry.alive || entry.due > now + 1e-9 || entry.lastFrame == frame) continue;
        Behaviour* host = entry.host;
        std::string name = entry.name;
        if (entry.period > 0) {
            // Steps from the due time, not from now, to keep the rhythm: due 1.0 with period 0.5,
            // run at 1.2, is next due at 1.5 rather than 1.7.
            entry.due += entry.period;
            entry.lastFrame = frame;
        } else {
            // Replaces the pointer instead of writing through it: the old flag is the host's own,
            // and setting that to false would mark the host itself as dead.
            entry.alive = std::make_shared<bool>(false);  // spent
            --host->invokes_;
        }
        host->CallMethod(name);  // may add delayed calls: `entry` is not used after this
    }
    if (!w.invokes.empty()) std::erase_if(w.invokes, [](const InvokeEntry& e) { return !*e.alive; });
}

void Lifecycle::DestroyPass() {
    auto& w = W();
    double now = Time::timeAsDouble();
    if (!w.delayed.empty()) {
        std::vector<DelayedDestroy> waiting;
        for (auto& d : w.delayed) {
            if (!*d.alive) continue;
            if (d.due <= now + 1e-9) {
                w.destroyQueue.push_back(d.target);
                w.destroyQueueAlive.push_back(d.alive);
            } else {
                waiting.push_back(std::move(d));
            }
        }
        w.delayed = std::move(waiting);
    }
    // OnDestroy callbacks may queue more destroys, which are carried out in this pass too. Each
    // flag is read at its turn, as an earlier destroy may have taken a later target with it.
    while (!w.destroyQueue.empty()) {
        auto queue = std::move(w.destroyQueue);
        auto alive = std::move(w.destroyQueueAlive);
        w.destroyQueue.clear();
        w.destroyQueueAlive.clear();
        for (size_t i = 0; i < queue.size(); ++i)
            if (*alive[i]) DestroyNow(queue[i]);
    }
    CompactLists();
    w.graveyardBehaviours.clear();
    w.graveyardObjects.clear();
}

// --- delayed calls ---

void Lifecycle::AddInvoke(Behaviour* host, const std::string& name, double delay, double period) {
    if (!host->HasMethod(name)) {
        Log::Error("Invoke: no method " + name + " on " + host->ClassName());
        return;
    }
    W().invokes.push_back({host, host->AliveFlag(), name, Time::timeAsDouble() + std::max(0.0, delay), period});
    ++host->invokes_;
}

// An empty name cancels every call of the host. Entries are only marked and left for InvokePass to
// erase, because a method called from its loop may cancel and must not shift the list.
void Lifecycle::CancelInvoke(Behaviour* host, const std::string& name) {
    if (host->invokes_ == 0) return;
    for (auto& e : W().invokes) {
        if (e.host == host && *e.alive && (name.empty() || e.name == name)) {
            e.alive = std::make_shared<bool>(false);
            --host->invokes_;
        }
    }
}

bool Lifecycle::IsInvoking(const Behaviour* host, const std::string& name) {
    // invokes_ counts the host's pending calls, so the common case of none avoids searching the
    // shared list.
    if (host->invokes_ == 0) return false;
    for (auto& e : W().invokes)
        if (e.host == host && *e.alive && (name.empty() || e.name == name)) return true;
    return false;
}

}  // namespace engine
