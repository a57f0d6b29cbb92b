#include "engine/physics/World.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace engine::physics_detail {

ColliderSlot*& Access::Slot(Collider& c) { return c.slot_; }
BodySlot*& Access::Slot(Rigidbody& r) { return r.slot_; }
JointSlot*& Access::Slot(CharacterJoint& j) { return j.slot_; }
Vector3& Access::Force(Rigidbody& r) { return r.force_; }
Vector3& Access::Torque(Rigidbody& r) { return r.torque_; }
size_t& Access::Live(Collider& c) { return c.live_; }
size_t& Access::Live(Rigidbody& r) { return r.live_; }

namespace {

constexpr int kOwnObject = 1;  // user index of a collider's own object (user pointer: its slot)
constexpr int kBodyObject = 2;  // user index of a body (user pointer: its slot)
constexpr int kLeavingObject = 3;  // user index of an object waiting to be taken out (no slot)
// Taking out this many at once, and an eighth of the still objects or more, prunes their tree in one walk.
constexpr size_t kLeavingBatch = 256;
// A new contact counts once its shapes are this close; a known one holds while Bullet keeps points.
constexpr float kTouchSkin = 2e-3f;

BodySlot* BodyOf(const btCollisionObject* o) {
    if (o->getUserIndex() == kBodyObject) return static_cast<BodySlot*>(o->getUserPointer());
    if (o->getUserIndex() == kOwnObject) return static_cast<ColliderSlot*>(o->getUserPointer())->body;
    return nullptr;
}

// The first body of a body's chain of joints: a ragdoll's bones share it. Taken from the components
// when first asked after the body was built, which may be before it is (its colliders pair first).
const Rigidbody* RigOf(BodySlot& b) {
    if (!b.rig) {
        const Rigidbody* x = b.owner;
        for (int n = 0; n < 64; ++n) {  // a loop of joints ends somewhere
            const auto* j = x->gameObject() ? x->gameObject()->GetComponent<CharacterJoint>() : nullptr;
            const Rigidbody* next = j ? j->connectedBody.get() : nullptr;
            if (!next || next == x) break;
            x = next;
        }
        b.rig = x;
    }
    return b.rig;
}

// Pairs only where one side has a body (kinematic counts), never within one body, nor between two
// kinematic bodies joined into one rig: an animated ragdoll's bones, which the animation moves through
// one another and whose contacts nothing takes, while each pair would cost its narrow phase and a
// trigger stay every step. Asked again as the bounds move, never for a pair Bullet keeps.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        BodySlot* a = BodyOf(static_cast<btCollisionObject*>(p0->m_clientObject));
        BodySlot* b = BodyOf(static_cast<btCollisionObject*>(p1->m_clientObject));
        if (!(a || b) || a == b) return false;
        return !(a && b && a->owner->isKinematic && b->owner->isKinematic && RigOf(*a) == RigOf(*b));
    }
};

int Depth_World(const Transform& t) {
    int d = 0;
    for (const Transform* p = t.parent(); p; p = p->parent()) ++d;
    return d;
}

float MaxAbs_World(float x, float y) {
    return std::max(std::abs(x), std::abs(y));
}

// The body a collider moves with, if that body is in use: the nearest body on its object or a
// parent, read from the transforms' lists.
BodySlot* ResolveBody(const ColliderSlot& s) {
    for (const Transform* t = &s.owner->transform(); t; t = t->parent())
        for (ComponentSlot* x : t->physicsHere())
            if (x->isBody) {
                auto* b = static_cast<BodySlot*>(x);
                return b->wanted ? b : nullptr;
            }
    return nullptr;
}

bool ChainReparented(const Transform& t) {
    for (const Transform* p = t.parent(); p; p = p->parent())
        if (p->reparented()) return true;
    return false;
}

bool Near(const btTransform& x, const btTransform& y) {
    return (x.getOrigin() - y.getOrigin()).length2() < 1e-10f &&
           std::abs(std::abs(x.getRotation().dot(y.getRotation())) - 1) < 1e-7f;
}

template <class T>
void EraseOne(std::vector<T*>& v, T* x) {
    auto it = std::find(v.begin(), v.end(), x);
    if (it != v.end()) v.erase(it);
}

// The receivers are listed first (a handler may add components); the list is kept from one
// contact to the next, and a handler that steps the physics gets one of its own.
template <class Fn>
void Tell(Collider* target, std::vector<Behaviour*>& kept, bool& busy, Fn fn) {
    if (!target->IsAlive() || !target->gameObject()) return;
    std::vector<Behaviour*> own;
    std::vector<Behaviour*>& list = busy ? own : kept;
    bool outer = !busy;
    busy = true;
    list.clear();
    for (auto& comp : target->gameObject()->components()) list.push_back(comp.get());
    for (Behaviour* b : list)
        if (b->IsAlive() && b->isActiveAndEnabled()) Lifecycle::Call(b, "contact", [&] { fn(b); });
    if (outer) busy = false;
}

}  // namespace

World& World::Get() {
    // Kept for the whole run: components destroyed at exit still leave it.
    static World* world = [] {
        // Bullet's objects and its bounds tree are read every step: they come from the engine's pool.
        btAlignedAllocSetCustomAligned([](std::size_t size, int alignment) { return SlabPool::TakeAny(size, alignment); },
                                       [](void* p) { SlabPool::GiveAny(p); });
        auto* w = new World;
        Engine::AddSystem(Engine::Pass::FixedStep, [w] { w->Step(Time::fixedDeltaTime()); });
        // What the frame destroyed leaves the world in the frame.
        Engine::AddSystem(Engine::Pass::FrameEnd, [w] { w->Flush(); });
        return w;
    }();
    return *world;
}

World::World()
    : config_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       config_.get())),
      filter_(std::make_unique<PairFilter>()) {
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
    // Static objects get their bounds when placed; the step refreshes only what moves.
    world_->setForceUpdateAllAabbs(false);
    gravity_ = Physics::gravity;
    world_->setGravity(Bt(gravity_));
}

// --- shapes and poses ---

btTransform World::PoseOf(const Transform& t) { return btTransform(Bt(t.rotation()), Bt(t.position())); }

