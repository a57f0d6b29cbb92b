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

#include "engine/core/Object.h"
#include "engine/core/SlabPool.h"
#include "engine/core/Types.h"

namespace engine {
class Collider;
class Rigidbody;
class CharacterJoint;
class Transform;
class Behaviour;

namespace physics_detail {

struct BodySlot;

// What a collider was built from, to see when it must be rebuilt. What the step compares comes first,
// next to the slot's owner.
struct ShapeKey {
    int kind = 0;  // 1 box, 2 sphere, 3 capsule
    bool trigger = false;
    Vector3 center{0}, size{0};
    float radius = 0, height = 0;
    Vector3 scale{1};
    int layer = 0;
    bool operator==(const ShapeKey&) const = default;
};

// What a transform's list of physics components holds: a collider's slot or a body's. Each fixed step
// reads every slot, and a thousand slots are more than the cache keeps from one step to the next: what
// it reads sits together, at the end of the base and the start of each kind's own fields.
struct ComponentSlot {
    explicit ComponentSlot(bool body) : isBody(body) {}
    // Beside each other in the slab pool, apart from the rest of the heap. Deleted as their own kind.
    static void* operator new(std::size_t size) { return SlabPool::Take(size); }
    static void operator delete(void* p, std::size_t size) { SlabPool::Give(p, size); }
    const bool isBody;
    Transform* here = nullptr;  // the transform listing it, from its component's Awake
    size_t index = 0;           // in the world's list of its kind (any order: the slot keeps its own)
    size_t queueIndex = 0;      // in its queue while queued
    uint64_t order = 0;         // creation order
    uint64_t visited = 0;       // the sync that last placed it
    uint64_t listed = 0;        // the last contact pass that listed it (or its object)
    bool ordered = false;       // the order is taken at the component's first wish
    // Read every step.
    bool wanted = false;   // enabled on an active object
    bool counted = false;  // counted in the transforms' physicsBelow
    bool queued = false;   // waiting in the world's list to (re)build
};

struct ColliderSlot : ComponentSlot {
    ColliderSlot() : ComponentSlot(false) {}
    // Read every step.
    Collider* owner = nullptr;
    std::unique_ptr<btCollisionShape> shape;
    ShapeKey key;
    // Read when it moves or builds.
    std::unique_ptr<btCollisionObject> object;  // its own object (triggers, static solids)
    BodySlot* body = nullptr;                   // the attached body, if any
    int child = -1;                             // index in the body's compound
    btTransform local;                          // pose in the body's frame, when a child
};

struct BodySlot : ComponentSlot {
    BodySlot() : ComponentSlot(true) {}
    ~BodySlot() { body.reset(); }  // before the compound it names
    // Read every step, resting or not.
    Rigidbody* owner = nullptr;
    std::unique_ptr<btRigidBody> body;
    Vector3 lastVelocity{0}, lastAngular{0};  // as last handed to the game
    Vector3 stepVelocity{0};                  // before the step (free flight keeps the exact path)
    float mass = 1;
    int joints = 0;  // constraints holding it
    bool kinematic : 1 = false, frozen : 1 = false, gravity : 1 = true;
    bool touched : 1 = false;  // in a solid contact this step
    // Read when it moves or builds.
    Vector3 heldVelocity{0};  // the linear velocity Bullet holds (none once asleep): kept by every write to it
    size_t dynamicIndex = 0;
    bool torn = false;  // its component was torn down (left its transform's list)
    bool inWorld = false;
    bool shapeStale = false;  // its children changed: rebuild the compound
    int depth = 0;            // in the hierarchy: parents write back first
    const Rigidbody* rig = nullptr;  // the first body of its chain of joints, once asked (see RigOf)
    std::unique_ptr<btCompoundShape> compound = std::make_unique<btCompoundShape>(false, 0);
    std::vector<ColliderSlot*> children;  // compound order
    std::vector<ColliderSlot*> attached;  // every collider (triggers too) moved by this body
    Vector3 placedPosition{0};            // the pose last given to or taken from the transform
    Quaternion placedRotation{1, 0, 0, 0};
};

struct JointSlot {
    static void* operator new(std::size_t size) { return SlabPool::Take(size); }
    static void operator delete(void* p, std::size_t size) { SlabPool::Give(p, size); }
    CharacterJoint* owner = nullptr;
    size_t index = 0;  // in the world's list, which keeps the order the constraints are added in
    bool wanted = false;
    std::unique_ptr<btTypedConstraint> constraint;
    BodySlot* a = nullptr;
    BodySlot* b = nullptr;
    // The body of the joint's own object, as last looked up, and Rigidbody::Made() then: every
    // build of the joints reads every joint, and a look through the object's components is most of it.
    Ref<Rigidbody> own;
    bool owned = false;
    uint64_t ownSeen = ~uint64_t{0};
};

// Friend of the components: reaches their slots and pending forces.
struct Access {
    static ColliderSlot*& Slot(Collider& c);
    static BodySlot*& Slot(Rigidbody& r);
    static JointSlot*& Slot(CharacterJoint& j);
    static Vector3& Force(Rigidbody& r);
    static Vector3& Torque(Rigidbody& r);
    static size_t& Live(Collider& c);
    static size_t& Live(Rigidbody& r);
};

// Live components in creation order: a destroy blanks its entry in constant time, the next read
// closes the gaps in one pass.
template <class T>
class LiveList {
public:
    void Add(T& x) {
        Access::Live(x) = all_.size();
        all_.push_back(&x);
    }
    void Remove(T& x) {
        all_[Access::Live(x)] = nullptr;
        holes_ = true;
    }
    const std::vector<T*>& Read() {
        if (holes_) {
            std::erase(all_, nullptr);
            for (size_t i = 0; i < all_.size(); ++i) Access::Live(*all_[i]) = i;
            holes_ = false;
        }
        return all_;
    }

private:
    std::vector<T*> all_;
    bool holes_ = false;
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
        ColliderSlot* slotA;  // a's and b's, while the entry is not forgotten
        ColliderSlot* slotB;
    };

