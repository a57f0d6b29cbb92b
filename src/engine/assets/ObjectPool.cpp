/*
 * Keeps instances of templates for reuse, so that a spawn takes an idle one before it instantiates
 * another. A spawn finds or makes the sub-pool for the template's name, places and activates an
 * instance, and records it as out; a despawn finds the sub-pool that holds the instance, takes it
 * off that record, deactivates it and puts it on the idle list. Each spawn also raises a count per
 * instance, by which a delayed despawn tells whether the spawn it was meant for is still the
 * current one. Pools are found by name in one registry, which drops a dead pool when it is looked
 * up.
 */
#include "engine/assets/ObjectPool.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::map<std::string, Ref<SpawnPool>>& Registry_ObjectPool() {
    static std::map<std::string, Ref<SpawnPool>> pools;
    return pools;
}

int CountLive(const std::vector<Ref<SceneObject>>& list) {
    return static_cast<int>(std::count_if(list.begin(), list.end(),
                                          [](const Ref<SceneObject>& r) { return r && !r->destroyed(); }));
}

// Null is tested first, so callers can pass an optional parent straight in.
bool Gone(const SceneObject* o) {
    return !o || !o->IsAlive() || o->destroyed();
}

}  // namespace

int PrefabPool::SpawnedCount() const {
    return CountLive(spawned_);
}
int PrefabPool::DespawnedCount() const {
    return CountLive(despawned_);
}

bool PrefabPool::Holds(const SceneObject* instance) const {
    auto it = where_.find(instance);
    // A stale entry (an object destroyed, another made at its address) names another entry.
    return it != where_.end() && it->second < spawned_.size() && spawned_[it->second].get() == instance;
}

// Appends the instance and records its index. The list is closed up first when it has reached
// twice the size left by the last close-up plus 8: at 8 entries for a new sub-pool, and if 5 are
// kept then, next at 18. The cost of closing up is thus spread over many spawns.
void PrefabPool::Add(SceneObject* instance) {
    if (spawned_.size() >= 2 * kept_ + 8) {
        // Blanked and destroyed entries go, the rest keep their order.
        std::erase_if(spawned_, [](const Ref<SceneObject>& r) { return !r; });
        // Closing up shifts the entries, so every recorded index has to be rebuilt.
        where_.clear();
        for (size_t i = 0; i < spawned_.size(); ++i) where_[spawned_[i].get()] = i;
        kept_ = spawned_.size();
    }
    // Assignment, not insertion, so a stale index left by an earlier object at the same address is
    // overwritten.
    where_[instance] = spawned_.size();
    spawned_.push_back(instance);
}

void PrefabPool::Take(const SceneObject* instance) {
    auto it = where_.find(instance);
    if (it == where_.end()) return;
    // Blanked, not erased, so the indices of the other entries stay valid. The comparison keeps a
    // stale index from blanking another instance's entry.
    if (it->second < spawned_.size() && spawned_[it->second].get() == instance)
        spawned_[it->second] = nullptr;
    where_.erase(it);
}

// --- templates ---

void SpawnPool::CreatePrefabPool(const std::shared_ptr<PrefabPool>& pool, const std::string& registerAs) {
    if (!pool || !pool->prefab) return;
    const std::string& name = pool->prefab->name;
    // The first template registered under a name stays. This comes before the check below, so a
    // template that already has a sub-pool can still be registered under a further name.
    prefabs_.try_emplace(registerAs.empty() ? name : registerAs, pool->prefab);
    // Sub-pools go by the template's own name, not by `registerAs`. When one exists, the pool
    // passed in is not used and nothing is preloaded.
    if (subPools_.count(name)) return;
    subPools_[name] = pool;
    for (int i = 0; i < pool->preloadAmount; ++i) {
        auto* inst = Instantiate(pool->prefab, gameObject());
        if (!inst) break;
        inst->SetActive(false);
        pool->despawned_.push_back(inst);
    }
}

TemplatePtr SpawnPool::GetPrefab(const std::string& name) const {
    auto it = prefabs_.find(name);
    return it == prefabs_.end() ? nullptr : it->second;
}

PrefabPool* SpawnPool::GetPrefabPool(const std::string& name) const {
    auto it = subPools_.find(name);
    return it == subPools_.end() ? nullptr : it->second.get();
}

// Matching is by name, so a template with the name of an earlier one gets that one's sub-pool. A
// sub-pool made here has no preloaded instances.
PrefabPool* SpawnPool::PoolOf(const TemplatePtr& prefab) {
    if (auto* p = GetPrefabPool(prefab->name)) return p;
    auto pool = std::make_shared<PrefabPool>(prefab);
    CreatePrefabPool(pool);
    return pool.get();
}

// Costs one hash lookup per sub-pool; no instance list is searched.
PrefabPool* SpawnPool::PoolOfInstance(const SceneObject* instance) const {
    for (auto& [name, pool] : subPools_)
        if (pool->Holds(instance)) return pool.get();
    return nullptr;
}

// --- spawning ---

SceneObject* SpawnPool::Spawn(const TemplatePtr& prefab) {
    const auto& t = gameObject()->transform();
    return Spawn(prefab, t.position(), t.rotation(), nullptr);
}

SceneObject* SpawnPool::Spawn(const TemplatePtr& prefab, SceneObject* parent) {
    // Without a usable parent, the placement comes from the pool object too, not only the
    // parenting.
    if (Gone(parent)) return Spawn(prefab);
    const auto& t = parent->transform();
    return Spawn(prefab, t.position(), t.rotation(), parent);
}