namespace {
ShapeKey FieldsOf(const Collider& c) {
    ShapeKey k;
    if (auto* bx = dynamic_cast<const BoxCollider*>(&c)) {
        k.kind = 1;
        k.center = bx->center;
        k.size = bx->size;
    } else if (auto* sp = dynamic_cast<const SphereCollider*>(&c)) {
        k.kind = 2;
        k.center = sp->center;
        k.radius = sp->radius;
    } else if (auto* cp = dynamic_cast<const CapsuleCollider*>(&c)) {
        k.kind = 3;
        k.center = cp->center;
        k.radius = cp->radius;
        k.height = cp->height;
    }
    k.trigger = c.isTrigger;
    return k;
}

// The fields again, cheaply, for the per-step look: the kind is known.
[[gnu::always_inline]] inline bool FieldsDiffer(const Collider& c, const ShapeKey& k) {
    if (c.isTrigger != k.trigger) return true;
    switch (k.kind) {
        case 1: {
            auto& b = static_cast<const BoxCollider&>(c);
            return b.center != k.center || b.size != k.size;
        }
        case 2: {
            auto& s = static_cast<const SphereCollider&>(c);
            return s.center != k.center || s.radius != k.radius;
        }
        case 3: {
            auto& s = static_cast<const CapsuleCollider&>(c);
            return s.center != k.center || s.radius != k.radius || s.height != k.height;
        }
    }
    return false;
}

ShapeKey KeyOf_World(const Collider& c) {
    ShapeKey k = FieldsOf(c);
    k.scale = c.transform().lossyScale();
    k.layer = c.gameObject()->layer() & 31;
    return k;
}

// KeyOf_World(c) != k without making the key again: the kind is known.
bool KeyDiffers_World(const Collider& c, const ShapeKey& k) {
    return FieldsDiffer(c, k) || (c.gameObject()->layer() & 31) != k.layer ||
           c.transform().lossyScale() != k.scale;
}

// Where the collider's shape sits in the world: its centre through the object's placement.
btTransform ColliderPose(const Collider& c, const ShapeKey& k) {
    const Transform& t = c.transform();
    return btTransform(Bt(t.rotation()), Bt(k.center == Vector3(0) ? t.position() : t.TransformPoint(k.center)));
}
}  // namespace

std::unique_ptr<btCollisionShape> World::MakeShape(const Collider& c, ShapeKey& key) {
    key = KeyOf_World(c);
    const Vector3 sc = key.scale;
    switch (key.kind) {
        case 1: {
            Vector3 half = glm::max(glm::abs(key.size * sc) * 0.5f, Vector3(1e-4f));
            auto box = std::make_unique<btBoxShape>(Bt(half));
            // Bullet rounds a box's edges by its margin: keep that small beside the box.
            box->setMargin(std::min(0.04f, 0.2f * std::min({half.x, half.y, half.z})));
            return box;
        }
        case 2: {
            float r = key.radius * std::max(MaxAbs_World(sc.x, sc.y), std::abs(sc.z));
            return std::make_unique<btSphereShape>(std::max(r, 1e-4f));
        }
        case 3: {
            float r = std::max(key.radius * MaxAbs_World(sc.x, sc.z), 1e-4f);
            float h = key.height * std::abs(sc.y);
            return std::make_unique<btCapsuleShape>(r, std::max(0.0f, h - 2 * r));
        }
    }
    return std::make_unique<btSphereShape>(1e-4f);
}

Collider* World::ColliderOf(const btCollisionObject* o, int child) const {
    ColliderSlot* s = o ? SlotOf(o, child) : nullptr;
    return s ? s->owner : nullptr;
}

float World::Reach(const btVector3& from, float maxDistance) const {
    btVector3 lo, hi;
    broadphase_->getBroadphaseAabb(lo, hi);
    btVector3 far(std::max(std::abs(lo.x() - from.x()), std::abs(hi.x() - from.x())),
                  std::max(std::abs(lo.y() - from.y()), std::abs(hi.y() - from.y())),
                  std::max(std::abs(lo.z() - from.z()), std::abs(hi.z() - from.z())));
    return std::min(maxDistance, far.length() + 1);
}

void World::RayClosest(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& cb) {
    Flush();
    // As btSingleRayCallback sets the ray up.
    btVector3 dir = (to - from).normalized();
    btVector3 inverse(dir[0] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir[0],
                      dir[1] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir[1],
                      dir[2] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir[2]);
    unsigned signs[3] = {inverse[0] < 0, inverse[1] < 0, inverse[2] < 0};
    const btScalar length = dir.dot(to - from);
    btTransform fromPose(btQuaternion::getIdentity(), from), toPose(btQuaternion::getIdentity(), to);
    std::vector<const btDbvtNode*> stack;
    for (const btDbvt& tree : broadphase_->m_sets) {
        if (!tree.m_root) continue;
        stack.assign(1, tree.m_root);
        while (!stack.empty()) {
            if (cb.m_closestHitFraction == 0) return;
            const btDbvtNode* node = stack.back();
            stack.pop_back();
            btVector3 bounds[2] = {node->volume.Mins(), node->volume.Maxs()};
            btScalar entry = 1;
            // A shape reports only a hit nearer than the closest so far; the slack keeps rounding
            // from passing over one that is not.
            const btScalar reach = cb.m_closestHitFraction * length + btScalar(1e-3);
            if (!btRayAabb2(from, inverse, signs, bounds, entry, 0, std::min(length, reach))) continue;
            if (node->isinternal()) {
                stack.push_back(node->childs[0]);
                stack.push_back(node->childs[1]);
                continue;
            }
            auto* proxy = static_cast<btBroadphaseProxy*>(node->data);
            auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
            if (cb.needsCollision(object->getBroadphaseHandle()))
                btCollisionWorld::rayTestSingle(fromPose, toPose, object, object->getCollisionShape(),
                                                object->getWorldTransform(), cb);
        }
    }
}

Vector3 World::AngularImpulse(Rigidbody& r, const Vector3& impulse) const {
    BodySlot* b = Access::Slot(r);
    if (b && b->inWorld && !b->kinematic && b->body)
        return Gl((b->body->getInvInertiaTensorWorld() * Bt(impulse)) * b->body->getAngularFactor());
    return impulse / (r.mass > 0 ? r.mass : 1);
}

// --- notifications ---

