/*
 * Sends spawn and despawn calls to one of three named pools and fetches templates given by path
 * through ResManager. The path overloads of Spawn go through LoadPrefab, which asks the pool
 * before it loads, and then use the template overloads. No state is kept here: engine::PoolManager
 * holds the pools, and the pools hold their templates.
 */
#include "resources/PoolUtils.h"

#include <memory>

#include "resources/ResManager.h"

namespace {

bool Live(const engine::SceneObject* o) {
    return o && o->IsAlive() && !o->destroyed();
}

}  // namespace

std::string PoolUtils::PoolName(EPoolType poolType) {
    switch (poolType) {
        case EPoolType::Unit:
            return "_Unit";
        case EPoolType::Effect:
            return "_Effect";
        default:
            return "_Default";
    }
}

engine::SpawnPool* PoolUtils::GetPool(EPoolType poolType) {
    const std::string name = PoolName(poolType);
    if (auto* pool = engine::PoolManager::Get(name)) return pool;
    return engine::PoolManager::Create(name);
}

engine::SceneObject* PoolUtils::Spawn(const engine::TemplatePtr& prefab, const engine::Vector3& pos,
                                      const engine::Quaternion& rot, EPoolType poolType) {
    auto* pool = GetPool(poolType);
    if (!pool || !prefab) return nullptr;
    return pool->Spawn(prefab, pos, rot);
}

engine::SceneObject* PoolUtils::Spawn(const engine::TemplatePtr& prefab, EPoolType poolType) {
    auto* pool = GetPool(poolType);
    if (!pool || !prefab) return nullptr;
    return pool->Spawn(prefab);
}

engine::SceneObject* PoolUtils::Spawn(const std::string& prefabPath, EPoolType poolType) {
    auto prefab = LoadPrefab(prefabPath, poolType);
    return prefab ? Spawn(prefab, poolType) : nullptr;
}

engine::SceneObject* PoolUtils::Spawn(const std::string& prefabPath, const engine::Vector3& pos,
                                      const engine::Quaternion& rot, EPoolType poolType) {
    auto prefab = LoadPrefab(prefabPath, poolType);
    return prefab ? Spawn(prefab, pos, rot, poolType) : nullptr;
}

engine::TemplatePtr PoolUtils::LoadPrefab(const std::string& prefabPath, EPoolType poolType) {
    auto slash = prefabPath.find_last_of('/');
    // "units/enemy/Bot" becomes "Bot", and a path without a slash is used whole. Folders are
    // dropped, so file names must be unique within a pool: "a/Bot" and "b/Bot" share one entry.
    const std::string name = slash == std::string::npos ? prefabPath : prefabPath.substr(slash + 1);
    auto* pool = GetPool(poolType);
    if (pool) {
        if (auto known = pool->GetPrefab(name)) return known;
    }
    auto prefab = engine::AsTemplate(ResManager::GetInstance().Load(prefabPath, false));
    if (!prefab) return nullptr;
    // Without a pool the template is still returned but registered nowhere, so the next call loads
    // it again.
    if (!pool) return prefab;
    // Registered under the name it was asked by, so the next spawn by this path finds it.
    auto sub = std::make_shared<engine::PrefabPool>(prefab);
    pool->perPrefabPoolOptions.push_back(sub);
    pool->CreatePrefabPool(sub, name);
    return prefab;
}

// Looks up without loading, though GetPool may create the pool on the way.
engine::TemplatePtr PoolUtils::TryGetPrefabInPool(const std::string& prefabname, EPoolType poolType) {
    auto* pool = GetPool(poolType);
    return pool ? pool->GetPrefab(prefabname) : nullptr;
}

// The pool is chosen by poolType alone; the instance is not asked where it came from.
void PoolUtils::Despawn(engine::SceneObject* instance, EPoolType poolType) {
    auto* pool = GetPool(poolType);
    if (!pool || !Live(instance)) return;
    pool->Despawn(instance);
}

void PoolUtils::Despawn(engine::SceneObject* instance, float seconds, EPoolType poolType) {
    auto* pool = GetPool(poolType);
    // Liveness is tested when the call is made, not when the delay ends.
    if (!pool || !Live(instance)) return;
    pool->Despawn(instance, seconds);
}

void PoolUtils::Despawn(engine::SceneObject* instance, float seconds, engine::SceneObject* parent,
                        EPoolType poolType) {
    auto* pool = GetPool(poolType);
    if (!pool || !Live(instance)) return;
    pool->Despawn(instance, seconds, parent);
}

void PoolUtils::DespawnAll() {
    // A new EPoolType value must be added here as well as in PoolName, or its instances are left
    // out.
    for (auto type : {EPoolType::Default, EPoolType::Effect, EPoolType::Unit}) {
        if (auto* pool = GetPool(type)) pool->DespawnAll();
    }
}
