#pragma once
// The vehicles a way-point script stopped, each with the game time it is due to go on, so every
// stopped vehicle is resumed on its own time (not only the last to arrive).
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

class VehicleStopTimers {
public:
    void Add(engine::SceneObject* vehicle, float seconds) {
        _stopped.push_back({vehicle, engine::Time::time() + seconds});
    }
    // The vehicles whose time has come and that still exist, in stop order; they leave the list.
    std::vector<engine::Ref<engine::SceneObject>> TakeDue() {
        const float now = engine::Time::time();
        std::vector<engine::Ref<engine::SceneObject>> due;
        for (auto it = _stopped.begin(); it != _stopped.end();) {
            if (now + 1e-5f < it->dueAt) {
                ++it;
                continue;
            }
            if (it->vehicle) due.push_back(it->vehicle);
            it = _stopped.erase(it);
        }
        return due;
    }
    bool Empty() const { return _stopped.empty(); }

private:
    struct Stopped {
        engine::Ref<engine::SceneObject> vehicle;
        float dueAt;  // game time
    };
    std::vector<Stopped> _stopped;
};
