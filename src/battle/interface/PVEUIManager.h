#pragma once
// The battle interface root of the current battle scene. Only what the app frame reads exists so far.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

// placeholder: the battle screen roots, the control layer and the top bar come with the battle
// interface.
class PVEUIManager : public engine::Behaviour {
public:
    // The battle interface of the current scene, or null outside a battle.
    static PVEUIManager* Instance() { return _instance.get(); }

    void Awake() override { _instance = this; }

    std::string CurrentPage;  // the battle page shown: "WinPage", "LosePage", "TaskShowPage" or another

    // Parents of the battle's pages, pop-ups and top bar (set on the battle interface's template).
    engine::Ref<engine::SceneObject> BattleUIRoot;
    engine::Ref<engine::SceneObject> BattlePopUIRoot;
    engine::Ref<engine::SceneObject> BattleTopMenuUIRoot;

private:
    static inline engine::Ref<PVEUIManager> _instance;
};
