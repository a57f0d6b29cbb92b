#include "engine/core/Behaviour.h"

#include <typeinfo>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"

namespace engine {

Behaviour::Behaviour() = default;
Behaviour::~Behaviour() = default;

Transform& Behaviour::transform() const { return owner_->transform(); }
const std::string& Behaviour::name() const { return owner_->name(); }

std::string Behaviour::ClassName() const {
    if (!registeredName_.empty()) return registeredName_;
    auto n = ComponentRegistry::NameOf(typeid(*this));
    return n.empty() ? typeid(*this).name() : n;
}

void Behaviour::setEnabled(bool on) {
    if (on == enabled_ || destroyed_) return;
    enabled_ = on;
    Lifecycle::EnableChanged(this, on);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy();
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    if (destroyed_ || !owner_ || !owner_->activeInHierarchy()) {
        Log::Error("StartCoroutine: " + (owner_ ? owner_->FullPath() : std::string("?")) + " is inactive");
        return {};
    }
    return Routines::Start(this, std::move(routine));
}

RoutineHandle Behaviour::StartCoroutine(const std::string& methodName) {
    auto it = routines_.find(methodName);
    if (it == routines_.end()) {
        Log::Error("StartCoroutine: no routine " + methodName + " on " + ClassName());
        return {};
    }
    if (destroyed_ || !owner_ || !owner_->activeInHierarchy()) return {};
    return Routines::Start(this, it->second(), methodName);
}

void Behaviour::StopCoroutine(const RoutineHandle& handle) { Routines::Stop(handle); }
void Behaviour::StopCoroutine(const std::string& methodName) { Routines::StopByName(this, methodName); }
void Behaviour::StopAllCoroutines() { Routines::StopAll(this); }

void Behaviour::RegisterMethod(const std::string& name, std::function<void()> fn) {
    methods_[name] = [fn = std::move(fn)](const std::any&) { fn(); };
}
void Behaviour::RegisterMethod(const std::string& name, std::function<void(const std::any&)> fn) {
    methods_[name] = std::move(fn);
}
void Behaviour::RegisterRoutine(const std::string& name, std::function<Routine()> fn) {
    routines_[name] = std::move(fn);
}
bool Behaviour::HasMethod(const std::string& name) const { return methods_.count(name) > 0; }

bool Behaviour::CallMethod(const std::string& name, const std::any& arg) {
    auto it = methods_.find(name);
    if (it == methods_.end()) {
        Log::Error("no method " + name + " on " + ClassName());
        return false;
    }
    auto fn = it->second;  // the method may re-register itself
    Lifecycle::Call(this, name.c_str(), [&] { fn(arg); });
    return true;
}

void Behaviour::Invoke(const std::string& name, float delay) { Lifecycle::AddInvoke(this, name, delay, -1); }
void Behaviour::InvokeRepeating(const std::string& name, float delay, float period) {
    Lifecycle::AddInvoke(this, name, delay, period);
}
void Behaviour::CancelInvoke(const std::string& name) { Lifecycle::CancelInvoke(this, name); }
void Behaviour::CancelInvoke() { Lifecycle::CancelInvoke(this, ""); }
bool Behaviour::IsInvoking(const std::string& name) const { return Lifecycle::IsInvoking(this, name); }
bool Behaviour::IsInvoking() const { return Lifecycle::IsInvoking(this, ""); }

}  // namespace engine
