#pragma once
// The set-up of a test scene: one character at the spawn point with a weapon in its right hand.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class SceneManager : public engine::Behaviour {
public:
    void Awake() override;
    void Serialize(engine::Fields& f) override;

    engine::SceneObject* Charactor() const { return _charactor.get(); }
    engine::SceneObject* Gun() const { return _gun.get(); }

    std::string charactorPrefab;  // template; "" none
    engine::Ref<engine::SceneObject> SpawnPosition;
    std::string gunPrefab;  // template; "" none

private:
    engine::Ref<engine::SceneObject> _charactor;
    engine::Ref<engine::SceneObject> _gun;
};
