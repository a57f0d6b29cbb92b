/*
 * Awake indexes the configured projectile kinds by name, and Find looks one up, giving null for an
 * unknown name.
 */
#include "battle/weapons/projectiles/BulletAgent.h"

#include "battle/stage/FieldRecords.h"
#include "core/Assert.h"
#include "engine/core/ComponentRegistry.h"

namespace {
const bool registered_BulletAgent = engine::ComponentRegistry::Register<BulletAgent>("BulletAgent");
}

void BulletAgent::Awake() {
    HObject::Awake();
    _bulletDic.clear();
    for (const BulletConfig& config : _bulletSet.configs) {
        Assert::Be(!_bulletDic.count(config.bulletName), "repeated bullet name {0}", config.bulletName);
        // The map points into `_bulletSet.configs` and owns nothing. Growing or replacing that
        // vector after Awake can leave the pointers dangling until Awake rebuilds the map.
        _bulletDic[config.bulletName] = &config;
    }
}

void BulletAgent::OnDestroy() { _bulletDic.clear(); }

void BulletAgent::Init(HObject* /*owner*/) {}

BulletBase* BulletAgent::Fire(const std::string& /*bulletName*/, engine::SceneObject* /*target*/, float /*damage*/) {
    return nullptr;
}

const BulletConfig* BulletAgent::Find(const std::string& bulletName) const {
    auto it = _bulletDic.find(bulletName);
    return it == _bulletDic.end() ? nullptr : it->second;
}

void BulletAgent::Serialize(engine::Fields& f) { FieldRecord(f, "_bulletSet", _bulletSet); }