namespace {
template <class S>
void Enqueue_World(S* s, std::vector<S*>& queue) {
    if (s->queued) return;
    s->queued = true;
    s->queueIndex = queue.size();
    queue.push_back(s);
}

// Out of its queue in constant time: blanked, skipped by the sync.
template <class S>
void Unqueue_World(S* s, std::vector<S*>& queue) {
    if (!s->queued) return;
    queue[s->queueIndex] = nullptr;
    s->queued = false;
}

// Queued by one pass over a list in any order: put in creation order, as a pass over the
// components in creation order would have queued them.
template <class S>
void OrderQueued_World(std::vector<S*>& queue, size_t from) {
    if (queue.size() - from < 2) return;
    std::sort(queue.begin() + static_cast<std::ptrdiff_t>(from), queue.end(),
              [](const S* x, const S* y) { return x->order < y->order; });
    for (size_t i = from; i < queue.size(); ++i) queue[i]->queueIndex = i;
}

template <class S, class C>
S* Make_World(C& owner, std::vector<S*>& all) {
    auto* s = new S;
    s->owner = &owner;
    s->index = all.size();
    all.push_back(s);
    return s;
}

// Swap-and-pop: the list is in no order, each slot keeps its own.
template <class S>
void Drop_World(S* s, std::vector<S*>& all) {
    S* last = all.back();
    all[s->index] = last;
    last->index = s->index;
    all.pop_back();
}

// A component's slot made on first sight, its place in the creation order taken at its first wish,
// then its wish to be in the world noted, counted on its transforms and queued for the next sync.
template <class S, class C>
void Wish(S*& s, C& owner, bool on, uint64_t& serial, std::vector<S*>& all, std::vector<S*>& queue) {
    if (!s) s = Make_World<S>(owner, all);
    if (!s->ordered) {
        s->order = serial++;
        s->ordered = true;
    }
    if (on == s->wanted) return;
    s->wanted = on;
    if (on != s->counted) {
        s->counted = on;
        owner.transform().CountPhysics(on ? 1 : -1);
    }
    Enqueue_World(s, queue);
}
}  // namespace

void World::Want(Collider& c, bool on) { Wish(Access::Slot(c), c, on, serial_, colliders_, queuedColliders_); }
void World::Want(Rigidbody& r, bool on) { Wish(Access::Slot(r), r, on, serial_, bodies_, queuedBodies_); }

void World::Woke(Collider& c) {
    ColliderSlot* s = Access::Slot(c);
    if (!s || s->here) return;
    s->here = &c.transform();
    s->here->physicsHere().push_back(s);
}

void World::Woke(Rigidbody& r) {
    BodySlot*& b = Access::Slot(r);
    if (!b) b = Make_World<BodySlot>(r, bodies_);
    if (b->here) return;
    b->here = &r.transform();
    b->here->physicsHere().push_back(b);
    // Even a body out of use stops the colliders below at it: they look again at the next sync.
    Enqueue_World(b, queuedBodies_);
}

void World::Unlist(ComponentSlot& s) {
    if (!s.here) return;
    EraseOne(s.here->physicsHere(), &s);  // an object's few components
    s.here = nullptr;
}

void World::Unlist(Collider& c) {
    if (ColliderSlot* s = Access::Slot(c)) Unlist(*s);
}

void World::Unlist(Rigidbody& r) {
    BodySlot* b = Access::Slot(r);
    if (!b || !b->here) return;
    Unlist(*b);
    b->torn = true;
    Enqueue_World(b, queuedBodies_);
}

void World::Want(CharacterJoint& j, bool on) {
    JointSlot*& s = Access::Slot(j);
    if (!s) {
        s = new JointSlot;
        s->owner = &j;
        s->index = joints_.size();
        joints_.push_back(s);
    }
    s->wanted = on;
    if (!on) Release(*s);
    jointsStale_ = true;
}

void World::Release(JointSlot& j) {
    if (!j.constraint) return;
    bullet().removeConstraint(j.constraint.get());
    j.constraint.reset();
    if (j.a) --j.a->joints;
    if (j.b) --j.b->joints;
    j.a = j.b = nullptr;
}

void World::Gone(Collider& c) {
    ColliderSlot* s = Access::Slot(c);
    if (!s) return;
    Forget(&c);
    DropCollider(*s);
    Unlist(*s);
    Drop_World(s, colliders_);
    Unqueue_World(s, queuedColliders_);
    if (s->shape) retired_.push_back(std::move(s->shape));
    delete s;
    Access::Slot(c) = nullptr;
}

void World::Gone(Rigidbody& r) {
    BodySlot* b = Access::Slot(r);
    if (!b) return;
    DropBody(*b);
    for (ColliderSlot* s : b->attached) {
        // Its colliders stay where they are until the next sync re-attaches them.
        if (s->object) {
            Unpair(s->object.get(), *s);
            Leave(std::move(s->object));
        }
        s->body = nullptr;
        s->child = -1;
        Enqueue_World(s, queuedColliders_);
    }
    if (b->joints > 0)
        for (JointSlot* j : joints_) {
            if (!j) continue;
            if (j->a == b) j->a = nullptr;
            if (j->b == b) j->b = nullptr;
        }
    Unlist(*b);
    // Destroyed alone on a live object: the colliders below find their next body now, as the sync
    // that would have looked may not come before this slot goes.
    if (b->torn && r.gameObject() && !r.gameObject()->destroyed()) Rechain(r.transform());
    Drop_World(b, bodies_);
    Unqueue_World(b, queuedBodies_);
    // Moved out before the slot goes: the compound still names the children's shapes.
    b->body.reset();
    delete b;
    Access::Slot(r) = nullptr;
}

void World::Gone(CharacterJoint& j) {
    JointSlot* s = Access::Slot(j);
    if (!s) return;
    Want(j, false);
    joints_[s->index] = nullptr;  // closed up at the next build, which keeps the order
    jointHoles_ = true;
    delete s;
    Access::Slot(j) = nullptr;
}

void World::Forget(const Collider* gone) {
    // Only a collider seen in the last contact pass can be named in the lists.
    if (ColliderSlot* s = Access::Slot(*const_cast<Collider*>(gone)); s && !MaybeListed(*s)) return;
    // Blanked, not erased: the lists may be walked right now (a handler destroying a collider).
    for (auto* list : {&touching_, &pending_})
        for (Touch& t : *list)
            if (t.a == gone || t.b == gone) {
                t.a = t.b = nullptr;
                forgotten_ = true;
            }
}

// --- colliders ---

void World::DropCollider(ColliderSlot& s) {
    if (s.object) {
        Unpair(s.object.get(), s);
        Leave(std::move(s.object));
    }
    if (BodySlot* b = s.body) {
        EraseOne(b->attached, &s);
        if (s.child >= 0) {
            EraseOne(b->children, &s);
            b->shapeStale = true;
            Enqueue_World(b, queuedBodies_);
        }
    }
    s.body = nullptr;
    s.child = -1;
}

