/*
 * Picks one of four sprites by rank and shadow, and puts it on the image found on its own object.
 */
#include "armory/ItemRankFlag.h"

#include "armory/SpriteFields.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"

namespace {
const bool registered_ItemRankFlag = engine::ComponentRegistry::Register<ItemRankFlag>("ItemRankFlag");
}

void ItemRankFlag::Awake() {
    _image = gameObject()->GetComponent<engine::Image>();
}

void ItemRankFlag::Init(int rank, bool beShadow) {
    // The image is looked up in Awake, so a call before that changes nothing.
    if (!_image) return;
    // Any rank other than 0, a negative one included, shows the moon.
    if (rank == 0) _image->setSprite(beShadow ? _starShadow : _star);
    else _image->setSprite(beShadow ? _moonShadow : _moon);
}

void ItemRankFlag::Serialize(engine::Fields& f) {
    armory::SpriteField(f, "_star", _star);
    armory::SpriteField(f, "_starShadow", _starShadow);
    armory::SpriteField(f, "_moon", _moon);
    armory::SpriteField(f, "_moonShadow", _moonShadow);
}
