#pragma once
// Scene pieces switched by a broken-bunker event: a listener swaps itself for its particle object
// (and can burst its fragment bomb), a bunker listener hides its fragments.
#include <string>
#include <vector>

#include "core/Options.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class BombController;

class BombListener : public engine::Behaviour {
public:
    static inline const std::string _Event = "BrokenBunker_Tutorial";

    void boom();

    void Awake() override;
    void OnDestroy() override;
    void Serialize(engine::Fields& f) override;

    float delayTime = 0;  // not read
    engine::Ref<engine::SceneObject> _particleSystem;
    engine::Ref<BombController> bombControl;

private:
    MaybeOptions OnEvent(bool hasCallBack, const MaybeOptions& options);
};

class BunkerListerner : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;
    void Serialize(engine::Fields& f) override;

    std::string _Event = "BrokenBunker_Tutorial";
    std::vector<engine::Ref<engine::SceneObject>> frags;

private:
    MaybeOptions OnEvent(bool hasCallBack, const MaybeOptions& options);
    std::string _registered;  // the name registered under, so a changed field still unregisters
};
