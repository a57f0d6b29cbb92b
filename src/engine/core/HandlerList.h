#pragma once
// The registrations of one event, in subscription order, changed in place: adding is an append,
// removing marks the entry, and the marks are swept once they are many and no send runs over the
// list. A send sees the list as it was when the send began, whatever its handlers change meanwhile.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

// D is a Delegate: IdentityHash(), OwnerAlive() and equality by identity.
template <class D>
class HandlerList {
public:
    void Add(D handler) {
        const size_t at = entries_.size();
        auto [it, fresh] = newest_.try_emplace(Hash(handler), at);
        const size_t older = fresh ? kNone : it->second;
        it->second = at;
        entries_.push_back({std::move(handler), 0, older});
    }

    // Removes the last registration equal to `handler`; false when there is none.
    bool RemoveLast(const D& handler) {
        return Unlink(Hash(handler), [&handler](const Entry& e) { return e.handler == handler; });
    }

    // Calls visit(handler) for each registration in order. Those added during the send wait for
    // the next one; those removed during it are still called. With dropDeadOwners, handlers whose
    // owner was destroyed are skipped and removed; otherwise they are skipped and stay.
    template <class Visit>
    void Send(Visit&& visit, bool dropDeadOwners) {
        const uint64_t mine = ++epoch_;
        const size_t count = entries_.size();
        SendGuard guard(*this);
        for (size_t i = 0; i < count; ++i) {
            Entry& e = entries_[i];  // a deque keeps it in place while handlers add more
            if (e.removedAt != 0 && e.removedAt < mine) continue;
            if (!e.handler.OwnerAlive()) {
                if (dropDeadOwners && e.removedAt == 0)
                    Unlink(Hash(e.handler), [&e](const Entry& other) { return &other == &e; });
                continue;
            }
            visit(e.handler);
        }
    }

    size_t Count() const { return entries_.size() - removed_; }
    bool Empty() const { return Count() == 0; }
    // Marks every entry first and sweeps once after: a sweep inside the loop would free the entries
    // it still walks.
    void Clear() {
        for (auto& e : entries_)
            if (e.removedAt == 0) {
                e.removedAt = epoch_;
                ++removed_;
            }
        newest_.clear();
        Sweep();
    }

private:
    static constexpr size_t kNone = static_cast<size_t>(-1);
    struct Entry {
        D handler;
        uint64_t removedAt;  // 0 while registered, else the send epoch when it was removed
        size_t older;        // position of the live registration before it with the same hash, or kNone
    };
    struct SendGuard {
        explicit SendGuard(HandlerList& l) : list(l) { ++list.sending_; }
        ~SendGuard() {
            if (--list.sending_ == 0) list.Sweep();
        }
        HandlerList& list;
    };

    void Retire(Entry& e) {
        e.removedAt = epoch_;
        ++removed_;
        if (sending_ == 0) Sweep();
    }
    static size_t Hash(const D& d) { return d.IdentityHash(); }
    // Takes the newest live registration with this hash that matches off its chain and retires it.
    template <class Match>
    bool Unlink(size_t hash, Match match) {
        auto it = newest_.find(hash);
        if (it == newest_.end()) return false;
        Entry* newer = nullptr;
        for (size_t at = it->second; at != kNone;) {
            Entry& e = entries_[at];
            if (match(e)) {
                if (newer) newer->older = e.older;
                else if (e.older != kNone) it->second = e.older;
                else newest_.erase(it);
                Retire(e);
                return true;
            }
            newer = &e;
            at = e.older;
        }
        return false;
    }
    // Drops the removed entries once they are many, and moves the chains with the live ones.
    void Sweep() {
        if (removed_ == 0 || sending_ > 0) return;
        if (removed_ < entries_.size() && removed_ * 2 < entries_.size() + 16) return;
        std::vector<size_t> moved(entries_.size(), kNone);
        size_t kept = 0;
        for (size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i].removedAt != 0) continue;
            moved[i] = kept;
            if (kept != i) entries_[kept] = std::move(entries_[i]);
            ++kept;
        }
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(kept), entries_.end());
        for (auto& e : entries_)
            if (e.older != kNone) e.older = moved[e.older];
        for (auto& [hash, at] : newest_) at = moved[at];
        removed_ = 0;
    }

    std::deque<Entry> entries_;  // by registration order, removed ones marked until swept
    // Identity hash -> position of its newest live registration; older ones chain through Entry::older.
    std::unordered_map<size_t, size_t> newest_;
    uint64_t epoch_ = 1;  // counts sends; a removal notes the current one
    size_t removed_ = 0;
    int sending_ = 0;
};

}  // namespace engine
