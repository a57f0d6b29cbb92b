#pragma once
// The game's front to the object pools "_Default", "_Effect" and "_Unit": templates are loaded by
// resource path on first use per pool, registered with it under their file name, and found by
// that name afterwards.
#include <cstdint>
#include <string>

#include "engine/assets/ObjectPool.h"
#include "engine/core/Templates.h"
#include "engine/core/Types.h"

enum class EPoolType : int32_t {
    Default = 0,  // "_Default", also for any value outside the list
    Effect = 1,   // "_Effect"
    Unit = 2,     // "_Unit"
};

class PoolUtils {
public:
    static std::string PoolName(EPoolType poolType);
    // The pool of that kind, created when the registry has none.
    static engine::SpawnPool* GetPool(EPoolType poolType);

    // --- spawning (nothing for a dead pool or template, or a path naming no template) ---
    static engine::SceneObject* Spawn(const engine::TemplatePtr& prefab, const engine::Vector3& pos,
                                      const engine::Quaternion& rot, EPoolType poolType);
    static engine::SceneObject* Spawn(const engine::TemplatePtr& prefab, EPoolType poolType);
    static engine::SceneObject* Spawn(const std::string& prefabPath, EPoolType poolType);
    static engine::SceneObject* Spawn(const std::string& prefabPath, const engine::Vector3& pos,
                                      const engine::Quaternion& rot, EPoolType poolType);

    // --- templates ---
    // The template for a resource path, registered with the pool under its file name.
    static engine::TemplatePtr LoadPrefab(const std::string& prefabPath, EPoolType poolType);
    static engine::TemplatePtr TryGetPrefabInPool(const std::string& prefabname, EPoolType poolType);

    // --- despawning (a dead instance is ignored) ---
    static void Despawn(engine::SceneObject* instance, EPoolType poolType);
    static void Despawn(engine::SceneObject* instance, float seconds, EPoolType poolType);
    static void Despawn(engine::SceneObject* instance, float seconds, engine::SceneObject* parent,
                        EPoolType poolType);
    // Every spawned instance of the three pools back to its pool.
    static void DespawnAll();
};
