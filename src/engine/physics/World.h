#pragma once
// Internal to the physics: the one Bullet world every enabled collider and body lives in, and how the
// engine's components map onto its objects. Nothing outside src/engine/physics/ (and the benchmarks
// that compare it with raw Bullet) includes this.
//
// - A trigger, or a solid collider with no body, is a collision object of its own, placed from its
//   transform. A solid collider with a body is a child of that body's compound shape.
// - Every object carries its layer as its filter group, so a query's layer mask is one filter test;
//   a body's group is the union of its colliders' layers and each child is tested again on a hit.
// - Placement follows Transform::Moved(): a query or step re-places only what moved since the last.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Types.h"

namespace engine {
class Collider;
class Rigidbody;
class CharacterJoint;
class Transform;

namespace physics_detail {

struct BodySlot;

// What a collider was built from, to see when it must be rebuilt.
struct ShapeKey {
    int kind = 0;  // 1 box, 2 sphere, 3 capsule
    Vector3 center{0}, size{0};
    float radius = 0, height = 0;
    Vector3 scale{1};
    bool trigger = false;
    int layer = 0;
    bool operator==(const ShapeKey&) const = default;
};

struct ColliderSlot {
    Collider* owner = nullptr;
    uint64_t order = 0;        // creation order
    bool wanted = false;       // enabled on an active object
    bool counted = false;      // counted in the transforms' physicsBelow
    bool queued = false;       // waiting in the world's list of colliders to (re)build
    uint64_t visited = 0;      // the sync that last placed it
    ShapeKey key;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;  // its own object (triggers, static solids)
    BodySlot* body = nullptr;                   // the attached body, if any
    int child = -1;                             // index in the body's compound
    btTransform local;                          // pose in the body's frame, when a child
};

struct BodySlot {
    Rigidbody* owner = nullptr;
    uint64_t order = 0;
    bool wanted = false;
    bool counted = false;
    bool queued = false;
    uint64_t visited = 0;
    bool inWorld = false;
    bool shapeStale = false;  // its children changed: rebuild the compound
    bool kinematic = false, frozen = false, gravity = true;
    float mass = 1;
    int depth = 0;  // in the hierarchy: parents write back first
    std::unique_ptr<btCompoundShape> compound = std::make_unique<btCompoundShape>(false, 0);
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderSlot*> children;  // compound order
    std::vector<ColliderSlot*> attached;  // every collider (triggers too) moved by this body
    Vector3 placedPosition{0};            // the pose last given to or taken from the transform
    Quaternion placedRotation{1, 0, 0, 0};
    Vector3 lastVelocity{0}, lastAngular{0};  // as last handed to the game
    btVector3 stepVelocity;                   // before the step (free flight keeps the exact path)
    bool touched = false;                     // in a solid contact this step
    int joints = 0;                           // constraints holding it
};

struct JointSlot {
    CharacterJoint* owner = nullptr;
    bool wanted = false;
    std::unique_ptr<btTypedConstraint> constraint;
    BodySlot* a = nullptr;
    BodySlot* b = nullptr;
};

// Friend of the components: reaches their slots and pending forces.
struct Access {
    static ColliderSlot*& Slot(Collider& c);
    static BodySlot*& Slot(Rigidbody& r);
    static JointSlot*& Slot(CharacterJoint& j);
    static Vector3& Force(Rigidbody& r);
    static Vector3& Torque(Rigidbody& r);
};

class World {
public:
    static World& Get();

    // Two colliders in contact, the earlier-made first.
    struct Touch {
        Collider* a;
        Collider* b;
        uint64_t oa, ob;
        bool trigger;
        const btCollisionObject* objectA;  // null once it left the world
        const btCollisionObject* objectB;
    };

    btDiscreteDynamicsWorld& bullet() { return *world_; }
    // Brings the Bullet world up to date with the components and transforms.
    void Sync();
    // One fixed step: sync, fields, forces, the solver, write-back, contacts.
    void Step(float dt);

    // Component notifications.
    void Want(Collider& c, bool on);
    void Want(Rigidbody& r, bool on);
    void Want(CharacterJoint& j, bool on);
    void Gone(Collider& c);
    void Gone(Rigidbody& r);
    void Gone(CharacterJoint& j);

    // The collider behind a query or contact result (`child` is the compound index, if any).
    Collider* ColliderOf(const btCollisionObject* o, int child) const;
    // A shape for the collider as it stands now (Overlaps, whatever its flags).
    static std::unique_ptr<btCollisionShape> MakeShape(const Collider& c, ShapeKey& key);
    static btTransform PoseOf(const Transform& t);
    // The ray or sweep length that reaches past everything in the world.
    float Reach(const btVector3& from, float maxDistance) const;
    // Angular velocity change of a body from an angular impulse (world axes).
    Vector3 AngularImpulse(Rigidbody& r, const Vector3& impulse) const;

private:
    World();
    void BuildCollider(ColliderSlot& s);
    void DropCollider(ColliderSlot& s);
    void PlaceCollider(ColliderSlot& s);
    void BuildBody(BodySlot& b);
    void DropBody(BodySlot& b);
    void PlaceBody(BodySlot& b);
    void RebuildCompound(BodySlot& b);
    void BuildJoints();
    void DropJoints(BodySlot& b);
    void Release(JointSlot& j);  // its constraint out of the world
    void Visit(Transform& t);
    void CheckFields();
    void Contacts();
    void Deliver();
    void Unpair(const btCollisionObject* o);  // it leaves the world: its pairs end at the next step
    ColliderSlot* SlotOf(const btCollisionObject* o, int child) const;

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<btOverlapFilterCallback> filter_;

    uint64_t serial_ = 0;
    uint64_t syncs_ = 0;  // a moved parent and its moved child place the child once
    std::vector<ColliderSlot*> colliders_;  // every slot, creation order
    std::vector<BodySlot*> bodies_;         // every slot, creation order
    std::vector<JointSlot*> joints_;
    std::vector<ColliderSlot*> queuedColliders_;
    std::vector<BodySlot*> queuedBodies_;
    std::vector<BodySlot*> dynamic_;  // in the world and dynamic, parents first
    bool dynamicStale_ = false;
    bool jointsStale_ = false;
    Vector3 gravity_{0, 0, 0};
    std::vector<std::unique_ptr<btCollisionShape>> retired_;  // replaced shapes, freed after the sync

    std::vector<Touch> touching_;  // the pairs touching, in delivery order
    std::vector<Touch> pending_;   // this step's, found before the write-back
    std::vector<Touch> carried_;   // pairs of sleeping objects, unchanged since the last step
    bool forgotten_ = false;       // blanked entries to drop

public:
    // A collider going away: its contacts end without callbacks.
    void Forget(const Collider* c);
};

inline btVector3 Bt(const Vector3& v) { return {v.x, v.y, v.z}; }
inline Vector3 Gl(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion Bt(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion Gl(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

}  // namespace physics_detail
}  // namespace engine
