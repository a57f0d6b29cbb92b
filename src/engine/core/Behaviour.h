#pragma once
// Base of every component: the engine's callbacks, routines, delayed calls and named methods.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class SceneObject;
class Transform;
class Fields;
class Collider;
struct Collision;

class Behaviour : public Object {
public:
    Behaviour();
    ~Behaviour() override;

    // --- callbacks (the engine calls them; a throw is caught and logged) ---
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    // Contacts, on the fixed step, sent to the behaviours of both colliders' objects.
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerStay(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    // Serialized fields: read from a template, written when a live object is copied.
    virtual void Serialize(Fields& /*fields*/) {}

    // --- identity ---
    SceneObject* gameObject() const { return owner_; }
    Transform& transform() const;
    const std::string& name() const;
    // The registered class name (templates), or the C++ type name.
    std::string ClassName() const;

    // --- enabled flag ---
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;

    // --- routines ---
    RoutineHandle StartCoroutine(Routine routine);
    RoutineHandle StartCoroutine(const std::string& methodName);
    void StopCoroutine(const RoutineHandle& handle);
    void StopCoroutine(const std::string& methodName);
    void StopAllCoroutines();

    // --- named methods, delayed calls ---
    void RegisterMethod(const std::string& name, std::function<void()> fn);
    void RegisterMethod(const std::string& name, std::function<void(const std::any&)> fn);
    void RegisterRoutine(const std::string& name, std::function<Routine()> fn);
    bool HasMethod(const std::string& name) const;
    // Runs a registered method; an unregistered name is a logged error and gives false.
    bool CallMethod(const std::string& name, const std::any& arg = {});
    void Invoke(const std::string& name, float delay);
    void InvokeRepeating(const std::string& name, float delay, float period);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;
    bool IsInvoking() const;

    // --- component lookups through the owner ---
    template <class T>
    T* GetComponent() const;

    // --- per-frame passes a class takes part in (the frame visits only those it overrides) ---
    enum Passes : unsigned char { kUpdate = 1, kLateUpdate = 2, kFixedUpdate = 4, kAllPasses = 7 };
    template <class T>
    static constexpr unsigned char PassesOf();

private:
    friend class SceneObject;
    friend class Lifecycle;
    friend class Routines;
    friend class ComponentRegistry;

    // isActiveAndEnabled, kept up to date as the flag, the owner's activity and destruction change.
    void RefreshRunning();

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool running_ = false;       // active and enabled
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyed_ = false;
    unsigned char passes_ = kAllPasses;
    int invokes_ = 0;            // delayed calls pending on this behaviour
    // Named methods and routines, made on the first registration: most behaviours have none, and a
    // small behaviour keeps the frame's passes over many of them in few cache lines.
    struct Named;
    std::unique_ptr<Named> named_;
    std::vector<std::shared_ptr<detail::RoutineState>> routines_;  // started on it, in start order
};

// A pass is left out only when T plainly inherits Behaviour's empty callback; a callback the engine
// cannot name from here (private, overloaded) counts as overridden.
template <class T>
constexpr unsigned char Behaviour::PassesOf() {
    using Inherited = void (Behaviour::*)();
    unsigned char passes = kAllPasses;
    if constexpr (requires { &T::Update; }) {
        if constexpr (std::is_same_v<decltype(&T::Update), Inherited>) passes &= ~kUpdate;
    }
    if constexpr (requires { &T::LateUpdate; }) {
        if constexpr (std::is_same_v<decltype(&T::LateUpdate), Inherited>) passes &= ~kLateUpdate;
    }
    if constexpr (requires { &T::FixedUpdate; }) {
        if constexpr (std::is_same_v<decltype(&T::FixedUpdate), Inherited>) passes &= ~kFixedUpdate;
    }
    return passes;
}

}  // namespace engine

#include "engine/core/SceneObject.h"

template <class T>
T* engine::Behaviour::GetComponent() const {
    return owner_ ? owner_->GetComponent<T>() : nullptr;
}
