#pragma once
// Scene objects: name, active flags, layer and tag, transform hierarchy, components.
#include <any>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Types.h"

namespace engine {

class Behaviour;
class SceneObject;
namespace physics_detail {
struct ComponentSlot;
}

class Transform {
public:
    explicit Transform(SceneObject* owner) : owner_(owner) {}

    SceneObject* gameObject() const { return owner_; }

    // --- placement (world values are composed through the parents) ---
    Vector3 localPosition() const { return localPosition_; }
    void setLocalPosition(const Vector3& p) { PutLocal(localPosition_, p); }
    Quaternion localRotation() const { return localRotation_; }
    void setLocalRotation(const Quaternion& q) { PutLocal(localRotation_, q); }
    Vector3 localScale() const { return localScale_; }
    void setLocalScale(const Vector3& s) { PutLocal(localScale_, s); }
    // Its local position and rotation are these, to the bit (a set to them would change nothing).
    bool LocallyAt(const Vector3& p, const Quaternion& q) const {
        return SameBits(localPosition_, p) && SameBits(localRotation_, q);
    }
    Vector3 localEulerAngles() const;
    void setLocalEulerAngles(const Vector3& degrees);
    Vector3 position() const;
    void setPosition(const Vector3& p);
    Quaternion rotation() const;
    void setRotation(const Quaternion& q);
    Vector3 eulerAngles() const;
    void setEulerAngles(const Vector3& degrees);
    Vector3 lossyScale() const;
    Vector3 forward() const;
    Vector3 right() const;
    Vector3 up() const;
    Matrix4 localToWorldMatrix() const;
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const;
    Vector3 InverseTransformDirection(const Vector3& d) const;
    void Translate(const Vector3& d, bool worldSpace = false);
    void Rotate(const Vector3& axis, float degrees, bool worldSpace = false);
    void LookAt(const Vector3& point, const Vector3& worldUp = Vector3(0, 1, 0));

    // --- hierarchy ---
    Transform* parent() const;
    // worldPositionStays keeps the world placement; false keeps the local values.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(Kids().size()); }
    Transform* GetChild(int index) const;
    // Child by relative slash path ("hand_right_node/Weapon_node"), inactive children included.
    Transform* Find(const std::string& path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    bool IsChildOf(const Transform* other) const;
    void DetachChildren();
    const std::vector<SceneObject*>& children() const { return Kids(); }

    // --- change marks for the physics ---
    // Transforms moved, turned, scaled, re-parented or re-layered since the physics last looked, each
    // once, in change order (entries of destroyed objects are null). Only transforms with physics
    // components at or below them are listed, so the rest of the scene pays one test per change.
    static std::vector<Transform*>& Moved();
    static void ClearMoved();
    // The i-th listed transform was only posed, and its local values are back where they stood when
    // it was listed (an animator's rest pose, then the same aim on top, every frame): its subtree
    // stands where the physics last placed it.
    static bool PosedBack(size_t i);
    // Physics components at or below this transform (the physics counts them in and out).
    int physicsBelow() const { return physicsBelow_; }
    void CountPhysics(int delta);
    // The physics components woken on this object, in component order (the physics keeps it, so a
    // sync needs no search through the components).
    std::vector<physics_detail::ComponentSlot*>& physicsHere() { return physicsHere_; }
    const std::vector<physics_detail::ComponentSlot*>& physicsHere() const { return physicsHere_; }
    // Re-parented since the physics last looked, with physics at or below it.
    bool reparented() const { return reparented_; }
    // The physics' last sync to walk this transform (a moved parent and its moved child are walked once).
    uint64_t& physicsVisit() { return physicsVisit_; }

private:
    friend class SceneObject;
    friend class Lifecycle;
    // Before a change of the local values: listed with them as they stand.
    void Touch() {
        if (physicsBelow_ && !movedSlot_) MarkMoved();
    }
    // Any other change the physics must see (parent, layer, the count below).
    void TouchOther();
    template <class T>
    static bool SameBits(const T& x, const T& y) {
        return std::memcmp(&x, &y, sizeof(T)) == 0;
    }
    // A set to the value held already, to the bit, is no move: the physics is not told. An animator
    // poses every bone each frame, nearly all of them where they stand, and re-placing a crowd's
    // bones was the physics' largest reach through memory a frame.
    template <class T>
    void PutLocal(T& field, const T& value) {
        if (SameBits(field, value)) return;
        Touch();
        field = value;
    }
    void MarkMoved();
    // The children, after dropping those destroyed or moved away since the last look (a destroy only
    // marks them and a move only empties its entry, so many of either cost one pass over the list).
    std::vector<SceneObject*>& Kids() const;

    SceneObject* owner_;
    SceneObject* parent_ = nullptr;
    mutable std::vector<SceneObject*> children_;  // creation order; in canvas UI the draw order
    mutable size_t buried_ = 0;                   // destroyed children still in children_
    mutable size_t holes_ = 0;                    // entries of children_ emptied by a move away
    size_t slot_ = 0;  // its entry in its parent's children_ (or the top level's list)
    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1, 1, 1};
    int physicsBelow_ = 0;
    unsigned movedSlot_ = 0;  // 1 + index in Moved(), 0 when not listed
    bool reparented_ = false;
    uint64_t physicsVisit_ = 0;
    std::vector<physics_detail::ComponentSlot*> physicsHere_;
};

class SceneObject : public Object {
public:
    // --- creation, lookup, destruction ---
    // A new active object at the top of the scene, or under a parent.
    static SceneObject* Create(const std::string& name, SceneObject* parent = nullptr);
    // Active objects only; "A/B/C" is a path from a top-level object ("/A/B" is the same).
    static SceneObject* Find(const std::string& nameOrPath);
    // Inactive objects included.
    static SceneObject* FindIncludingInactive(const std::string& nameOrPath);
    static std::vector<SceneObject*> FindGameObjectsWithTag(const std::string& tag);
    static std::vector<SceneObject*> RootObjects();
    // Deferred to the end of the frame (or after `delay` seconds of game time).
    static void Destroy(Object* target, float delay = 0);
    // Callbacks run now; memory is released at the end of the frame.
    static void DestroyImmediate(Object* target);
    // Keeps the object (a top-level one) through scene changes.
    static void DontDestroyOnLoad(SceneObject* obj);

