/*
 * Visibility is the object's own active flag, so IsEnable can be true under an inactive parent.
 */
#include "battle/weapons/Crosshair.h"

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"

void Crosshair::Enable(bool isEnabled) {
    gameObject()->SetActive(isEnabled);
}

bool Crosshair::IsEnable() const {
    return gameObject()->activeSelf();
}

void Crosshair::Serialize(engine::Fields& f) {
    f.Field("type", type);
}
