#pragma once
// Small components of the battle scenes (a rat wandering between points, a spinner) and the plain
// records the level spawner fills from the scene (scenic ride vehicles, vehicle points).
#include <string>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"
#include "battle/weapons/projectiles/HAttakcer.h"

namespace engine {
class Animator;
class NavMeshAgent;
class TextAsset;
class Transform;
}  // namespace engine

// Walks its points forth and back, resting IdleTime seconds before each leg.
class Rat : public engine::Behaviour {
public:
    bool Walking() const { return flag; }
    int CurrentIndex() const { return currentIndex; }

    void OnEnable() override;
    void Update() override;
    void Serialize(engine::Fields& f) override;

    std::vector<engine::Ref<engine::SceneObject>> points;
    float speed = 0.1f;
    float IdleTime = 3;  // seconds of rest at each point
    float lastIdleTime = 0;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::NavMeshAgent> naveMesh;
    int currentIndex = 0;
    bool flag = false;  // walking
    bool up = false, down = false;

private:
    bool _enabledOnce = false;
};

// Turns about one of its own axes at a steady rate.
class Rotate : public engine::Behaviour {
public:
    void Awake() override;
    void Update() override;
    void Serialize(engine::Fields& f) override;

    float rotateSpeed = 0;     // degrees per second
    int rotateDirection = 0;   // 0 own x, 1 own y, 2 own z; anything else turns nothing
    engine::Transform* _cacheTransform = nullptr;
};

// The name of a value is also the name of its template in the units folder.
enum class SceneVehicleType { CableCar = 0 };
std::string SceneVehicleTypeName(SceneVehicleType type);

// Where riders of a scenic vehicle sit.
class SceneVehicleMono : public engine::Behaviour {
public:
    void Serialize(engine::Fields& f) override;

    engine::Ref<engine::SceneObject> aiPoint, PlayerPoint;
};

// A scenic ride vehicle as set in the scene: its template, where it is created and the route its
// path tween shuttles along (`moveSpeed` is the seconds of one pass). The level spawner creates it.
struct SceneVehicle {
    // Creates the vehicle from its template at CreatePosition and starts its shuttle along Route;
    // none when the record has no CreatePosition or the template is missing.
    engine::SceneObject* Create();
    void Serialize(engine::Fields& f);

    int ID = 0;
    SceneVehicleType VehicleType = SceneVehicleType::CableCar;
    float moveSpeed = 10;
    engine::Ref<engine::SceneObject> CreatePosition;
    std::vector<engine::Ref<engine::SceneObject>> Route;
    engine::Ref<SceneVehicleMono> sceneVehicleMono;
    engine::TweenPtr tweener;
};

struct VehiclePoint {
    bool used = false;
    engine::Ref<engine::SceneObject> point;
};

class AttackUnits : public engine::Behaviour {
public:
    // The attacker's attack points less the defender's defence points, truncated.
    static int GetReadDamage(const HAttakcer& attacker, const HDefender& defender);
    static void playHurtParticle(HAttakcer* /*attacker*/, HDefender* /*defender*/) {}
    static void OnHit(HAttakcer* /*attacker*/, HDefender* /*defender*/) {}

    void Serialize(engine::Fields& f) override;

    std::string _ta;  // text asset path, not read
};

class Gravitationalinduction : public engine::Behaviour {
public:
    void Serialize(engine::Fields& f) override;

    float Speed = 1;
    engine::Vector3 v{0, 0, 0};
};

class Jet : public engine::Behaviour {};
