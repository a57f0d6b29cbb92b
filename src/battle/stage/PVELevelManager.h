#pragma once
// The battle level driver of the current stage scene. Only what the page manager reads exists so far.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

// placeholder: the level routine, the battle managers and the end of the stage come with stage play.
class PVELevelManager : public engine::Behaviour {
public:
    // The driver of the current scene, or null outside a battle.
    static PVELevelManager* Instance() { return _instance.get(); }

    void Awake() override { _instance = this; }

    bool isDebug = false;     // the stage was started directly, without the lobby
    float guardtime = 0;      // seconds from the start in which other attackers cannot hit the player
    float gameStartTime = 0;  // game time the stage started

private:
    static inline engine::Ref<PVELevelManager> _instance;
};