void World::Leave(std::unique_ptr<btCollisionObject> o) {
    if (!o->getBroadphaseHandle()) return;  // never placed
    o->setUserIndex(kLeavingObject);
    o->setUserPointer(nullptr);
    leaving_.push_back(std::move(o));
}

namespace {
// What taking the marked leaves out of a tree one at a time would leave, in one walk: a node left
// with one side gives way to it, every other node is refit to its children (Bullet keeps each node
// the bounds of its two), and the nodes that go are those Bullet would free. Without a climb to the
// root for each leaf, which in a tall tree of still objects built one insert at a time is the cost.
// `goes(data)` says whether a leaf goes.
template <class Goes>
void Prune_World(btDbvt& tree, Goes goes) {
    if (!tree.m_root) return;
    auto drop = [&tree](btDbvtNode* n) {  // as Bullet frees a node: the last one kept for the next insert
        btAlignedFree(tree.m_free);
        tree.m_free = n;
    };
    // Children before their parents. A node done holds what stands in its place in its parent field
    // (itself, a child, or nothing), read once by its parent, which then frees it if it went.
    struct Visit {
        btDbvtNode* node;
        bool open;
    };
    std::vector<Visit> stack{{tree.m_root, false}};
    while (!stack.empty()) {
        Visit& v = stack.back();
        btDbvtNode* n = v.node;
        if (n->isleaf()) {
            stack.pop_back();
            if (goes(n->data)) {
                --tree.m_leaves;
                n->parent = nullptr;
            } else {
                n->parent = n;
            }
            continue;
        }
        if (!v.open) {
            v.open = true;
            stack.push_back({n->childs[1], false});
            stack.push_back({n->childs[0], false});
            continue;
        }
        stack.pop_back();
        btDbvtNode* kept[2];
        for (int i = 0; i < 2; ++i) {
            btDbvtNode* c = n->childs[i];
            kept[i] = c->parent;
            if (kept[i] != c) drop(c);
        }
        if (kept[0] && kept[1]) {
            n->childs[0] = kept[0];
            n->childs[1] = kept[1];
            kept[0]->parent = kept[1]->parent = n;
            Merge(kept[0]->volume, kept[1]->volume, n->volume);
            n->parent = n;
        } else {
            n->parent = kept[0] ? kept[0] : kept[1];
        }
    }
    btDbvtNode* root = tree.m_root->parent;
    if (root != tree.m_root) drop(tree.m_root);
    if (root) root->parent = nullptr;
    tree.m_root = root;
}
}  // namespace

// Bullet's own removal, one object after the other. Many of the still ones at once leave the world
// exactly as they would, in steps that each keep Bullet's order where it counts: the pairs first, in
// the order the objects left (the pair list keeps its order by it), then the proxies and the world's
// list in that order again (the list's order decides the islands'), the still ones' leaves marked;
// then those leaves pruned from their tree in one walk.
void World::TakeOut() {
    auto leaving = std::move(leaving_);
    leaving_.clear();
    btDbvt& still = broadphase_->m_sets[1];
    if (leaving.size() < kLeavingBatch || leaving.size() * 8 < static_cast<size_t>(still.m_leaves)) {
        for (auto& o : leaving) world_->removeCollisionObject(o.get());
        return;
    }
    btDispatcher* dispatcher = dispatcher_.get();
    btOverlappingPairCache* pairs = broadphase_->getOverlappingPairCache();
    if (pairs->getNumOverlappingPairs() > 0)
        for (auto& o : leaving) {
            pairs->cleanProxyFromPairs(o->getBroadphaseHandle(), dispatcher);
            pairs->removeOverlappingPairsContainingProxy(o->getBroadphaseHandle(), dispatcher);
        }
    btDbvtProxy*& list = broadphase_->m_stageRoots[btDbvtBroadphase::STAGECOUNT];
    for (auto& o : leaving) {
        auto* p = static_cast<btDbvtProxy*>(o->getBroadphaseHandle());
        o->setBroadphaseHandle(nullptr);
        if (p->stage == btDbvtBroadphase::STAGECOUNT) {
            // The rest of Bullet's destroyProxy for a still one: out of its stage's list, freed; its
            // leaf keeps no proxy, which is what the pruning looks for.
            p->leaf->data = nullptr;
            if (p->links[0]) p->links[0]->links[1] = p->links[1];
            else list = p->links[1];
            if (p->links[1]) p->links[1]->links[0] = p->links[0];
            btAlignedFree(p);
            broadphase_->m_needcleanup = true;
        } else {
            broadphase_->destroyProxy(p, dispatcher);
        }
        world_->removeCollisionObject(o.get());
        o.reset();  // while it is still at hand
    }
    Prune_World(still, [](const void* proxy) { return proxy == nullptr; });
}

void World::BuildCollider(ColliderSlot& s) {
    DropCollider(s);
    if (s.shape) retired_.push_back(std::move(s.shape));
    if (!s.wanted || !s.owner->isActiveAndEnabled()) return;
    s.shape = MakeShape(*s.owner, s.key);
    BodySlot* b = ResolveBody(s);
    s.body = b;
    if (b) b->attached.push_back(&s);
    btTransform pose = ColliderPose(*s.owner, s.key);
    if (b && !s.key.trigger) {
        s.local = PoseOf(b->owner->transform()).inverse() * pose;
        s.child = static_cast<int>(b->children.size());
        b->children.push_back(&s);
        b->shapeStale = true;
        Enqueue_World(b, queuedBodies_);
        return;
    }
    s.object = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *s.object;
    o.setCollisionShape(s.shape.get());
    o.setUserPointer(&s);
    o.setUserIndex(kOwnObject);
    o.setWorldTransform(pose);
    int flags = s.key.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
    if (b) {
        // Moved with its body: checked against static shapes too.
        o.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        o.setActivationState(DISABLE_DEACTIVATION);
    } else {
        o.setCollisionFlags(flags | btCollisionObject::CF_STATIC_OBJECT);
        o.setActivationState(ISLAND_SLEEPING);
    }
    bullet().addCollisionObject(&o, 1 << s.key.layer, -1);
}

