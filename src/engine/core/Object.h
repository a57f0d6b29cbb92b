#pragma once
// Base of everything the engine can destroy (scene objects, behaviours) and the weak handle to it.
#include <cstddef>
#include <memory>
#include <string>

namespace engine {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Engine objects come from the slab pool (SlabPool.h), so those made one after another lie side
    // by side for the frame's passes.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size);

    // Stable for the run, unique among all engine objects.
    int GetInstanceID() const { return id_; }
    // False once the object was destroyed; shared with every Ref and weak handler.
    bool IsAlive() const { return *alive_; }
    const std::shared_ptr<bool>& AliveFlag() const { return alive_; }

protected:
    // Called by the engine when the object is torn down; Refs test false from here on.
    void MarkDestroyed() { *alive_ = false; }

private:
    std::shared_ptr<bool> alive_;
    int id_;
};

// Weak handle: tests false once its object is destroyed (the engine's "destroyed object equals null").
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p), alive_(p ? p->AliveFlag() : nullptr) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.get()), alive_(other.get() ? other.get()->AliveFlag() : nullptr) {}

    T* get() const { return (ptr_ && alive_ && *alive_) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() {
        ptr_ = nullptr;
        alive_.reset();
    }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<bool> alive_;
};

}  // namespace engine
