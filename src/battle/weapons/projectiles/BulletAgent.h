#pragma once
// A character's table of projectile kinds by name, from the set on its template.
#include <map>
#include <string>

#include "battle/actors/bases/HLAgent.h"
#include "battle/actors/bases/HObject.h"
#include "battle/weapons/projectiles/BulletConfig.h"

class BulletBase;

class BulletAgent : public HObject, public HLAgent {
public:
    // A repeated bullet name is a content error: it throws.
    void Awake() override;
    void OnDestroy() override;
    void Init(HObject* owner) override;
    // No projectile is fired by this game: always none.
    BulletBase* Fire(const std::string& bulletName, engine::SceneObject* target, float damage);
    void Serialize(engine::Fields& f) override;

    const BulletConfig* Find(const std::string& bulletName) const;

    BulletSet _bulletSet;
    std::map<std::string, const BulletConfig*> _bulletDic;
};