    // The world, with every object that left it taken out.
    btDiscreteDynamicsWorld& bullet() {
        Flush();
        return *world_;
    }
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
    // A component woke (it joins its transform's list) or is torn down (it leaves it).
    void Woke(Collider& c);
    void Woke(Rigidbody& r);
    void Unlist(Collider& c);
    void Unlist(Rigidbody& r);

    // The collider behind a query or contact result (`child` is the compound index, if any).
    Collider* ColliderOf(const btCollisionObject* o, int child) const;
    // A shape for the collider as it stands now (Overlaps, whatever its flags).
    static std::unique_ptr<btCollisionShape> MakeShape(const Collider& c, ShapeKey& key);
    static btTransform PoseOf(const Transform& t);
    // The ray or sweep length that reaches past everything in the world.
    float Reach(const btVector3& from, float maxDistance) const;
    // Bullet's ray test for a callback that keeps only its closest hit: the same shapes tried in the
    // same order, but no branch of the bounds tree that starts past the closest hit so far, so a ray
    // through a crowd costs what lies before its hit, not every row behind it.
    void RayClosest(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& cb);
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
    // A collider's own object leaves the world: taken out with the others at the next use of it.
    void Leave(std::unique_ptr<btCollisionObject> o);
    void Flush() {
        if (!leaving_.empty()) TakeOut();
    }
    void TakeOut();
    void Visit(Transform& t, bool rechain);
    // The colliders at and below `top` whose body is not the one they were built with.
    void Rechain(Transform& top);
    void Unlist(ComponentSlot& s);
    void CompactDynamic();
    // The fields against what the objects were built from; notes the bodies given a velocity or force.
    void CheckFields();
    void Push(BodySlot& b);  // the game's velocities and forces into the body
    void Contacts();
    void Deliver();
    void DeliverChanges();  // the lists differ from the last step's
    void Stay(const Touch& t);
    // It leaves the world: its pairs end at the next step (`s`: the slot it stands for).
    void Unpair(const btCollisionObject* o, const ComponentSlot& s);
    ColliderSlot* SlotOf(const btCollisionObject* o, int child) const;

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<btOverlapFilterCallback> filter_;

    uint64_t serial_ = 0;
    uint64_t syncs_ = 0;  // a moved parent and its moved child place the child once
    uint64_t contactPasses_ = 1;
    // Only a slot marked by this contact pass or the one before can be named in the lists.
    bool MaybeListed(const ComponentSlot& s) const { return s.listed + 1 >= contactPasses_; }
    void Mark(ColliderSlot& a, ColliderSlot& b, const btCollisionObject* oa, const btCollisionObject* ob);
    std::vector<ColliderSlot*> colliders_;  // every slot (swap-and-pop: the slots keep the order)
    std::vector<BodySlot*> bodies_;         // every slot with an order
    std::vector<JointSlot*> joints_;        // made order; a gone one is blanked until the next build
    bool jointHoles_ = false;
    std::vector<ColliderSlot*> queuedColliders_;  // a gone one is blanked
    std::vector<BodySlot*> queuedBodies_;
    std::vector<BodySlot*> dynamic_;  // in the world and dynamic, parents first; a dropped one blanked
    bool dynamicStale_ = false;
    bool dynamicHoles_ = false;
    std::vector<BodySlot*> pushed_;  // seen by the last look at the fields with a velocity or force to take
    std::vector<Behaviour*> told_;  // the receivers of one contact callback
    bool telling_ = false;
    bool jointsStale_ = false;
    Vector3 gravity_{0, 0, 0};
    std::vector<std::unique_ptr<btCollisionShape>> retired_;  // replaced shapes, freed after the sync
    std::vector<std::unique_ptr<btCollisionObject>> leaving_;  // in the order they left

    std::vector<Touch> touching_;  // the pairs touching, in delivery order
    std::vector<Touch> pending_;   // this step's, found before the write-back
    std::vector<Touch> carried_;   // pairs of sleeping objects, unchanged since the last step
    bool forgotten_ = false;       // blanked entries to drop
    bool steady_ = false;          // this step found the last step's pairs, all asleep: kept in place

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
