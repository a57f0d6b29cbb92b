#pragma once
// A read-only view of a map owned elsewhere: reads pass through, every change fails.
// The wrapped map must outlive the view; changes made to it by its owner show through.
#include <map>
#include <utility>
#include <vector>

#include "core/Assert.h"

template <class TKey, class TValue, class Map = std::map<TKey, TValue>>
class ReadOnlyDictionary {
public:
    using const_iterator = typename Map::const_iterator;

    explicit ReadOnlyDictionary(const Map& dictionary) : _dictionary(&dictionary) {}

    // --- reads ---
    bool ContainsKey(const TKey& key) const { return _dictionary->find(key) != _dictionary->end(); }
    bool TryGetValue(const TKey& key, TValue& value) const {
        auto it = _dictionary->find(key);
        if (it == _dictionary->end()) return false;
        value = it->second;
        return true;
    }
    // A key without an entry is a programming error.
    const TValue& operator[](const TKey& key) const {
        auto it = _dictionary->find(key);
        Assert::Be(it != _dictionary->end(), "The given key was not present in the dictionary.");
        return it->second;
    }
    std::vector<TKey> Keys() const {
        std::vector<TKey> out;
        for (const auto& kv : *_dictionary) out.push_back(kv.first);
        return out;
    }
    std::vector<TValue> Values() const {
        std::vector<TValue> out;
        for (const auto& kv : *_dictionary) out.push_back(kv.second);
        return out;
    }
    int Count() const { return static_cast<int>(_dictionary->size()); }
    bool Contains(const std::pair<TKey, TValue>& item) const {
        auto it = _dictionary->find(item.first);
        return it != _dictionary->end() && it->second == item.second;
    }
    // Writes the entries into `array` from `arrayIndex` on, growing it when it is too short.
    void CopyTo(std::vector<std::pair<TKey, TValue>>& array, int arrayIndex) const {
        Assert::Be(arrayIndex >= 0, "arrayIndex {0} is negative", arrayIndex);
        size_t i = static_cast<size_t>(arrayIndex);
        if (array.size() < i + _dictionary->size()) array.resize(i + _dictionary->size());
        for (const auto& kv : *_dictionary) array[i++] = {kv.first, kv.second};
    }
    const_iterator begin() const { return _dictionary->begin(); }
    const_iterator end() const { return _dictionary->end(); }
    bool IsReadOnly() const { return true; }

    // --- changes: always refused ---
    void Add(const TKey&, const TValue&) { Refuse(); }
    bool Remove(const TKey&) { return Refuse(); }
    void Clear() { Refuse(); }
    void Set(const TKey&, const TValue&) { Refuse(); }  // the indexer's write

private:
    static bool Refuse() {
        Assert::Be(false, "This dictionary is read-only");
        return false;
    }

    const Map* _dictionary;
};
