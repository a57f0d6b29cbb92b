#pragma once
// The 3D show of a loot box: the box drops, waits for the player to open it, and announces the end
// of its opening through the box pop-ups' completion list.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

// placeholder: the box model, its drop and opening animations come with the armory's 3D box show;
// until then the drop ends at once and opening ends as soon as the player taps.
class Box3Dshow : public engine::Behaviour {
public:
    Box3Dshow();

    // The box model named by its icon.
    void Init(const std::string& icon);
    // Plays the drop; the open button is offered when it ends.
    void PlayDown();
    // The player opens the box: the box pop-ups' completion list runs once the opening has ended.
    void Open();
    void Serialize(engine::Fields& fields) override;

    std::string boxIcon;
    bool dropped = false;
    engine::Ref<engine::SceneObject> openBtn;
};
