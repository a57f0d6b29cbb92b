#pragma once
// Keeps the lobby's one shared 3D stage ("Player3D") for the whole run.
#include "core/Singleton.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

class Player3DManager : public FrameWork::Singleton<Player3DManager> {
public:
    // The start sequence calls it; the first viewer makes the stage.
    void Init() {}
    void InitPlayer3D(engine::SceneObject* obj) { player3dobj = obj; }
    engine::SceneObject* Player3Dobj() const { return player3dobj.get(); }

    engine::Ref<engine::SceneObject> player3dobj;  // the stage
};
