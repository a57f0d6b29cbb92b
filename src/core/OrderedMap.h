#pragma once
// A small map that iterates in insertion order, as the game's dictionaries do: a key set again keeps
// its place, a new key goes last. Lookups are linear; the maps it serves hold tens of entries.
#include <algorithm>
#include <utility>
#include <vector>

template <class K, class V>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;

    // --- lookups ---
    V* Find(const K& key) {
        auto it = Locate(key);
        return it == entries_.end() ? nullptr : &it->second;
    }
    const V* Find(const K& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
    bool Contains(const K& key) const { return Find(key) != nullptr; }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    // --- changes ---
    // Replaces the value in place, or appends a new entry.
    void Set(const K& key, V value) {
        if (V* held = Find(key))
            *held = std::move(value);
        else
            entries_.emplace_back(key, std::move(value));
    }
    // Appends unless the key is there; true when added.
    bool TryAdd(const K& key, V value) {
        if (Contains(key)) return false;
        entries_.emplace_back(key, std::move(value));
        return true;
    }
    bool Remove(const K& key) {
        auto it = Locate(key);
        if (it == entries_.end()) return false;
        entries_.erase(it);
        return true;
    }
    void Clear() { entries_.clear(); }
    // Reorders the entries; equal ones keep their order.
    template <class Less>
    void StableSort(Less less) {
        std::stable_sort(entries_.begin(), entries_.end(), less);
    }

    // --- iteration, in order ---
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    typename std::vector<Entry>::iterator Locate(const K& key) {
        return std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
    }

    std::vector<Entry> entries_;
};
