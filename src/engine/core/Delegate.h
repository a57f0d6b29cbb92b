#pragma once
// Callables with an identity (owner + member, or a token), so a freshly built handler
// removes the matching registration; and the engine's multicast event on top of them.
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

template <class Sig>
class Delegate;

template <class R, class... A>
class Delegate<R(A...)> {
public:
    using Function = std::function<R(A...)>;

    Delegate() = default;
    // A plain callable gets a fresh identity: only copies of this delegate match it.
    Delegate(Function fn) : fn_(std::move(fn)), key_("token:" + std::to_string(NextToken())) {}
    Delegate(Function fn, const void* owner, std::string key, std::shared_ptr<bool> alive)
        : fn_(std::move(fn)), owner_(owner), key_(std::move(key)), alive_(std::move(alive)) {}

    R operator()(A... args) const { return fn_(std::forward<A>(args)...); }
    explicit operator bool() const { return static_cast<bool>(fn_); }
    // False when the owner is an engine object that was destroyed.
    bool OwnerAlive() const { return !alive_ || *alive_; }
    const void* Owner() const { return owner_; }
    bool operator==(const Delegate& o) const { return owner_ == o.owner_ && key_ == o.key_; }

private:
    static long NextToken() {
        static long next = 0;
        return ++next;
    }

    Function fn_;
    const void* owner_ = nullptr;  // the object the member runs on; null for free callables
    std::string key_;              // member-pointer bytes, or a token
    std::shared_ptr<bool> alive_;  // set when the owner is an engine object
};

namespace detail {
template <class M>
std::string MemberKey(M m) {
    std::string bytes(sizeof(M), '\0');
    std::memcpy(bytes.data(), &m, sizeof(M));
    return std::string(typeid(M).name()) + ":" + bytes;
}
template <class C>
std::shared_ptr<bool> AliveOf(const C* owner) {
    if constexpr (std::is_base_of_v<Object, C>) {
        return owner ? owner->AliveFlag() : nullptr;
    } else {
        return nullptr;
    }
}
}  // namespace detail

// Handler::Of(this, &Page::OnEvent) carries owner and member, so unregistering removes the right one.
struct Handler {
    template <class C, class R, class... A>
    static Delegate<R(A...)> Of(C* owner, R (C::*m)(A...)) {
        return Delegate<R(A...)>([owner, m](A... a) -> R { return (owner->*m)(std::forward<A>(a)...); },
                                 owner, detail::MemberKey(m), detail::AliveOf(owner));
    }
    template <class C, class R, class... A>
    static Delegate<R(A...)> Of(const C* owner, R (C::*m)(A...) const) {
        return Delegate<R(A...)>([owner, m](A... a) -> R { return (owner->*m)(std::forward<A>(a)...); },
                                 owner, detail::MemberKey(m), detail::AliveOf(owner));
    }
    template <class R, class... A>
    static Delegate<R(A...)> Of(R (*f)(A...)) {
        return Delegate<R(A...)>(f, nullptr, detail::MemberKey(f), nullptr);
    }
};

// Raised in subscription order on a snapshot; handlers of destroyed owners are skipped and dropped.
template <class... A>
class Event {
public:
    using Slot = Delegate<void(A...)>;

    void Add(Slot slot) { slots_.push_back(std::move(slot)); }
    // Removes the last matching registration, as a multicast delegate does.
    void Remove(const Slot& slot) {
        for (auto it = slots_.rbegin(); it != slots_.rend(); ++it) {
            if (*it == slot) {
                slots_.erase(std::next(it).base());
                return;
            }
        }
    }
    Event& operator+=(Slot slot) {
        Add(std::move(slot));
        return *this;
    }
    Event& operator-=(const Slot& slot) {
        Remove(slot);
        return *this;
    }
    void Raise(A... args) {
        std::erase_if(slots_, [](const Slot& s) { return !s.OwnerAlive(); });
        auto snapshot = slots_;
        for (auto& s : snapshot) {
            if (s.OwnerAlive()) s(args...);
        }
    }
    bool Empty() const { return slots_.empty(); }
    size_t Count() const { return slots_.size(); }
    void Clear() { slots_.clear(); }

private:
    std::vector<Slot> slots_;
};

}  // namespace engine
