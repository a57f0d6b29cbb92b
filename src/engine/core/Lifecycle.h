#pragma once
// Internal bookkeeping of the frame loop: behaviours in creation order, pending starts,
// deferred destroys and delayed calls. Game code never includes this.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Behaviour;
class SceneObject;
class Object;

class Lifecycle {
public:
    static void Register(SceneObject* obj, bool topLevel);
    static void Adopt(Behaviour* b);                 // a component was attached
    static void Activated(SceneObject* obj);          // active-in-hierarchy went false -> true
    static void Deactivated(SceneObject* obj);        // true -> false
    static void EnableChanged(Behaviour* b, bool on);
    static void QueueDestroy(Object* target, float delay);
    static void DestroyNow(Object* target);

    // --- frame passes ---
    static void StartPass();
    static void FixedPass();
    static void UpdatePass();
    static void InvokePass();
    static void LateUpdatePass();
    static void DestroyPass();
    static void Broadcast(const std::function<void(Behaviour*)>& fn);  // active, enabled behaviours

    // --- delayed calls ---
    static void AddInvoke(Behaviour* host, const std::string& name, double delay, double period);
    static void CancelInvoke(Behaviour* host, const std::string& name);  // empty name = all
    static bool IsInvoking(const Behaviour* host, const std::string& name);

    static void Call(Behaviour* b, const char* what, const std::function<void()>& fn);
    static std::vector<SceneObject*>& Roots();
    static int BehaviourCount();
};

}  // namespace engine
