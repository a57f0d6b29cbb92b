#pragma once
// The part highlighter on a lobby weapon model: knows which attached object is which part.
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"

// placeholder: the glow of the part in focus (materials, pulse, page check) comes with the part
// upgrade page; only the part slots the model assembly fills exist so far.
class WeponPartSelect : public engine::Behaviour {
public:
    // Records `obj` as the part of slot wpp (1 scope, 2 stock, 3 clip, 4 muzzle, 5 barrel); any other
    // slot records nothing.
    void InitPartGameObj(int wpp, engine::SceneObject* obj);
    // placeholder: the glow of the part in focus; the 3D viewer names the part only.
    void ShowScoper() {}
    void ShowStock() {}
    void ShowClip() {}
    void ShowMuzzle() {}
    void ShowBarrel() {}

    engine::Ref<engine::SceneObject> Muzzle, Clip, Scoper, Stock, Barrel;
};
