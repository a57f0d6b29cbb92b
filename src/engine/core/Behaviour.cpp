/*
 * Holds the component side of the enabled flag, routines and named methods, and passes the
 * scheduling on to Lifecycle and Routines. Whether a behaviour runs is kept in one cached flag,
 * which RefreshRunning derives from the enabled flag, destruction and the owner's activity.
 * Methods and routines registered by name go into a table made on first use, where CallMethod and
 * the string form of StartCoroutine find them.
 */
#include "engine/core/Behaviour.h"

#include <map>
#include <typeinfo>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"

namespace engine {

// Methods and routines are separate maps, so one name may stand in both.
struct Behaviour::Named {
    std::map<std::string, std::function<void(const std::any&)>> methods;
    std::map<std::string, std::function<Routine()>> routines;
};

// Defaulted here and not in the header because named_ is a unique_ptr to Named, which is complete
// only from this point on.
Behaviour::Behaviour() = default;

Behaviour::~Behaviour() {
    // Only at the program's end can a host go with routines still waiting: they forget it.
    for (auto& st : routines_)
        if (!st->done) st->host = nullptr;
}

// Must run after any of its inputs changes, otherwise isActiveAndEnabled gives an outdated answer.
// Without an owner the result is false.
void Behaviour::RefreshRunning() { running_ = enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy(); }

// Needs an owner, as does name(); neither checks for one.
Transform& Behaviour::transform() const { return owner_->transform(); }
const std::string& Behaviour::name() const { return owner_->name(); }

// typeid looks at the dynamic type, so a call from a base constructor gives the base class. The
// fallback's spelling depends on the compiler.
std::string Behaviour::ClassName() const {
    auto n = ComponentRegistry::NameOf(typeid(*this));
    return n.empty() ? typeid(*this).name() : n;
}

void Behaviour::setEnabled(bool on) {
    if (on == enabled_ || destroyed_) return;
    enabled_ = on;
    // Refreshed before Lifecycle hears of the change, so code run from there already reads the new
    // state.
    RefreshRunning();
    Lifecycle::EnableChanged(this, on);
}

bool Behaviour::isActiveAndEnabled() const { return running_; }

// Asks for an active object, not an enabled behaviour: a disabled one can still start routines. A
// refusal gives an empty handle.
RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    if (destroyed_ || !owner_ || !owner_->activeInHierarchy()) {
        Log::Error("StartCoroutine: " + (owner_ ? owner_->FullPath() : std::string("?")) + " is inactive");
        return {};
    }
    return Routines::Start(this, std::move(routine));
}

RoutineHandle Behaviour::StartCoroutine(const std::string& methodName) {
    if (!named_ || !named_->routines.count(methodName)) {
        Log::Error("StartCoroutine: no routine " + methodName + " on " + ClassName());
        return {};
    }
    if (destroyed_ || !owner_ || !owner_->activeInHierarchy()) return {};
    // The stored function makes a fresh Routine for each start. The name goes along so that
    // StopCoroutine can later stop it by name.
    return Routines::Start(this, named_->routines[methodName](), methodName);
}

void Behaviour::StopCoroutine(const RoutineHandle& handle) { Routines::Stop(handle); }
void Behaviour::StopCoroutine(const std::string& methodName) { Routines::StopByName(this, methodName); }
void Behaviour::StopAllCoroutines() { Routines::StopAll(this); }

// Wrapped to ignore its argument, so both kinds of method share one map. Registering a name again
// replaces the earlier function.
void Behaviour::RegisterMethod(const std::string& name, std::function<void()> fn) {
    RegisterMethod(name, [fn = std::move(fn)](const std::any&) { fn(); });
}
void Behaviour::RegisterMethod(const std::string& name, std::function<void(const std::any&)> fn) {
    if (!named_) named_ = std::make_unique<Named>();
    named_->methods[name] = std::move(fn);
}
void Behaviour::RegisterRoutine(const std::string& name, std::function<Routine()> fn) {
    if (!named_) named_ = std::make_unique<Named>();
    named_->routines[name] = std::move(fn);
}
bool Behaviour::HasMethod(const std::string& name) const { return named_ && named_->methods.count(name) > 0; }

bool Behaviour::CallMethod(const std::string& name, const std::any& arg) {
    if (!HasMethod(name)) {
        Log::Error("no method " + name + " on " + ClassName());
        return false;
    }
    auto fn = named_->methods[name];  // the method may re-register itself
    Lifecycle::Call(this, name.c_str(), [&] { fn(arg); });
    // True means the name was found, not that the method succeeded.
    return true;
}

// The period of -1 marks a call that does not repeat; InvokeRepeating passes a real period in its
// place.
void Behaviour::Invoke(const std::string& name, float delay) { Lifecycle::AddInvoke(this, name, delay, -1); }
void Behaviour::InvokeRepeating(const std::string& name, float delay, float period) {
    Lifecycle::AddInvoke(this, name, delay, period);
}
void Behaviour::CancelInvoke(const std::string& name) { Lifecycle::CancelInvoke(this, name); }
void Behaviour::CancelInvoke() { Lifecycle::CancelInvoke(this, ""); }
bool Behaviour::IsInvoking(const std::string& name) const { return Lifecycle::IsInvoking(this, name); }
bool Behaviour::IsInvoking() const { return Lifecycle::IsInvoking(this, ""); }

}  // namespace engine