    ~SceneObject() override;

    // --- identity ---
    const std::string& name() const { return name_; }
    void setName(const std::string& n) { name_ = n; }
    std::string FullPath() const;  // "/"-joined names from the top
    int layer() const { return layer_; }
    void setLayer(int layer) {
        layer_ = layer;
        transform_.TouchOther();
    }
    void SetLayerRecursively(int layer);
    const std::string& tag() const { return tag_; }
    void setTag(const std::string& t) { tag_ = t; }
    bool CompareTag(const std::string& t) const { return tag_ == t; }
    bool persistent() const { return persistent_; }
    bool destroyed() const { return destroyed_; }

    // --- active flags ---
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // --- transform ---
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    // --- components ---
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Behaviour, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c), T::template PassesOf<T>());
        return raw;
    }
    // By registered class name (templates); null for an unknown name.
    Behaviour* AddComponent(const std::string& className);
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !Gone(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !Gone(c.get())) out.push_back(t);
        return out;
    }
    // Depth-first, self first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto* ch : transform_.Kids())
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->transform_.parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Behaviour>>& components() const { return components_; }
    // Calls a named method on every behaviour of this object that registered it.
    void SendMessage(const std::string& method, bool requireReceiver = false);
    // The same with one argument for the receivers (a host callback's text).
    void SendMessageWith(const std::string& method, const std::any& arg, bool requireReceiver = false);

private:
    friend class Transform;
    friend class Lifecycle;
    friend class Behaviour;

    explicit SceneObject(const std::string& name);
    void Attach(std::unique_ptr<Behaviour> component, unsigned char passes);
    static bool Gone(const Behaviour* b);
    // activeInHierarchy, recomputed here and below after the flag, the parent or destruction changed.
    void RefreshActive();
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (auto* ch : transform_.Kids()) ch->CollectInChildren<T>(out, includeInactive);
    }

    std::string name_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool buried_ = false;  // destroyed and taken off its parent's (or the top level's) list
    int layer_ = 0;       // 0-31
    std::string tag_ = "Untagged";
    bool persistent_ = false;
    bool destroyed_ = false;
    Transform transform_{this};
    std::vector<std::unique_ptr<Behaviour>> components_;
};

}  // namespace engine