void World::PlaceCollider(ColliderSlot& s) {
    if (!s.shape) return;
    btTransform pose = ColliderPose(*s.owner, s.key);
    if (s.object) {
        s.object->setWorldTransform(pose);
        bullet().updateSingleAabb(s.object.get());
        return;
    }
    if (BodySlot* b = s.body; b && s.child >= 0) {
        btTransform local = PoseOf(b->owner->transform()).inverse() * pose;
        if (Near(local, s.local)) return;
        s.local = local;
        b->compound->updateChildTransform(s.child, local, true);
        if (b->inWorld) bullet().updateSingleAabb(b->body.get());
    }
}

// --- bodies ---

void World::DropJoints(BodySlot& b) {
    jointsStale_ = true;
    if (b.joints == 0) return;
    for (JointSlot* j : joints_)
        if (j && (j->a == &b || j->b == &b)) Release(*j);
}

void World::DropBody(BodySlot& b) {
    if (!b.inWorld) return;
    DropJoints(b);
    Unpair(b.body.get(), b);
    bullet().removeRigidBody(b.body.get());
    b.inWorld = false;
    if (!b.kinematic) {
        dynamic_[b.dynamicIndex] = nullptr;  // closed up before the next step walks the list
        dynamicHoles_ = true;
    }
}

void World::RebuildCompound(BodySlot& b) {
    while (b.compound->getNumChildShapes() > 0) b.compound->removeChildShapeByIndex(b.compound->getNumChildShapes() - 1);
    for (size_t i = 0; i < b.children.size(); ++i) {
        b.children[i]->child = static_cast<int>(i);
        b.compound->addChildShape(b.children[i]->local, b.children[i]->shape.get());
    }
    b.shapeStale = false;
}

void World::BuildBody(BodySlot& b) {
    DropBody(b);
    Rigidbody& r = *b.owner;
    if (!b.wanted || !r.isActiveAndEnabled()) {
        // Its colliders find their next body, or stand alone.
        for (ColliderSlot* s : std::vector<ColliderSlot*>(b.attached)) Enqueue_World(s, queuedColliders_);
        return;
    }
    RebuildCompound(b);
    b.kinematic = r.isKinematic;
    b.frozen = r.freezeAll;
    b.gravity = r.useGravity;
    b.mass = r.mass;
    b.depth = Depth_World(r.transform());
    b.rig = nullptr;  // its joints may have changed
    float mass = b.kinematic ? 0 : std::max(r.mass, 1e-4f);
    btVector3 inertia(0, 0, 0);
    if (!b.kinematic) {
        if (b.children.empty()) inertia = btVector3(1, 1, 1) * (0.1f * mass);  // a half-metre ball
        else b.compound->calculateLocalInertia(mass, inertia);
    }
    if (!b.body) {
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, b.compound.get(), inertia);
        b.body = std::make_unique<btRigidBody>(info);
        b.body->setUserPointer(&b);
        b.body->setUserIndex(kBodyObject);
    } else {
        b.body->setCollisionShape(b.compound.get());
        b.body->setMassProps(mass, inertia);
    }
    btRigidBody& body = *b.body;
    btTransform pose = PoseOf(r.transform());
    body.setWorldTransform(pose);
    body.setInterpolationWorldTransform(pose);
    b.placedPosition = r.transform().position();
    b.placedRotation = r.transform().rotation();
    int flags = body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    body.setFlags(b.gravity ? 0 : BT_DISABLE_WORLD_GRAVITY);
    if (b.kinematic) {
        body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
    } else {
        body.setCollisionFlags(flags);
        body.setDeactivationTime(0);
        body.setLinearVelocity(Bt(r.velocity));
        body.setAngularVelocity(Bt(r.angularVelocity));
    }
    b.heldVelocity = Gl(body.getLinearVelocity());
    b.touched = false;
    btVector3 factor = b.frozen ? btVector3(0, 0, 0) : btVector3(1, 1, 1);
    body.setLinearFactor(factor);
    body.setAngularFactor(factor);
    b.lastVelocity = r.velocity;
    b.lastAngular = r.angularVelocity;
    if (!b.kinematic || !b.children.empty()) {
        int group = 0;
        for (ColliderSlot* s : b.children) group |= 1 << s->key.layer;
        bullet().addRigidBody(&body, group, -1);
        // After adding: the world puts mass-less bodies to sleep, and a kinematic one must stay awake
        // for the step to take its velocity from its moves.
        body.forceActivationState(b.kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
        body.setGravity(b.gravity ? Bt(gravity_) : btVector3(0, 0, 0));
        b.inWorld = true;
        if (!b.kinematic) {
            b.dynamicIndex = dynamic_.size();
            dynamic_.push_back(&b);
            dynamicStale_ = true;
        }
    }
    jointsStale_ = true;
}

void World::PlaceBody(BodySlot& b) {
    if (!b.inWorld) return;
    const Transform& t = b.owner->transform();
    Vector3 p = t.position();
    Quaternion q = t.rotation();
    if (p == b.placedPosition && q == b.placedRotation) return;  // its own write-back
    b.placedPosition = p;
    b.placedRotation = q;
    btRigidBody& body = *b.body;
    body.setWorldTransform(btTransform(Bt(q), Bt(p)));
    if (!b.kinematic) {
        // Moved by the game: a dynamic body is set down there.
        body.setInterpolationWorldTransform(body.getWorldTransform());
        body.activate(true);
        int depth = Depth_World(t);
        if (depth != b.depth) {
            b.depth = depth;
            dynamicStale_ = true;
        }
    }
    bullet().updateSingleAabb(&body);
}

// --- joints ---

namespace {
// The first body on the joint's object, as a look through its components finds it: looked for again
// only when a body was made since, or the one found went (another may stand behind it).
Rigidbody* OwnBody_World(JointSlot& j, const CharacterJoint& cj) {
    Rigidbody* found = j.own.get();
    if (j.ownSeen == Rigidbody::Made() && (found || !j.owned)) return found;
    found = cj.gameObject()->GetComponent<Rigidbody>();
    j.own = found;
    j.owned = found != nullptr;
    j.ownSeen = Rigidbody::Made();
    return found;
}
}  // namespace

