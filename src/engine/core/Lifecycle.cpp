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
    std::shared_ptr<bool> alive;
    double due;  // game time
};

struct InvokeEntry {
    Behaviour* host;
    std::shared_ptr<bool> alive;
    std::string name;
    double due;     // game time
    double period;  // < 0: once
    int lastFrame = -1;
};

struct World {
    std::vector<SceneObject*> roots;                                    // top-level, creation order
    std::unordered_map<SceneObject*, std::unique_ptr<SceneObject>> owned;
    std::vector<Behaviour*> behaviours;                                 // creation order; null once gone
    std::vector<Behaviour*> startQueue;
    std::vector<Object*> destroyQueue;
    std::vector<std::shared_ptr<bool>> destroyQueueAlive;
    std::vector<DelayedDestroy> delayed;
    std::vector<std::unique_ptr<SceneObject>> graveyardObjects;        // freed at the end of the frame
    std::vector<std::unique_ptr<Behaviour>> graveyardBehaviours;
    std::vector<InvokeEntry> invokes;
    int liveBehaviours = 0;
};

World& W() {
    static World w;
    return w;
}

bool Usable(Behaviour* b) { return b && b->IsAlive(); }

}  // namespace

void Lifecycle::Call(Behaviour* b, const char* what, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        std::string where = std::string(what) + " of " + b->ClassName();
        if (b->gameObject()) where += " on " + b->gameObject()->FullPath();
        Log::Exception(where, e);
    } catch (...) {
        Log::Exception(std::string(what) + " of " + b->ClassName());
    }
}

std::vector<SceneObject*>& Lifecycle::Roots() { return W().roots; }
int Lifecycle::BehaviourCount() { return W().liveBehaviours; }

void Lifecycle::Register(SceneObject* obj, bool topLevel) {
    W().owned.emplace(obj, std::unique_ptr<SceneObject>(obj));
    if (topLevel) W().roots.push_back(obj);
}

void Lifecycle::Adopt(Behaviour* b) {
    auto& w = W();
    if (b->owner_->destroyed_) {
        // Added while its object is being torn down: it goes with the object, never called.
        b->destroyed_ = true;
        b->MarkDestroyed();
        return;
    }
    w.behaviours.push_back(b);
    ++w.liveBehaviours;
    if (!b->owner_->activeInHierarchy()) return;
    b->awoken_ = true;
    Call(b, "Awake", [b] { b->Awake(); });
    if (b->destroyed_ || !b->owner_->activeInHierarchy()) return;
    if (b->enabled_ && !b->enableCalled_) {
        b->enableCalled_ = true;
        Call(b, "OnEnable", [b] { b->OnEnable(); });
    }
    if (b->enabled_ && !b->started_ && !b->startQueued_) {
        b->startQueued_ = true;
        w.startQueue.push_back(b);
    }
}

void Lifecycle::Activated(SceneObject* obj) {
    auto& w = W();
    if (obj->destroyed_ || !obj->activeSelf_) return;
    std::vector<Behaviour*> comps;
    for (auto& c : obj->components_) comps.push_back(c.get());
    for (auto* b : comps) {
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
    auto children = obj->transform_.children_;
    for (auto* ch : children)
        if (ch->activeSelf_ && obj->activeInHierarchy()) Activated(ch);
}

void Lifecycle::Deactivated(SceneObject* obj) {
    std::vector<Behaviour*> comps;
    for (auto& c : obj->components_) comps.push_back(c.get());
    for (auto* b : comps) {
        if (b->enableCalled_) {
            b->enableCalled_ = false;
            Call(b, "OnDisable", [b] { b->OnDisable(); });
        }
        // Routines end with their object's deactivation; disabling only the behaviour keeps them.
        Routines::StopAll(b);
    }
    auto children = obj->transform_.children_;
    for (auto* ch : children)
        if (ch->activeSelf_) Deactivated(ch);
}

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
        b->destroyed_ = true;
        if (b->enableCalled_) {
            b->enableCalled_ = false;
            Call(b, "OnDisable", [b] { b->OnDisable(); });
        }
        if (b->awoken_) Call(b, "OnDestroy", [b] { b->OnDestroy(); });
        Routines::StopAll(b);
        CancelInvoke(b, "");
        b->MarkDestroyed();
        auto& comps = b->owner_->components_;
        for (auto it = comps.begin(); it != comps.end(); ++it) {
            if (it->get() == b) {
                w.graveyardBehaviours.push_back(std::move(*it));
                comps.erase(it);
                break;
            }
        }
        std::replace(w.behaviours.begin(), w.behaviours.end(), b, static_cast<Behaviour*>(nullptr));
        std::erase(w.startQueue, b);  // its memory goes at the end of the frame, before the next start pass
        --w.liveBehaviours;
        return;
    }
    auto* obj = dynamic_cast<SceneObject*>(target);
    if (!obj || obj->destroyed_) return;
    if (obj->activeInHierarchy()) Deactivated(obj);
    // OnDestroy for the whole tree, then release it.
    std::function<void(SceneObject*)> destroyTree = [&](SceneObject* o) {
        o->destroyed_ = true;
        std::vector<Behaviour*> comps;
        for (auto& c : o->components_) comps.push_back(c.get());
        for (auto* b : comps) {
            if (b->destroyed_) continue;
            b->destroyed_ = true;
            // Still enabled when the destroy comes from inside a deactivation that has not reached it yet.
            if (b->enableCalled_) {
                b->enableCalled_ = false;
                Call(b, "OnDisable", [b] { b->OnDisable(); });
            }
            if (b->awoken_) Call(b, "OnDestroy", [b] { b->OnDestroy(); });
            Routines::StopAll(b);
            CancelInvoke(b, "");
            b->MarkDestroyed();
            std::replace(w.behaviours.begin(), w.behaviours.end(), b, static_cast<Behaviour*>(nullptr));
            std::erase(w.startQueue, b);
            --w.liveBehaviours;
        }
        auto children = o->transform_.children_;
        for (auto* ch : children)
            if (!ch->destroyed_) destroyTree(ch);
        o->MarkDestroyed();
    };
    destroyTree(obj);
    // Detach from the parent or the top level and move the memory to the graveyard.
    auto& list = obj->transform_.parent_ ? obj->transform_.parent_->transform_.children_ : w.roots;
    std::erase(list, obj);
    obj->transform_.parent_ = nullptr;
    std::function<void(SceneObject*)> bury = [&](SceneObject* o) {
        for (auto* ch : o->transform_.children_) bury(ch);
        auto it = w.owned.find(o);
        if (it != w.owned.end()) {
            w.graveyardObjects.push_back(std::move(it->second));
            w.owned.erase(it);
        }
    };
    bury(obj);
}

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
    while (!w.startQueue.empty()) {
        auto queue = std::move(w.startQueue);
        w.startQueue.clear();
        for (auto* b : queue) {
            if (!Usable(b)) continue;
            b->startQueued_ = false;
            if (b->started_ || !b->isActiveAndEnabled()) continue;
            b->started_ = true;
            Call(b, "Start", [b] { b->Start(); });
        }
    }
}