SceneObject* SpawnPool::Spawn(const TemplatePtr& prefab, const Vector3& pos, const Quaternion& rot,
                              SceneObject* parent) {
    if (!prefab) {
        Log::Warning("pool " + poolName_ + ": spawn without a template");
        return nullptr;
    }
    PrefabPool* pool = PoolOf(prefab);
    SceneObject* under = Gone(parent) ? gameObject() : parent;
    SceneObject* inst = nullptr;
    // Takes the latest despawned first and drops entries destroyed while idle: with A and a
    // destroyed B in the list, B is popped and discarded, then A is reused.
    while (!pool->despawned_.empty() && !inst) {
        Ref<SceneObject> idle = pool->despawned_.back();
        pool->despawned_.pop_back();
        if (idle && !idle->destroyed()) inst = idle.get();
    }
    if (inst) {
        // Placed while inactive, so OnEnable already sees where it stands.
        inst->transform().SetParent(&under->transform(), true);
        inst->transform().setPosition(pos);
        inst->transform().setRotation(rot);
        inst->SetActive(true);
    } else {
        inst = Instantiate(pool->prefab, pos, rot, under);
        if (!inst) return nullptr;
    }
    pool->Add(inst);
    // The count is not reset on despawn, so every spawn of an instance has its own number for
    // DespawnLater to compare.
    ++spawns_[inst];
    return inst;
}

// --- despawning ---

void SpawnPool::DespawnNow(SceneObject* instance, SceneObject* parent) {
    if (Gone(instance)) {
        Log::Warning("pool " + poolName_ + ": despawn of a destroyed object ignored");
        return;
    }
    PrefabPool* pool = PoolOfInstance(instance);
    if (!pool) {
        Log::Warning("pool " + poolName_ + ": " + instance->name() + " was not spawned by this pool");
        return;
    }
    // Taken off the record before it is deactivated, so if code run by the deactivation despawns
    // it again, that call finds it no longer out and cannot put it on the idle list twice.
    pool->Take(instance);
    instance->SetActive(false);
    SceneObject* under = Gone(parent) ? gameObject() : parent;
    instance->transform().SetParent(&under->transform(), true);
    // It is idle in this sub-pool even when it was put under another parent; the next spawn moves
    // it again.
    pool->despawned_.push_back(instance);
}

void SpawnPool::Despawn(SceneObject* instance) {
    DespawnNow(instance, nullptr);
}
void SpawnPool::Despawn(SceneObject* instance, SceneObject* parent) {
    DespawnNow(instance, parent);
}
void SpawnPool::Despawn(SceneObject* instance, float seconds) {
    Despawn(instance, seconds, nullptr);
}

void SpawnPool::Despawn(SceneObject* instance, float seconds, SceneObject* parent) {
    if (Gone(instance)) {
        Log::Warning("pool " + poolName_ + ": despawn of a destroyed object ignored");
        return;
    }
    StartCoroutine(DespawnLater(instance, seconds, parent, parent != nullptr));
}

Routine SpawnPool::DespawnLater(Ref<SceneObject> instance, float seconds, Ref<SceneObject> parent,
                                bool reparent) {
    // Noted before the wait. If the third spawn gets a 2 second despawn, but the instance goes
    // back after 1 second and is spawned again, the count is 4 against 3 and the fourth spawn is
    // left alone.
    const uint64_t spawn = spawns_[instance.get()];
    co_await WaitSeconds(seconds);
    // Already back in the pool, destroyed, or out again on a later spawn: not this despawn's to take.
    if (!instance || !IsSpawned(instance.get()) || spawns_[instance.get()] != spawn) co_return;
    DespawnNow(instance.get(), reparent ? parent.get() : nullptr);
}

void SpawnPool::DespawnAll() {
    // Collected first, because deactivating an instance may run code that spawns, and that would
    // change the lists while they are walked.
    std::vector<SceneObject*> all;
    for (auto& [name, pool] : subPools_)
        for (auto& r : pool->spawned_)
            if (r && !r->destroyed()) all.push_back(r.get());
    for (auto* inst : all) DespawnNow(inst, nullptr);
}

bool SpawnPool::IsSpawned(const SceneObject* instance) const {
    return !Gone(instance) && PoolOfInstance(instance) != nullptr;
}

int SpawnPool::SpawnedCount() const {
    int n = 0;
    for (auto& [name, pool] : subPools_) n += pool->SpawnedCount();
    return n;
}

int SpawnPool::DespawnedCount() const {
    int n = 0;
    for (auto& [name, pool] : subPools_) n += pool->DespawnedCount();
    return n;
}

// --- registry ---

SpawnPool* PoolManager::Get(const std::string& name) {
    auto& reg = Registry_ObjectPool();
    auto it = reg.find(name);
    if (it == reg.end()) return nullptr;
    // Dropping the dead entry here lets Create make a new pool under the same name.
    if (!it->second || it->second->gameObject()->destroyed()) {
        reg.erase(it);
        return nullptr;
    }
    return it->second.get();
}

SpawnPool* PoolManager::Create(const std::string& name) {
    if (auto* existing = Get(name)) return existing;
    auto* obj = SceneObject::Create(name);
    SceneObject::DontDestroyOnLoad(obj);
    auto* pool = obj->AddComponent<SpawnPool>();
    pool->poolName_ = name;
    Registry_ObjectPool()[name] = pool;
    return pool;
}

void PoolManager::Destroy(const std::string& name) {
    if (auto* pool = Get(name)) SceneObject::Destroy(pool->gameObject());
    // Erased at once, so the name is free for Create without waiting for a lookup to find the pool
    // dead. A name with no pool is a no-op.
    Registry_ObjectPool().erase(name);
}

std::vector<std::string> PoolManager::Names() {
    std::vector<std::string> out;
    for (auto& [name, ref] : Registry_ObjectPool())
        if (ref) out.push_back(name);
    return out;
}

}  // namespace engine
