#pragma once
// A keyed collection of event timers ticked together in the order they were added.
#include <map>
#include <memory>
#include <vector>

#include "battle/actors/bases/HEventTimer.h"

class EventTimerManager {
public:
    // Ignored when the index is already present.
    void AddTimer(int index, std::shared_ptr<HEventTimer> timer);
    // Every timer in insertion order, with its list position.
    void OnTick();
    // The timer under the index, or none.
    HEventTimer* operator[](int index) const;

    std::map<int, std::shared_ptr<HEventTimer>> map;
    std::vector<std::shared_ptr<HEventTimer>> list;
};