void World::BuildJoints() {
    jointsStale_ = false;
    if (jointHoles_) {
        std::erase(joints_, nullptr);
        for (size_t i = 0; i < joints_.size(); ++i) joints_[i]->index = i;
        jointHoles_ = false;
    }
    for (JointSlot* j : joints_) {
        if (j->constraint || !j->wanted) continue;
        CharacterJoint& cj = *j->owner;
        if (!cj.isActiveAndEnabled()) continue;
        Rigidbody* ra = OwnBody_World(*j, cj);
        Rigidbody* rb = cj.connectedBody.get();
        BodySlot* a = ra ? Access::Slot(*ra) : nullptr;
        BodySlot* b = rb ? Access::Slot(*rb) : nullptr;
        if (!a || !b || a == b || !a->inWorld || !b->inWorld || (a->kinematic && b->kinematic)) continue;
        // The joint's frame in A: at the anchor, X along the twist axis, Y along the swing axis.
        const Transform& ta = ra->transform();
        btTransform poseA = a->body->getWorldTransform(), poseB = b->body->getWorldTransform();
        btVector3 x = Bt(cj.axis).length2() > 1e-12f ? Bt(cj.axis).normalized() : btVector3(1, 0, 0);
        btVector3 y = Bt(cj.swingAxis) - x * x.dot(Bt(cj.swingAxis));
        if (y.length2() < 1e-12f) y = btVector3(0, 1, 0) - x * x.y();
        if (y.length2() < 1e-12f) y = btVector3(0, 0, 1);
        y.normalize();
        btVector3 z = x.cross(y);
        btMatrix3x3 basis(x.x(), y.x(), z.x(), x.y(), y.y(), z.y(), x.z(), y.z(), z.z());
        btVector3 anchor = poseA.inverse() * Bt(ta.TransformPoint(cj.anchor));
        btTransform frameA(basis, anchor);
        btTransform frameB = poseB.inverse() * poseA * frameA;
        auto c = std::make_unique<btGeneric6DofSpring2Constraint>(*a->body, *b->body, frameA, frameB, RO_XYZ);
        c->setLinearLowerLimit(btVector3(0, 0, 0));
        c->setLinearUpperLimit(btVector3(0, 0, 0));
        float lo = glm::radians(std::min(cj.lowTwistLimit, cj.highTwistLimit));
        float hi = glm::radians(std::max(cj.lowTwistLimit, cj.highTwistLimit));
        float s1 = glm::radians(std::clamp(std::abs(cj.swing1Limit), 0.0f, 89.0f));
        float s2 = glm::radians(std::clamp(std::abs(cj.swing2Limit), 0.0f, 179.0f));
        c->setAngularLowerLimit(btVector3(lo, -s1, -s2));
        c->setAngularUpperLimit(btVector3(hi, s1, s2));
        bullet().addConstraint(c.get(), true);  // the joined bones do not collide
        j->constraint = std::move(c);
        j->a = a;
        j->b = b;
        ++a->joints;
        ++b->joints;
    }
}

// --- sync ---

void World::Visit(Transform& t, bool rechain) {
    // Walked once a sync: the first walk already knows whether the chain above changed.
    if (t.physicsVisit() == syncs_) return;
    t.physicsVisit() = syncs_;
    rechain = rechain || t.reparented();
    for (ComponentSlot* x : t.physicsHere()) {
        if (!x->wanted || x->queued || x->visited == syncs_) continue;
        x->visited = syncs_;
        if (x->isBody) {
            PlaceBody(*static_cast<BodySlot*>(x));
            continue;
        }
        auto& s = *static_cast<ColliderSlot*>(x);
        // Its body is looked for again only when its chain of parents changed.
        if (!s.shape || (rechain && ResolveBody(s) != s.body) || KeyDiffers_World(*s.owner, s.key)) {
            Enqueue_World(&s, queuedColliders_);
        } else {
            PlaceCollider(s);
        }
    }
    for (SceneObject* ch : t.children())
        if (ch->transform().physicsBelow() > 0) Visit(ch->transform(), rechain);
}

void World::Rechain(Transform& top) {
    std::vector<Transform*> stack{&top};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        for (ComponentSlot* x : t->physicsHere()) {
            if (x->isBody || !x->wanted || x->queued) continue;
            auto* s = static_cast<ColliderSlot*>(x);
            if (ResolveBody(*s) != s->body) Enqueue_World(s, queuedColliders_);
        }
        for (SceneObject* ch : t->children())
            if (ch->transform().physicsBelow() > 0) stack.push_back(&ch->transform());
    }
}

void World::Sync() {
    // A body that came or went: the colliders below it may move to or from it.
    for (size_t i = 0; i < queuedBodies_.size(); ++i)
        if (BodySlot* b = queuedBodies_[i]; b && b->owner->gameObject()) Rechain(b->owner->transform());
    ++syncs_;
    auto& moved = Transform::Moved();
    bool reparented = false;
    for (Transform* t : moved) reparented = reparented || (t && t->reparented());
    for (size_t i = 0; i < moved.size(); ++i)
        if (Transform* t = moved[i]; t && t->physicsBelow() > 0 && !Transform::PosedBack(i))
            Visit(*t, reparented && ChainReparented(*t));
    Transform::ClearMoved();
    // Building may queue more (a collider leaving a body queues the body): run both lists dry.
    while (!queuedColliders_.empty() || !queuedBodies_.empty()) {
        auto cs = std::move(queuedColliders_);
        queuedColliders_.clear();
        std::erase(cs, nullptr);
        for (ColliderSlot* s : cs) s->queued = false;
        for (ColliderSlot* s : cs) BuildCollider(*s);
        auto bs = std::move(queuedBodies_);
        queuedBodies_.clear();
        std::erase(bs, nullptr);
        for (BodySlot* b : bs) b->queued = false;
        for (BodySlot* b : bs) BuildBody(*b);
    }
    if (jointsStale_) BuildJoints();
    Flush();  // the leaving objects may still hold retired shapes
    retired_.clear();
}

void World::CheckFields() {
    size_t fromC = queuedColliders_.size(), fromB = queuedBodies_.size();
    for (ColliderSlot* s : colliders_)
        if (s->shape && !s->queued && FieldsDiffer(*s->owner, s->key)) {
            Enqueue_World(s, queuedColliders_);
        }
    OrderQueued_World(queuedColliders_, fromC);
    pushed_.clear();
    for (BodySlot* b : bodies_) {
        if (!b->wanted || b->queued || !b->body) continue;
        Rigidbody& r = *b->owner;
        if (r.velocity != b->lastVelocity || r.angularVelocity != b->lastAngular || Access::Force(r) != Vector3(0) ||
            Access::Torque(r) != Vector3(0))
            pushed_.push_back(b);
        if (r.isKinematic != b->kinematic || r.freezeAll != b->frozen || r.mass != b->mass) {
            Enqueue_World(b, queuedBodies_);
        } else if (r.useGravity != b->gravity) {
            b->gravity = r.useGravity;
            b->body->setFlags(b->gravity ? 0 : BT_DISABLE_WORLD_GRAVITY);
            b->body->setGravity(b->gravity ? Bt(gravity_) : btVector3(0, 0, 0));
            b->body->activate(true);
        }
    }
    OrderQueued_World(queuedBodies_, fromB);
}

