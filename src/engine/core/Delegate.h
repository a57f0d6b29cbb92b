#pragma once
// Callables with an identity (owner + member, or a token), so a freshly built handler
// removes the matching registration; and the engine's multicast event on top of them.
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "engine/core/HandlerList.h"
#include "engine/core/Object.h"

namespace engine {

// What a registration is known by: the member (its type and bytes) or a token, and the owner.
struct HandlerKey {
    const std::type_info* type = nullptr;   // of the member pointer; null for a token
    alignas(8) unsigned char bytes[16] = {};  // the member pointer's bytes
    unsigned long token = 0;
    bool operator==(const HandlerKey& o) const {
        if (token != o.token || (type == nullptr) != (o.type == nullptr)) return false;
        if (!type) return true;
        unsigned long a[2], b[2];
        std::memcpy(a, bytes, sizeof a);
        std::memcpy(b, o.bytes, sizeof b);
        return a[0] == b[0] && a[1] == b[1] && *type == *o.type;
    }
};

template <class Sig>
class Delegate;

template <class R, class... A>
class Delegate<R(A...)> {
public:
    using Function = std::function<R(A...)>;
    // Calls a member of `owner` from its pointer's bytes: a member handler needs no allocation.
    using Thunk = R (*)(const void* owner, const unsigned char* member, A... args);

    Delegate() = default;
    // A plain callable gets a fresh identity: only copies of this delegate match it.
    Delegate(Function fn) : fn_(std::move(fn)) {
        key_.token = NextToken();
        hash_ = Hash();
    }
    Delegate(Function fn, const void* owner, const HandlerKey& key, std::shared_ptr<bool> alive)
        : fn_(std::move(fn)), owner_(owner), key_(key), alive_(std::move(alive)) {
        hash_ = Hash();
    }
    Delegate(Thunk thunk, const void* owner, const HandlerKey& key, std::shared_ptr<bool> alive)
        : thunk_(thunk), owner_(owner), key_(key), alive_(std::move(alive)) {
        hash_ = Hash();
    }

    R operator()(A... args) const {
        if (thunk_) return thunk_(owner_, key_.bytes, std::forward<A>(args)...);
        return fn_(std::forward<A>(args)...);
    }
    explicit operator bool() const { return thunk_ || static_cast<bool>(fn_); }
    // False when the owner is an engine object that was destroyed.
    bool OwnerAlive() const { return !alive_ || *alive_; }
    const void* Owner() const { return owner_; }
    // Equal delegates have equal hashes.
    size_t IdentityHash() const { return hash_; }
    bool operator==(const Delegate& o) const { return owner_ == o.owner_ && key_ == o.key_; }

private:
    static unsigned long NextToken() {
        static unsigned long next = 0;
        return ++next;
    }
    size_t Hash() const {
        size_t h = std::hash<const void*>()(owner_) * 0x9E3779B97F4A7C15ull ^ key_.token;
        if (key_.type) {
            h ^= key_.type->hash_code() + (h << 6) + (h >> 2);
            size_t word[2];
            std::memcpy(word, key_.bytes, sizeof word);
            h ^= word[0] * 31 + word[1];
        }
        return h;
    }

    Function fn_;                  // a plain callable
    Thunk thunk_ = nullptr;        // or a member of the owner
    const void* owner_ = nullptr;  // the object the member runs on; null for free callables
    HandlerKey key_;
    std::shared_ptr<bool> alive_;  // set when the owner is an engine object
    size_t hash_ = 0;
};

namespace detail {
template <class M>
HandlerKey MemberKey(M m) {
    static_assert(sizeof(M) <= sizeof(HandlerKey::bytes));
    HandlerKey key;
    key.type = &typeid(M);
    std::memcpy(key.bytes, &m, sizeof(M));
    return key;
}
template <class C>
std::shared_ptr<bool> AliveOf(const C* owner) {
    if constexpr (std::is_base_of_v<Object, C>) {
        return owner ? owner->AliveFlag() : nullptr;
    } else {
        return nullptr;
    }
}
template <class Owner, class M, class R, class... A>
R CallMember(const void* owner, const unsigned char* member, A... args) {
    M m;
    std::memcpy(&m, member, sizeof(M));
    return (static_cast<Owner*>(const_cast<void*>(owner))->*m)(std::forward<A>(args)...);
}
}  // namespace detail

// Handler::Of(this, &Page::OnEvent) carries owner and member, so unregistering removes the right one.
struct Handler {
    template <class C, class R, class... A>
    static Delegate<R(A...)> Of(C* owner, R (C::*m)(A...)) {
        using M = R (C::*)(A...);
        return Delegate<R(A...)>(&detail::CallMember<C, M, R, A...>, owner, detail::MemberKey(m),
                                 detail::AliveOf(owner));
    }
    template <class C, class R, class... A>
    static Delegate<R(A...)> Of(const C* owner, R (C::*m)(A...) const) {
        using M = R (C::*)(A...) const;
        return Delegate<R(A...)>(&detail::CallMember<const C, M, R, A...>, owner, detail::MemberKey(m),
                                 detail::AliveOf(owner));
    }
    template <class R, class... A>
    static Delegate<R(A...)> Of(R (*f)(A...)) {
        return Delegate<R(A...)>(typename Delegate<R(A...)>::Function(f), nullptr, detail::MemberKey(f), nullptr);
    }
};

// Raised in subscription order; changes during a raise apply from the next one. Handlers of
// destroyed owners are skipped and dropped.
template <class... A>
class Event {
public:
    using Slot = Delegate<void(A...)>;

    void Add(Slot slot) { slots_.Add(std::move(slot)); }
    // Removes the last matching registration, as a multicast delegate does.
    void Remove(const Slot& slot) { slots_.RemoveLast(slot); }
    Event& operator+=(Slot slot) {
        Add(std::move(slot));
        return *this;
    }
    Event& operator-=(const Slot& slot) {
        Remove(slot);
        return *this;
    }
    void Raise(A... args) {
        slots_.Send([&](const Slot& s) { s(args...); }, true);
    }
    bool Empty() const { return slots_.Empty(); }
    size_t Count() const { return slots_.Count(); }
    void Clear() { slots_.Clear(); }

private:
    HandlerList<Slot> slots_;
};

}  // namespace engine
