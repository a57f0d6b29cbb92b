/*
 * Builds a small test scene in Awake: it loads and places a character, then loads a weapon and
 * hangs it on the character's hand node. Each step depends on the one before, so a missing
 * character also means no weapon.
 */
#include "battle/stage/debug/SceneManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"

namespace {
const bool registered_DebugSceneManager = engine::ComponentRegistry::Register<SceneManager>("SceneManager");
// Walked name by name down from the character's root, so a skeleton with one differently named
// bone yields no hand.
const char* const kRightHand =
    "Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1/Bip01 Neck/Bip01 R Clavicle/Bip01 R UpperArm/"
    "Bip01 R Forearm/Bip01 R Hand/hand_right_node";
}  // namespace

void SceneManager::Serialize(engine::Fields& f) {
    f.Asset("charactorPrefab", charactorPrefab);
    f.Ref("SpawnPosition", SpawnPosition);
    f.Asset("gunPrefab", gunPrefab);
}

void SceneManager::Awake() {
    engine::TemplatePtr body = charactorPrefab.empty() ? nullptr : engine::Templates::Load(charactorPrefab);
    if (!body) return;
    // Without a spawn object the character stands at the world origin.
    const engine::Vector3 at = SpawnPosition ? SpawnPosition->transform().position() : engine::Vector3(0);
    engine::SceneObject* character = engine::Instantiate(body, at, engine::Quaternion(1, 0, 0, 0));
    if (!character) return;
    // Stored before the weapon is tried, so Charactor works even when there is no gun.
    _charactor = character;
    engine::TemplatePtr weapon = gunPrefab.empty() ? nullptr : engine::Templates::Load(gunPrefab);
    engine::SceneObject* gun = weapon ? engine::Instantiate(weapon) : nullptr;
    if (!gun) return;
    _gun = gun;
    if (engine::Transform* hand = character->transform().Find(kRightHand)) gun->transform().SetParent(hand, false);
    // The local pose is reset after the parent is set, which puts the gun exactly on the hand
    // node.
    gun->transform().setLocalPosition(engine::Vector3(0));
    gun->transform().setLocalRotation(engine::Quaternion(1, 0, 0, 0));
}
