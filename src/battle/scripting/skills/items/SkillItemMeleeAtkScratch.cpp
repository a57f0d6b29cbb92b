/*
 * Reuses the whole bite and adds only a roll of the item, chosen from the side passed to Init.
 */
#include "battle/scripting/skills/items/SkillItemMeleeAtkScratch.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"

namespace {
const bool registered_SkillItemMeleeAtkScratch =
    engine::ComponentRegistry::Register<SkillItemMeleeAtkScratch>("SkillItemMeleeAtkScratch");
}  // namespace

void SkillItemMeleeAtkScratch::Init(const Options& options) {
    // Must come first: it fills `_direct`, which picks the sign below. With 75, Right turns by
    // -75; Left and None turn by +75.
    SkillItemMeleeAtkDogBite::Init(options);
    const float angle = _direct == MeleeAtkDirect::Right ? -rotateAngle : rotateAngle;
    transform().Rotate(engine::Vector3(0, 0, 1), angle, false);
}

void SkillItemMeleeAtkScratch::Serialize(engine::Fields& f) {
    SkillItemMeleeAtkDogBite::Serialize(f);
    f.Field("rotateAngle", rotateAngle);
}