namespace {
template <class F>
void ForEachRunning(const char* what, F&& fn) {
    auto& w = W();
    size_t count = w.behaviours.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = w.behaviours[i];
        if (!b || !b->IsAlive()) continue;
        if (!b->isActiveAndEnabled()) continue;
        fn(b, what);
    }
}
}  // namespace

void Lifecycle::FixedPass() {
    ForEachRunning("FixedUpdate", [](Behaviour* b, const char* what) {
        if (b->started_) Call(b, what, [b] { b->FixedUpdate(); });
    });
}

void Lifecycle::UpdatePass() {
    ForEachRunning("Update", [](Behaviour* b, const char* what) {
        if (b->started_) Call(b, what, [b] { b->Update(); });
    });
}

void Lifecycle::LateUpdatePass() {
    ForEachRunning("LateUpdate", [](Behaviour* b, const char* what) {
        if (b->started_) Call(b, what, [b] { b->LateUpdate(); });
    });
}

void Lifecycle::Broadcast(const std::function<void(Behaviour*)>& fn) {
    ForEachRunning("callback", [&](Behaviour* b, const char*) { fn(b); });
}

void Lifecycle::InvokePass() {
    auto& w = W();
    double now = Time::timeAsDouble();
    int frame = Time::frameCount();
    size_t count = w.invokes.size();
    for (size_t i = 0; i < count && i < w.invokes.size(); ++i) {
        InvokeEntry e = w.invokes[i];
        if (!*e.alive || e.due > now + 1e-9 || e.lastFrame == frame) continue;
        if (e.period > 0) {
            w.invokes[i].due += e.period;
            w.invokes[i].lastFrame = frame;
        } else {
            w.invokes[i].alive = std::make_shared<bool>(false);  // spent
        }
        e.host->CallMethod(e.name);
    }
    std::erase_if(w.invokes, [](const InvokeEntry& e) { return !*e.alive; });
}

void Lifecycle::DestroyPass() {
    auto& w = W();
    double now = Time::timeAsDouble();
    for (auto it = w.delayed.begin(); it != w.delayed.end();) {
        if (!*it->alive) {
            it = w.delayed.erase(it);
        } else if (it->due <= now + 1e-9) {
            w.destroyQueue.push_back(it->target);
            w.destroyQueueAlive.push_back(it->alive);
            it = w.delayed.erase(it);
        } else {
            ++it;
        }
    }
    while (!w.destroyQueue.empty()) {
        auto queue = std::move(w.destroyQueue);
        auto alive = std::move(w.destroyQueueAlive);
        w.destroyQueue.clear();
        w.destroyQueueAlive.clear();
        for (size_t i = 0; i < queue.size(); ++i)
            if (*alive[i]) DestroyNow(queue[i]);
    }
    std::erase(w.behaviours, static_cast<Behaviour*>(nullptr));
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
}

void Lifecycle::CancelInvoke(Behaviour* host, const std::string& name) {
    for (auto& e : W().invokes)
        if (e.host == host && (name.empty() || e.name == name)) e.alive = std::make_shared<bool>(false);
}

bool Lifecycle::IsInvoking(const Behaviour* host, const std::string& name) {
    for (auto& e : W().invokes)
        if (e.host == host && *e.alive && (name.empty() || e.name == name)) return true;
    return false;
}

}  // namespace engine
