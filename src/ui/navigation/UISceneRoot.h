#pragma once
// The behaviour on the lobby scene's interface root: hands the root to the page manager when the
// lobby scene starts.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

class UISceneRoot : public engine::Behaviour {
public:
    void Awake() override;
    void Start() override;
    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::SceneObject> _uiRoot;  // its own object
    engine::Ref<engine::SceneObject> Scenes;   // set in the scene; nothing here reads it
};
