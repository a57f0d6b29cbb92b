/*
 * Shares each timer between a map for lookup by key and a list for tick order; a timer added by a
 * handler first ticks on the next OnTick.
 */
#include "battle/actors/bases/EventTimerManager.h"

void EventTimerManager::AddTimer(int index, std::shared_ptr<HEventTimer> timer) {
    if (!timer || map.contains(index)) return;
    map[index] = timer;
    list.push_back(std::move(timer));
}

void EventTimerManager::OnTick() {
    // A handler may add timers: walk the ones present now.
    auto timers = list;
    for (size_t i = 0; i < timers.size(); ++i) timers[i]->OnTick(static_cast<int>(i));
}

HEventTimer* EventTimerManager::operator[](int index) const {
    auto it = map.find(index);
    return it == map.end() ? nullptr : it->second.get();
}
