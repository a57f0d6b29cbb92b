#include "engine/core/Behaviour.h"

#include <map>
#include <mutex>
#include <new>
#include <typeinfo>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"

namespace engine {

struct Behaviour::Named {
    std::map<std::string, std::function<void(const std::any&)>> methods;
    std::map<std::string, std::function<Routine()>> routines;
};

namespace {

#if defined(__SANITIZE_ADDRESS__)
#define LONGSHOT_PLAIN_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LONGSHOT_PLAIN_HEAP 1
#endif
#endif

// Size classes of 16 bytes up to 1 KiB, each carved from 64 KiB slabs and recycled through a free
// list; slabs live for the run. Larger behaviours use the heap.
class BehaviourPool {
public:
    static constexpr std::size_t kStep = 16, kLargest = 1024, kSlab = 64 * 1024;

    void* Take(std::size_t size) {
        std::lock_guard<std::mutex> lock(mutex_);
        auto& cls = classes_[(size + kStep - 1) / kStep];
        if (cls.free) {
            Block* b = cls.free;
            cls.free = b->next;
            return b;
        }
        const std::size_t bytes = (size + kStep - 1) / kStep * kStep;
        if (cls.left < bytes) {
            cls.next = static_cast<char*>(::operator new(kSlab));
            cls.left = kSlab;
            slabs_.push_back(cls.next);
        }
        void* p = cls.next;
        cls.next += bytes;
        cls.left -= bytes;
        return p;
    }
    void Give(void* p, std::size_t size) {
        std::lock_guard<std::mutex> lock(mutex_);
        auto& cls = classes_[(size + kStep - 1) / kStep];
        auto* b = static_cast<Block*>(p);
        b->next = cls.free;
        cls.free = b;
    }

private:
    struct Block {
        Block* next;
    };
    struct SizeClass {
        Block* free = nullptr;
        char* next = nullptr;
        std::size_t left = 0;
    };
    std::mutex mutex_;
    SizeClass classes_[kLargest / kStep + 1];
    std::vector<char*> slabs_;  // kept reachable for the run
};

BehaviourPool& Pool() {
    static auto* pool = new BehaviourPool();  // never destroyed: behaviours may outlive static teardown
    return *pool;
}

}  // namespace

void* Behaviour::operator new(std::size_t size) {
#ifndef LONGSHOT_PLAIN_HEAP
    if (size <= BehaviourPool::kLargest) return Pool().Take(size);
#endif
    return ::operator new(size);
}

void Behaviour::operator delete(void* p, std::size_t size) {
#ifndef LONGSHOT_PLAIN_HEAP
    if (size <= BehaviourPool::kLargest) return Pool().Give(p, size);
#endif
    ::operator delete(p);
}

Behaviour::Behaviour() = default;

Behaviour::~Behaviour() {
    // Only at the program's end can a host go with routines still waiting: they forget it.
    for (auto& st : routines_)
        if (!st->done) st->host = nullptr;
}

void Behaviour::RefreshRunning() { running_ = enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy(); }

Transform& Behaviour::transform() const { return owner_->transform(); }
const std::string& Behaviour::name() const { return owner_->name(); }

std::string Behaviour::ClassName() const {
    auto n = ComponentRegistry::NameOf(typeid(*this));
    return n.empty() ? typeid(*this).name() : n;
}

void Behaviour::setEnabled(bool on) {
    if (on == enabled_ || destroyed_) return;
    enabled_ = on;
    RefreshRunning();
    Lifecycle::EnableChanged(this, on);
}

bool Behaviour::isActiveAndEnabled() const { return running_; }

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
    return Routines::Start(this, named_->routines[methodName](), methodName);
}

void Behaviour::StopCoroutine(const RoutineHandle& handle) { Routines::Stop(handle); }
void Behaviour::StopCoroutine(const std::string& methodName) { Routines::StopByName(this, methodName); }
void Behaviour::StopAllCoroutines() { Routines::StopAll(this); }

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
