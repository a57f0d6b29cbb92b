#pragma once
// Base of every component: the engine's callbacks, routines, delayed calls and named methods.
#include <any>
#include <functional>
#include <map>
#include <string>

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

private:
    friend class SceneObject;
    friend class Lifecycle;

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyed_ = false;
    std::string registeredName_;
    std::map<std::string, std::function<void(const std::any&)>> methods_;
    std::map<std::string, std::function<Routine()>> routines_;
};

}  // namespace engine

#include "engine/core/SceneObject.h"

template <class T>
T* engine::Behaviour::GetComponent() const {
    return owner_ ? owner_->GetComponent<T>() : nullptr;
}
