/*
 * Spawns an impact effect and a hole for the surface that was hit. Awake turns the configured list
 * into two maps keyed by kind name, and PlayEffect looks up the tag in them. Until Awake has run
 * the maps are empty and nothing is placed.
 */
#include "battle/weapons/effects/HitEffectManager.h"

#include "battle/stage/FieldRecords.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"

namespace {
const bool registered_HitEffectManager =
    engine::ComponentRegistry::Register<HitEffectManager>("HitEffectManager") &&
    engine::ComponentRegistry::Register<HitBlood>("HitBlood");

const char* NameOf_HitEffectManager(HitEffectManager::HitEffectType t) {
    switch (t) {
    case HitEffectManager::HitEffectType::Stone: return "Stone";
    case HitEffectManager::HitEffectType::Metal: return "Metal";
    case HitEffectManager::HitEffectType::Other: return "Other";
    default: return "None";
    }
}

void Place_HitEffectManager(const std::string& path, const engine::Vector3& position,
                            const engine::Quaternion& rotation) {
    // An empty path means that this kind has no such template, and it is skipped without a load.
    if (engine::TemplatePtr tpl = path.empty() ? nullptr : engine::Templates::Load(path))
        engine::Instantiate(tpl, position, rotation);
}
}  // namespace

void HitEffectManager::HitEffectConfig::Serialize(engine::Fields& f) {
    f.Field("EffectType", EffectType);
    f.Asset("effect", effect);
    f.Asset("hole", hole);
}

void HitEffectManager::Serialize(engine::Fields& f) { FieldRecords(f, "EffectConfigs", EffectConfigs); }

void HitEffectManager::Awake() {
    // The latest manager to wake becomes the one Instance returns.
    mgr = engine::Ref<HitEffectManager>(this);
    for (const auto& c : EffectConfigs) {
        const std::string kind = NameOf_HitEffectManager(c.EffectType);
        // The first entry of a kind wins. Both maps are filled together, so they hold the same
        // keys.
        if (hitEffectDic.contains(kind)) {
            engine::Log::Error("HitEffectManager: effect kind " + kind + " listed twice");
            continue;
        }
        hitEffectDic[kind] = c.effect;
        holeEffectDic[kind] = c.hole;
    }
}

void HitEffectManager::PlayEffect(const std::string& tag, const engine::Vector3& position,
                                  const engine::Quaternion& rotation, bool /*isLoop*/) {
    // A tag such as "Wood" falls back to "Other", and if that is not listed either, nothing is
    // placed. A listed kind with an empty path does not fall back.
    const std::string kind = hitEffectDic.contains(tag) ? tag : "Other";
    if (auto it = hitEffectDic.find(kind); it != hitEffectDic.end())
        Place_HitEffectManager(it->second, position, rotation);
    if (auto it = holeEffectDic.find(kind); it != holeEffectDic.end())
        Place_HitEffectManager(it->second, position, rotation);
}
