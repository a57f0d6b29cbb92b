/*
 * Keeps the tree of scene objects, with their transforms, components and active state. Transforms
 * store local values only and work out world values by walking up the parents on each call.
 * Changes to the tree or to the active state are passed on to Lifecycle, which also holds the list
 * of root objects. Transforms that changed are noted in a shared moved list, next to the values
 * they had when listed, until ClearMoved empties it.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/ext/matrix_float3x3.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Empty parts are dropped, so "a//b/" gives a and b. An empty path gives no parts, and
// Transform::Find then returns the transform it was called on.
std::vector<std::string> SplitPath(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        if (slash > start) parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}

Quaternion EulerToQuat(const Vector3& deg) {
    // z, then x, then y (left-handed, Y up)
    Vector3 r = glm::radians(deg);
    Quaternion qx = glm::angleAxis(r.x, Vector3(1, 0, 0));
    Quaternion qy = glm::angleAxis(r.y, Vector3(0, 1, 0));
    Quaternion qz = glm::angleAxis(r.z, Vector3(0, 0, 1));
    // The rightmost factor acts first. QuatToEuler takes the matrix apart by this same order, so
    // the two must change together.
    return qy * qx * qz;
}

// Brings an angle into [0, 360): -90 becomes 270. Values within 1e-4 of a full turn become 0, so
// rounding noise just below zero does not read as almost 360.
float Wrap360(float a) {
    a = std::fmod(a, 360.0f);
    if (a < 0) a += 360.0f;
    if (a >= 360.0f - 1e-4f) a = 0;
    return a;
}

Vector3 QuatToEuler(const Quaternion& q) {
    // Inverse of EulerToQuat: R = Ry * Rx * Rz.
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // m[col][row]
    float sx = -m[2][1];
    // Rounding can push the sine slightly past 1, where asin would return NaN.
    sx = std::clamp(sx, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Within about a degree of looking straight up or down, y and z turn about nearly the same
        // axis and cannot be told apart. The whole turn goes into y: angles (90, 50, 20) read back
        // as (90, 30, 0).
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return Vector3(Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z)));
}

}  // namespace

// --- Transform ---

Vector3 Transform::localEulerAngles() const { return QuatToEuler(localRotation_); }
void Transform::setLocalEulerAngles(const Vector3& d) { PutLocal(localRotation_, EulerToQuat(d)); }

namespace {
std::vector<Transform*>& MovedList() {
    static auto* list = new std::vector<Transform*>;  // kept for the whole run, like the physics
    return *list;
}
// Beside each listed transform: its local values when listed, and whether anything else changed.
struct Listed_Transform {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
    bool other = false;
};
// Runs parallel to MovedList: the same index means the same transform, so both lists must grow and
// be cleared together.
std::vector<Listed_Transform>& ListedAs() {
    static auto* list = new std::vector<Listed_Transform>;
    return *list;
}
}  // namespace

// Entries can be null, for objects freed since they were listed; callers have to skip those.
std::vector<Transform*>& Transform::Moved() { return MovedList(); }
void Transform::ClearMoved() {
    for (Transform* t : MovedList())
        if (t) {
            t->movedSlot_ = 0;
            t->reparented_ = false;
        }
    MovedList().clear();
    ListedAs().clear();
}
// True when a transform is back at the position, rotation and scale it was listed with and nothing
// else about it changed. A freed object's entry gives false. The index must lie within the moved
// list.
bool Transform::PosedBack(size_t i) {
    const Transform* t = MovedList()[i];
    const Listed_Transform& was = ListedAs()[i];
    return t && !was.other && t->LocallyAt(was.position, was.rotation) && SameBits(t->localScale_, was.scale);
}
// Call only while movedSlot_ is 0: the destructor clears a single slot, so a second entry would
// leave a dangling pointer. It records the values of this moment, so it has to run before a new
// value is written.
void Transform::MarkMoved() {
    MovedList().push_back(this);
    ListedAs().push_back({localPosition_, localRotation_, localScale_});
    // Index plus one, so that 0 can mean not listed; the first transform listed gets 1.
    movedSlot_ = static_cast<unsigned>(MovedList().size());
}
void Transform::TouchOther() {
    Touch();
    // Checked after Touch, so that a slot handed out by that call is flagged as well.
    if (movedSlot_) ListedAs()[movedSlot_ - 1].other = true;
}
// Adds to this transform and every ancestor, so physicsBelow_ is the total of a whole subtree, its
// top included. SetParent relies on that to move the total in one step.
void Transform::CountPhysics(int delta) {
    for (Transform* t = this; t; t = t->parent()) t->physicsBelow_ += delta;
    TouchOther();
}

// A point is scaled, then rotated, then moved, and after that put through each parent in turn.
// Nothing is cached, so the cost grows with depth.
Matrix4 Transform::localToWorldMatrix() const {
    Matrix4 local = glm::translate(Matrix4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                    glm::scale(Matrix4(1), localScale_);
    if (parent_) return parent_->transform_.localToWorldMatrix() * local;
    return local;
}
Vector3 Transform::position() const {
    if (!parent_) return localPosition_;
    return Vector3(parent_->transform_.localToWorldMatrix() * Vector4(localPosition_, 1));
}
// Takes the world point back into the parent's space, which needs an invertible parent matrix: no
// ancestor may have a zero scale.
void Transform::setPosition(const Vector3& p) {
    PutLocal(localPosition_, parent_ ? Vector3(glm::inverse(parent_->transform_.localToWorldMatrix()) * Vector4(p, 1)) : p);
}
Quaternion Transform::rotation() const {
    if (!parent_) return localRotation_;
    return parent_->transform_.rotation() * localRotation_;
}
// Solves parent * local = q for the local rotation.
void Transform::setRotation(const Quaternion& q) {
    PutLocal(localRotation_, parent_ ? glm::inverse(parent_->transform_.rotation()) * q : q);
}
Vector3 Transform::eulerAngles() const { return QuatToEuler(rotation()); }
void Transform::setEulerAngles(const Vector3& d) { setRotation(EulerToQuat(d)); }
// Multiplies the scales axis by axis and ignores rotation, so it is only approximate below a
// rotated parent with uneven scale.
Vector3 Transform::lossyScale() const {
    if (!parent_) return localScale_;
    return parent_->transform_.lossyScale() * localScale_;
}
Vector3 Transform::forward() const { return rotation() * Vector3(0, 0, 1); }
Vector3 Transform::right() const { return rotation() * Vector3(1, 0, 0); }
Vector3 Transform::up() const { return rotation() * Vector3(0, 1, 0); }
Vector3 Transform::TransformPoint(const Vector3& p) const {
    return Vector3(localToWorldMatrix() * Vector4(p, 1));
}
Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return Vector3(glm::inverse(localToWorldMatrix()) * Vector4(p, 1));
}
// Uses the rotation alone: unlike TransformPoint, position and scale have no effect and the length
// is kept.
Vector3 Transform::TransformDirection(const Vector3& d) const { return rotation() * d; }
Vector3 Transform::InverseTransformDirection(const Vector3& d) const { return glm::inverse(rotation()) * d; }
void Transform::Translate(const Vector3& d, bool worldSpace) {
    if (worldSpace) setPosition(position() + d);
    else setPosition(position() + TransformDirection(d));
}
void Transform::Rotate(const Vector3& axis, float degrees, bool worldSpace) {
    // The axis may have any length but zero, as it is normalized here. A world turn multiplies
    // from the left, a local one from the right.
    Quaternion q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    if (worldSpace) setRotation(q * rotation());
    else setLocalRotation(localRotation_ * q);
}
void Transform::LookAt(const Vector3& point, const Vector3& worldUp) {
    Vector3 dir = point - position();
    // A point at the transform's own position gives no direction, so the rotation stays as it is.
    if (glm::length(dir) < 1e-6f) return;
    dir = glm::normalize(dir);
    // Left-handed look rotation: +Z looks along dir.
    Vector3 right = glm::cross(worldUp, dir);
    // worldUp and dir are parallel here, so their cross product gives no axis. Looking straight up
    // with worldUp (0, 1, 0) takes right as (1, 0, 0), which makes up (0, 0, -1).
    if (glm::length(right) < 1e-6f) right = Vector3(1, 0, 0);
    right = glm::normalize(right);
    Vector3 up = glm::cross(dir, right);
    glm::mat3 m(right, up, dir);
    setRotation(glm::quat_cast(m));
}

// Drops dead entries only when someone reads the list. That can shift entries even though the
// method is const, so code that changes the tree while walking should walk a copy.
std::vector<SceneObject*>& Transform::Kids() const {
    if (buried_ > 0 || holes_ > 0) {
        Lifecycle::CompactSiblings(children_);
        buried_ = 0;
        holes_ = 0;
    }
    return children_;
}

Transform* Transform::parent() const { return parent_ ? &parent_->transform_ : nullptr; }
Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = &t->parent_->transform_;
    return const_cast<Transform*>(t);
}
Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return &Kids()[index]->transform_;
}
// Goes down one level per part and takes the first child of that name that is not destroyed,
// active or not. It does not go back: if the first of two children "a" has no "b", "a/b" gives
// null.
Transform* Transform::Find(const std::string& path) const {
    const Transform* cur = this;
    for (auto& part : SplitPath(path)) {
        const Transform* next = nullptr;
        for (auto* ch : cur->Kids())
            if (!ch->destroyed_ && ch->name_ == part) {
                next = &ch->transform_;
                break;
            }
        if (!next) return nullptr;
        cur = next;
    }
    return const_cast<Transform*>(cur);
}
int Transform::GetSiblingIndex() const {
    auto& list = parent_ ? parent_->transform_.Kids() : Lifecycle::Roots();
    auto it = std::find(list.begin(), list.end(), owner_);
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}
void Transform::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->transform_.Kids() : Lifecycle::Roots();
    auto it = std::find(list.begin(), list.end(), owner_);
    if (it == list.end()) return;
    list.erase(it);
    // Clamped after the removal, so the index counts positions among the other siblings: in a list
    // of 4, index 10 becomes 3, the end.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, owner_);
    Lifecycle::CompactSiblings(list);  // renumbers
}
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
// Also true for the transform itself, so the check in SetParent refuses an object as its own
// parent too.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent()) 
        if (t == other) return true;
    return false;
}
void Transform::DetachChildren() {
    // A copy, because each SetParent takes a child off the list being walked.
    auto copy = Kids();
    for (auto* ch : copy) ch->transform_.SetParent(nullptr, true);
}

// Null makes the object a root. With worldPositionStays the world pose is read before the move and
// converted back to local values afterwards; otherwise the local values are kept and the object
// moves with its new parent.
void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    SceneObject* np = newParent ? newParent->owner_ : nullptr;
    if (np == parent_) return;
    // A destroyed object stays off every list: under a live parent it would outlive its memory.
    if (owner_->destroyed_) return;
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("SetParent: " + owner_->name_ + " cannot be parented under its own child");
        return;
    }
    bool wasActive = owner_->activeInHierarchy();
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    // Done while parent_ still names the old parent; List follows once it names the new one.
    Lifecycle::Unlist(owner_);
    // The physics counts move with the subtree; the move itself is a change (bodies re-attach).
    if (int n = physicsBelow_) {
        // parent() still leads up the old chain here. An ancestor common to both chains loses n
        // and gets it back.
        for (Transform* t = parent(); t; t = t->parent()) t->physicsBelow_ -= n;
        for (Transform* t = newParent; t; t = t->parent()) t->physicsBelow_ += n;
        reparented_ = true;
    }
    parent_ = np;
    // Flags the transform as changed, so PosedBack stays false even if the local values end up the
    // same.
    TouchOther();
    Lifecycle::List(owner_);
    owner_->RefreshActive();
    if (worldPositionStays) {
        setPosition(wp);
        setRotation(wr);
        Vector3 ps = parent_ ? parent_->transform_.lossyScale() : Vector3(1);
        // A world scale of 6 under a parent scale of 2 gives 3. Where the parent's scale is 0 the
        // world value is kept, which avoids a division by zero.
        localScale_ = Vector3(ps.x ? ws.x / ps.x : ws.x, ps.y ? ws.y / ps.y : ws.y, ps.z ? ws.z / ps.z : ws.z);
    }
    // Reported last, so whatever Lifecycle runs in response finds the new parent and the final
    // pose.
    bool nowActive = owner_->activeInHierarchy();
    if (wasActive && !nowActive) Lifecycle::Deactivated(owner_);
    if (!wasActive && nowActive) Lifecycle::Activated(owner_);
}

// --- SceneObject ---

SceneObject::SceneObject(const std::string& name) : name_(name) {}
SceneObject::~SceneObject() {
    // The entry is nulled, not erased, because the slots of other transforms are positions in this
    // list.
    if (transform_.movedSlot_) MovedList()[transform_.movedSlot_ - 1] = nullptr;
}

SceneObject* SceneObject::Create(const std::string& name, SceneObject* parent) {
    auto* obj = new SceneObject(name);
    if (parent) {
        obj->transform_.parent_ = parent;
        Lifecycle::List(obj);
        // Created under an object being torn down: released with it, so its components never run.
        if (parent->destroyed_) {
            obj->destroyed_ = true;
            obj->MarkDestroyed();
        }
    }
    // Set without RefreshActive, as a new object has no components or children to update.
    obj->activeInHierarchy_ = !obj->destroyed_ && (!parent || parent->activeInHierarchy_);
    Lifecycle::Register(obj, parent == nullptr);
    return obj;
}

// Works from the top down: the flag is stored before the children are visited, since each child
// reads its parent's. It does not notify Lifecycle of the change; SetActive and SetParent do that
// once for the top object.
void SceneObject::RefreshActive() {
    bool now = activeSelf_ && !destroyed_ && (!transform_.parent_ || transform_.parent_->activeInHierarchy_);
    if (now == activeInHierarchy_) return;  // nothing below changes either
    activeInHierarchy_ = now;
    for (auto& c : components_) c->RefreshRunning();
    // Goes over children_ directly, without the compacting that Kids() does, so holes show up as
    // null entries.
    for (auto* ch : transform_.children_)
        if (ch) ch->RefreshActive();
}

// Below an inactive parent only activeSelf_ changes: the object stays inactive in the hierarchy
// and Lifecycle is not told.
void SceneObject::SetActive(bool active) {
    if (active == activeSelf_ || destroyed_) return;
    bool was = activeInHierarchy_;
    activeSelf_ = active;
    RefreshActive();
    bool now = activeInHierarchy_;
    if (was && !now) Lifecycle::Deactivated(this);
    if (!was && now) Lifecycle::Activated(this);
}

void SceneObject::SetLayerRecursively(int layer) {
    setLayer(layer);
    for (auto* ch : transform_.Kids()) ch->SetLayerRecursively(layer);
}

std::string SceneObject::FullPath() const {
    std::string path = name_;
    for (const SceneObject* o = transform_.parent_; o; o = o->transform_.parent_) path = o->name_ + "/" + path;
    return path;
}

namespace {
// A leading slash is dropped, so "/Door" is searched at any depth just like "Door". With a slash
// inside, the first part must name a root, and roots sharing that name are tried in turn.
SceneObject* FindIn(const std::string& nameOrPath, bool includeInactive) {
    std::string path = nameOrPath;
    if (!path.empty() && path[0] == '/') path = path.substr(1);
    auto slash = path.find('/');
    if (slash == std::string::npos) {
        // By name: depth-first over every top-level object.
        std::function<SceneObject*(SceneObject*)> search = [&](SceneObject* o) -> SceneObject* {
            if (o->destroyed()) return nullptr;
            // Testing activeSelf is enough, because the search never goes below an inactive
            // object.
            if (!includeInactive && !o->activeSelf()) return nullptr;
            if (o->name() == path) return o;
            for (auto* ch : o->transform().children())
                if (auto* f = search(ch)) return f;
            return nullptr;
        };
        for (auto* r : Lifecycle::Roots())
            if (auto* f = search(r)) return f;
        return nullptr;
    }
    std::string rootName = path.substr(0, slash);
    for (auto* r : Lifecycle::Roots()) {
        if (r->destroyed() || r->name() != rootName) continue;
        if (auto* t = r->transform().Find(path.substr(slash + 1))) {
            // Transform::Find ignores the active state on its way down, so the whole chain is
            // tested here.
            if (includeInactive || t->gameObject()->activeInHierarchy()) return t->gameObject();
        }
    }
    return nullptr;
}
}  // namespace

SceneObject* SceneObject::Find(const std::string& nameOrPath) { return FindIn(nameOrPath, false); }
SceneObject* SceneObject::FindIncludingInactive(const std::string& nameOrPath) {
    return FindIn(nameOrPath, true);
}

std::vector<SceneObject*> SceneObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<SceneObject*> out;
    std::function<void(SceneObject*)> walk = [&](SceneObject* o) {
        if (o->destroyed() || !o->activeSelf()) return;
        if (o->tag() == tag) out.push_back(o);
        for (auto* ch : o->transform().children()) walk(ch);
    };
    for (auto* r : Lifecycle::Roots()) walk(r);
    return out;
}

// Returns a new list, so a caller can destroy roots while walking it, as a scene switch does.
std::vector<SceneObject*> SceneObject::RootObjects() {
    std::vector<SceneObject*> out;
    for (auto* r : Lifecycle::Roots())
        if (!r->destroyed()) out.push_back(r);
    return out;
}

void SceneObject::Destroy(Object* target, float delay) {
    if (target) Lifecycle::QueueDestroy(target, delay);
}
void SceneObject::DestroyImmediate(Object* target) {
    if (target) Lifecycle::DestroyNow(target);
}
// Marks the topmost ancestor, since a scene switch looks only at roots; the whole tree is kept
// with it.
void SceneObject::DontDestroyOnLoad(SceneObject* obj) {
    if (!obj) return;
    SceneObject* top = obj;
    while (top->transform_.parent_) top = top->transform_.parent_;
    top->persistent_ = true;
}

Behaviour* SceneObject::AddComponent(const std::string& className) {
    auto c = ComponentRegistry::Create(className);
    if (!c) {
        Log::Error("AddComponent: unknown class " + className + " on " + FullPath());
        return nullptr;
    }
    // Taken before the move below empties c; the object owns the component from then on, and
    // callers get a plain pointer.
    Behaviour* raw = c.get();
    Attach(std::move(c), raw->passes_);  // the registry's factory noted the class's passes
    return raw;
}

void SceneObject::Attach(std::unique_ptr<Behaviour> component, unsigned char passes) {
    component->owner_ = this;
    component->passes_ = passes;
    component->RefreshRunning();
    Behaviour* raw = component.get();
    components_.push_back(std::move(component));
    // Comes last, when the component has its owner and passes and is already in components_.
    Lifecycle::Adopt(raw);
}

bool SceneObject::Gone(const Behaviour* b) { return b->destroyed_; }

void SceneObject::SendMessage(const std::string& method, bool requireReceiver) {
    SendMessageWith(method, {}, requireReceiver);
}

void SceneObject::SendMessageWith(const std::string& method, const std::any& arg, bool requireReceiver) {
    bool any = false;
    // A receiver may add or remove components: walk a copy (removed ones live until the frame ends).
    std::vector<Behaviour*> receivers;
    for (auto& c : components_) receivers.push_back(c.get());
    for (auto* c : receivers) {
        // An earlier receiver may have destroyed this one, so the flag is tested right before each
        // call. Components added by a receiver are not reached.
        if (c->destroyed_ || !c->HasMethod(method)) continue;
        any = true;
        c->CallMethod(method, arg);
    }
    if (!any && requireReceiver) Log::Error("SendMessage " + method + " has no receiver on " + FullPath());
}

}  // namespace engine