void World::CompactDynamic() {
    if (!dynamicHoles_) return;
    std::erase(dynamic_, nullptr);
    for (size_t i = 0; i < dynamic_.size(); ++i) dynamic_[i]->dynamicIndex = i;
    dynamicHoles_ = false;
}

// --- the step ---

void World::Push(BodySlot& b) {
    Rigidbody& r = *b.owner;
    btRigidBody& body = *b.body;
    if (r.velocity != b.lastVelocity || r.angularVelocity != b.lastAngular) {
        body.setLinearVelocity(Bt(r.velocity));
        body.setAngularVelocity(Bt(r.angularVelocity));
        body.activate(true);
        b.heldVelocity = Gl(body.getLinearVelocity());
    }
    Vector3& force = Access::Force(r);
    Vector3& torque = Access::Torque(r);
    if (force != Vector3(0) || torque != Vector3(0)) {
        body.applyCentralForce(Bt(force));
        body.applyTorque(Bt(torque));
        body.activate(true);
        force = torque = Vector3(0);
    }
}

void World::Step(float dt) {
    Sync();
    CheckFields();
    bool rebuilt = !queuedColliders_.empty() || !queuedBodies_.empty();
    Sync();
    CompactDynamic();
    if (Physics::gravity != gravity_) {
        gravity_ = Physics::gravity;
        bullet().setGravity(Bt(gravity_));
        for (BodySlot* b : dynamic_)
            if (b->gravity) b->body->setGravity(Bt(gravity_));
    }
    if (dynamicStale_) {
        std::stable_sort(dynamic_.begin(), dynamic_.end(), [](const BodySlot* x, const BodySlot* y) {
            return x->depth != y->depth ? x->depth < y->depth : x->order < y->order;
        });
        for (size_t i = 0; i < dynamic_.size(); ++i) dynamic_[i]->dynamicIndex = i;
        dynamicStale_ = false;
    }
    // Nothing rebuilt since the look at the fields: only the bodies it saw given a velocity or a
    // force have any to take (each body's own, so the order does not matter).
    if (rebuilt) {
        for (BodySlot* b : dynamic_) Push(*b);
    } else {
        for (BodySlot* b : pushed_)
            if (b->inWorld && !b->kinematic) Push(*b);
    }
    if (dt <= 0) return;
    bullet().stepSimulation(dt, 0);
    Contacts();
    // Poses back to the transforms, parents first so a child's world pose is not shifted after.
    for (BodySlot* b : dynamic_) {
        btRigidBody& body = *b->body;
        b->stepVelocity = b->heldVelocity;
        bool touched = b->touched;
        b->touched = false;  // ready for the next step's contacts
        if (!body.isActive()) {
            b->heldVelocity = Vector3(0);  // Bullet stops what it puts to sleep
            if (b->lastVelocity != Vector3(0) || b->lastAngular != Vector3(0)) {
                b->owner->velocity = b->lastVelocity = Vector3(0);
                b->owner->angularVelocity = b->lastAngular = Vector3(0);
            }
            continue;
        }
        Rigidbody& r = *b->owner;
        btVector3 v = body.getLinearVelocity();
        b->heldVelocity = Gl(v);
        if (!touched && b->joints == 0) {
            // Bullet moves by the velocity after the step (semi-implicit Euler), which would land a
            // computed throw a step early; a free flight keeps the engine's path, the mean of both
            // velocities, which is exact under a constant pull.
            btTransform t = body.getWorldTransform();
            t.setOrigin(t.getOrigin() - (v - Bt(b->stepVelocity)) * (0.5f * dt));
            body.setWorldTransform(t);
            body.setInterpolationWorldTransform(t);
            bullet().updateSingleAabb(&body);
        }
        const btTransform& t = body.getWorldTransform();
        Transform& tr = r.transform();
        tr.setPosition(Gl(t.getOrigin()));
        tr.setRotation(Gl(t.getRotation()));
        b->placedPosition = tr.position();
        b->placedRotation = tr.rotation();
        r.velocity = b->lastVelocity = Gl(v);
        r.angularVelocity = b->lastAngular = Gl(body.getAngularVelocity());
    }
    Deliver();
}

namespace {
bool Earlier(const World::Touch& x, const World::Touch& y) {
    return x.oa != y.oa ? x.oa < y.oa : x.ob < y.ob;
}
bool Listed(const std::vector<World::Touch>& list, const World::Touch& t) {
    return std::binary_search(list.begin(), list.end(), t, Earlier);
}
}  // namespace

// What Contacts() found, now that the poses are written: enter and stay for triggers, enter for
// solid pairs, then exits. A pair that is neither new nor a trigger costs a lookup only.
void World::Deliver() {
    if (steady_) {
        // The same pairs as the last step: no enters or exits, the triggers stay.
        steady_ = false;
        for (size_t i = 0; i < touching_.size(); ++i)
            if (touching_[i].trigger) Stay(touching_[i]);
    } else {
        DeliverChanges();
    }
    pending_.clear();
    if (forgotten_) {
        std::erase_if(touching_, [](const Touch& t) { return !t.a; });
        forgotten_ = false;
    }
}

void World::Stay(const Touch& t) {
    Collider* a = t.a;
    Collider* b = t.b;
    if (!a || !b || !a->IsAlive() || !b->IsAlive()) return;  // destroyed by a handler in this step
    Tell(a, told_, telling_, [b](Behaviour* x) { x->OnTriggerStay(b); });
    Tell(b, told_, telling_, [a](Behaviour* x) { x->OnTriggerStay(a); });
}

