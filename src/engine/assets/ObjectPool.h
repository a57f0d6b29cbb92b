#pragma once
// Object pools: named pools (each a scene object kept through scene changes) with one sub-pool
// per template and a registry of templates by name. A despawned instance is deactivated under the
// pool object (or the parent given) and reused by the next spawn of its template; re-spawning
// activates it again, so OnEnable runs once more and Awake does not.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Templates.h"
#include "engine/core/Types.h"

namespace engine {

// The sub-pool of one template: its settings and its instances.
class PrefabPool {
public:
    explicit PrefabPool(TemplatePtr prefab) : prefab(std::move(prefab)) {}

    TemplatePtr prefab;
    int preloadAmount = 0;  // idle instances made when the sub-pool is created

    int SpawnedCount() const;
    int DespawnedCount() const;

private:
    friend class SpawnPool;
    // Out now, in spawn order. A despawn blanks its entry, found through `where_`; the list is closed
    // up once it has doubled since the last time, so no spawn or despawn searches a crowd's effects.
    std::vector<Ref<SceneObject>> spawned_;
    std::unordered_map<const SceneObject*, size_t> where_;  // index in spawned_ (checked against it)
    size_t kept_ = 0;                                       // entries after the last close-up
    std::vector<Ref<SceneObject>> despawned_;               // idle, inactive
    bool Holds(const SceneObject* instance) const;
    void Add(SceneObject* instance);
    void Take(const SceneObject* instance);
};

class SpawnPool : public Behaviour {
public:
    const std::string& poolName() const { return poolName_; }
    SceneObject* group() const { return gameObject(); }  // the pool object

    // --- templates ---
    // The per-template settings added so far, in order.
    std::vector<std::shared_ptr<PrefabPool>> perPrefabPoolOptions;
    // Makes the sub-pool (once per template name) and registers its template under `registerAs`
    // (the template's own name when empty).
    void CreatePrefabPool(const std::shared_ptr<PrefabPool>& pool, const std::string& registerAs = "");
    // The registered template of that name, or null.
    TemplatePtr GetPrefab(const std::string& name) const;
    const std::map<std::string, TemplatePtr>& prefabs() const { return prefabs_; }

    // --- spawning (null for a null template) ---
    // At the pool object's placement, under the pool object.
    SceneObject* Spawn(const TemplatePtr& prefab);
    // At a world placement, under `parent` (the pool object when null).
    SceneObject* Spawn(const TemplatePtr& prefab, const Vector3& pos, const Quaternion& rot,
                       SceneObject* parent = nullptr);
    SceneObject* Spawn(const TemplatePtr& prefab, SceneObject* parent);

    // --- despawning (a destroyed or foreign instance is a logged no-op) ---
    void Despawn(SceneObject* instance);
    void Despawn(SceneObject* instance, SceneObject* parent);
    // After `seconds` of game time, when that same spawn is still out then (a despawn and a new
    // spawn of the instance in between cancel it).
    void Despawn(SceneObject* instance, float seconds);
    void Despawn(SceneObject* instance, float seconds, SceneObject* parent);
    void DespawnAll();
    bool IsSpawned(const SceneObject* instance) const;

    // --- counts ---
    int SpawnedCount() const;
    int DespawnedCount() const;
    // The sub-pool of a template name, or null.
    PrefabPool* GetPrefabPool(const std::string& name) const;

private:
    friend class PoolManager;
    PrefabPool* PoolOf(const TemplatePtr& prefab);
    PrefabPool* PoolOfInstance(const SceneObject* instance) const;
    void DespawnNow(SceneObject* instance, SceneObject* parent);
    Routine DespawnLater(Ref<SceneObject> instance, float seconds, Ref<SceneObject> parent, bool reparent);

    std::string poolName_;
    std::map<std::string, TemplatePtr> prefabs_;                   // registry by template name
    std::map<std::string, std::shared_ptr<PrefabPool>> subPools_;  // by template name
    std::map<const SceneObject*, uint64_t> spawns_;                // times each instance was spawned
};

// The registry of pools by name.
class PoolManager {
public:
    // A live pool of that name, or null.
    static SpawnPool* Get(const std::string& name);
    static bool ContainsKey(const std::string& name) { return Get(name) != nullptr; }
    // Creates the pool object (kept through scene changes) and registers it.
    static SpawnPool* Create(const std::string& name);
    // Destroys the pool object with every instance under it.
    static void Destroy(const std::string& name);
    static std::vector<std::string> Names();
};

}  // namespace engine
