#pragma once
// Internal bookkeeping of the frame loop: behaviours in creation order, pending starts,
// deferred destroys and delayed calls. Game code never includes this.
#include <exception>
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

    // Runs a callback of `b`; a throw is caught and logged with where it came from.
    template <class F>
    static void Call(Behaviour* b, const char* what, F&& fn) {
        try {
            fn();
        } catch (const std::exception& e) {
            Report(b, what, &e);
        } catch (...) {
            Report(b, what, nullptr);
        }
    }
    // The top-level objects in creation order.
    static std::vector<SceneObject*>& Roots();
    // An object's entry in its parent's list (or the top level's): taken in constant time, so moving
    // an object out of a long list costs no scan; the emptied entries go at the next look.
    static void Unlist(SceneObject* obj);
    static void List(SceneObject* obj);
    // Drops the emptied and buried entries of a list and renumbers the rest.
    static void CompactSiblings(std::vector<SceneObject*>& list);
    static int BehaviourCount();

private:
    static void Report(Behaviour* b, const char* what, const std::exception* e);
    // OnDisable and OnDestroy of a behaviour being destroyed; its routines and delayed calls end, and it
    // leaves the passes (its list entries go at the end of the frame).
    static void TearDown(Behaviour* b);
    // OnDisable and OnDestroy through a tree being destroyed, parents first.
    static void DestroyTree(SceneObject* o);
    // A destroyed object leaves its parent's (or the top level's) list: marked now, dropped at the next look.
    static void Bury(SceneObject* obj);
    // A destroyed tree's memory goes at the end of the frame.
    static void ToGraveyard(SceneObject* o);
    // Drops what points at destroyed behaviours and objects, before their memory goes.
    static void CompactLists();
    template <class F>
    static void ForEachRunning(const std::vector<Behaviour*>& list, bool startedOnly, F&& fn);
};

}  // namespace engine