void World::DeliverChanges() {
    std::swap(touching_, pending_);  // pending_ holds the last step's pairs now
    const std::vector<Touch>& now = touching_;
    const std::vector<Touch>& before = pending_;
    auto velocity = [](Collider* c) {
        ColliderSlot* s = Access::Slot(*c);
        BodySlot* b = s ? s->body : nullptr;
        if (!b || !b->inWorld) return Vector3(0);
        // A dynamic body comes in with the velocity it had before the solver stopped it.
        return b->kinematic ? Gl(b->body->getLinearVelocity()) : b->stepVelocity;
    };
    size_t k = 0;  // both lists are in key order: walk them together
    for (size_t i = 0; i < now.size(); ++i) {
        const Touch& t = now[i];
        while (k < before.size() && Earlier(before[k], t)) ++k;
        bool entered = k == before.size() || Earlier(t, before[k]);
        if (!t.trigger && !entered) continue;
        if (t.trigger && !entered) {
            Stay(t);
            continue;
        }
        Collider* a = t.a;
        Collider* b = t.b;
        if (!a || !b || !a->IsAlive() || !b->IsAlive()) continue;  // destroyed by a handler in this step
        if (t.trigger) {
            Tell(a, told_, telling_, [b](Behaviour* x) { x->OnTriggerEnter(b); });
            Tell(b, told_, telling_, [a](Behaviour* x) { x->OnTriggerEnter(a); });
        } else {
            Collision ab{b, velocity(a) - velocity(b)}, ba{a, velocity(b) - velocity(a)};
            Tell(a, told_, telling_, [&ab](Behaviour* x) { x->OnCollisionEnter(ab); });
            Tell(b, told_, telling_, [&ba](Behaviour* x) { x->OnCollisionEnter(ba); });
        }
    }
    k = 0;
    for (size_t i = 0; i < before.size(); ++i) {
        const Touch& t = before[i];
        if (!t.trigger) continue;
        while (k < now.size() && Earlier(now[k], t)) ++k;
        if (k < now.size() && !Earlier(t, now[k])) continue;  // still touching
        Collider* a = t.a;
        Collider* b = t.b;
        if (!a || !b || !a->IsAlive() || !b->IsAlive()) continue;
        Tell(a, told_, telling_, [b](Behaviour* x) { x->OnTriggerExit(b); });
        Tell(b, told_, telling_, [a](Behaviour* x) { x->OnTriggerExit(a); });
    }
}

ColliderSlot* World::SlotOf(const btCollisionObject* o, int child) const {
    if (o->getUserIndex() == kOwnObject) return static_cast<ColliderSlot*>(o->getUserPointer());
    if (o->getUserIndex() != kBodyObject) return nullptr;
    auto* b = static_cast<BodySlot*>(o->getUserPointer());
    if (b->children.empty()) return nullptr;
    if (child < 0 || child >= static_cast<int>(b->children.size())) child = 0;
    return b->children[child];
}

void World::Unpair(const btCollisionObject* o, const ComponentSlot& s) {
    if (!MaybeListed(s)) return;  // named in no contact list
    for (Touch& t : touching_) {
        if (t.objectA == o) t.objectA = nullptr;
        if (t.objectB == o) t.objectB = nullptr;
    }
}

void World::Mark(ColliderSlot& a, ColliderSlot& b, const btCollisionObject* oa, const btCollisionObject* ob) {
    auto object = [this](const btCollisionObject* o) {
        void* p = o->getUserPointer();
        if (o->getUserIndex() == kOwnObject) static_cast<ColliderSlot*>(p)->listed = contactPasses_;
        if (o->getUserIndex() == kBodyObject) static_cast<BodySlot*>(p)->listed = contactPasses_;
    };
    a.listed = b.listed = contactPasses_;
    object(oa);
    object(ob);
}

void World::Contacts() {
    // Each entry this pass lists marks its colliders and objects with the pass; the last pass's list
    // was marked with the one before.
    ++contactPasses_;
    pending_.clear();
    int n = dispatcher_->getNumManifolds();
    btPersistentManifold* const* manifolds = dispatcher_->getInternalManifoldPointer();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = manifolds[i];
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        // Two sleeping (or static) sides were not looked at by this step: carried below. Asked
        // first: the count of points sits on a line of its own that Bullet left cold.
        if (!o0->isActive() && !o1->isActive()) continue;
        int points = m->getNumContacts();
        if (points == 0) continue;
        bool any = false;
        ColliderSlot *last0 = nullptr, *last1 = nullptr;
        for (int p = 0; p < points; ++p) {
            const btManifoldPoint& pt = m->getContactPoint(p);
            ColliderSlot* s0 = SlotOf(o0, pt.m_index0);
            ColliderSlot* s1 = SlotOf(o1, pt.m_index1);
            if (!s0 || !s1 || s0 == s1 || (s0 == last0 && s1 == last1)) continue;
            bool trigger = s0->key.trigger || s1->key.trigger;
            Touch t{s0->owner, s1->owner, s0->order, s1->order, trigger, o0, o1, s0, s1};
            if (s1->order < s0->order)
                t = {s1->owner, s0->owner, s1->order, s0->order, trigger, o1, o0, s1, s0};
            if (pt.getDistance() > kTouchSkin && !Listed(touching_, t)) continue;
            last0 = s0;
            last1 = s1;
            pending_.push_back(t);
            Mark(*s0, *s1, o0, o1);
            any = true;
        }
        if (any && o0->hasContactResponse() && o1->hasContactResponse()) {
            if (BodySlot* b = BodyOf(o0)) b->touched = true;
            if (BodySlot* b = BodyOf(o1)) b->touched = true;
        }
    }
    // The dispatcher keeps its manifolds in a steady order: most steps need no sort.
    if (!std::is_sorted(pending_.begin(), pending_.end(), Earlier)) std::sort(pending_.begin(), pending_.end(), Earlier);
    pending_.erase(std::unique(pending_.begin(), pending_.end(),
                               [](const Touch& x, const Touch& y) { return x.oa == y.oa && x.ob == y.ob; }),
                   pending_.end());
    carried_.clear();
    auto carried = [](const Touch& t) {
        return t.a && t.objectA && t.objectB && !t.objectA->isActive() && !t.objectB->isActive();
    };
    // Nothing awake and every pair asleep: this step's list is the last one as it stands.
    steady_ = pending_.empty() && std::all_of(touching_.begin(), touching_.end(), carried);
    if (steady_) {
        // Its entries were marked by the last pass: that pass stands in for this one.
        --contactPasses_;
        return;
    }
    for (const Touch& t : touching_)
        if (carried(t)) carried_.push_back(t);
    if (!carried_.empty()) {
        for (const Touch& t : carried_) Mark(*t.slotA, *t.slotB, t.objectA, t.objectB);
        size_t mid = pending_.size();
        pending_.insert(pending_.end(), carried_.begin(), carried_.end());
        std::inplace_merge(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(mid), pending_.end(),
                           Earlier);
    }
}

}  // namespace engine::physics_detail
