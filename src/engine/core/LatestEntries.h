#pragma once
// Lists kept for inspection (a tree's task changes, an animator's requests, a material's writes)
// hold their latest entries only, so that a battle that runs on keeps its memory flat.
#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

// Appends `entry`; at twice `kept` entries the older half goes first, which keeps the cost per
// entry constant. At least `kept` of the latest entries are always there.
template <class T>
void AppendLatest(std::vector<T>& list, T entry, size_t kept) {
    if (list.size() >= 2 * kept) list.erase(list.begin(), list.end() - static_cast<std::ptrdiff_t>(kept));
    list.push_back(std::move(entry));
}

}  // namespace engine
