/*
 * Registers the level-layout markers by name so that scenes can carry them, and supplies the
 * position and settings of the one marker that has data. The others are empty types told apart
 * only by their registered names.
 */
#include "battle/weapons/utilities/EditorMarkers.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"

namespace {
using engine::ComponentRegistry;
// Each registration runs only if the one before it returned true.
const bool registered_EditorMarkers = ComponentRegistry::Register<ShowEnemyPoint>("ShowEnemyPoint") &&
                                      ComponentRegistry::Register<ShowEnemySpawnPos>("ShowEnemySpawnPos") &&
                                      ComponentRegistry::Register<ShowEyePos>("ShowEyePos") &&
                                      ComponentRegistry::Register<ShowHeroPoint>("ShowHeroPoint") &&
                                      ComponentRegistry::Register<ShowHeroSyncPoint>("ShowHeroSyncPoint") &&
                                      ComponentRegistry::Register<ShowRoadPoint>("ShowRoadPoint") &&
                                      ComponentRegistry::Register<RetreatPoint>("RetreatPoint") &&
                                      ComponentRegistry::Register<ShowPoint>("ShowPoint");
}  // namespace

// Read from the transform on every call, so moving the marker is reflected at once.
engine::Vector3 ShowPoint::GetPosition() const { return transform().position(); }

void ShowPoint::Serialize(engine::Fields& f) {
    f.Field("color", color);
    f.Field("radius", radius);
}
