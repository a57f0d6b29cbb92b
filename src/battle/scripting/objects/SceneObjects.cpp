/*
 * Connects hits on scene objects to their effects, mostly through global events, so the part that
 * is shot needs no reference to the part that reacts. A hit on the lock frees the caged units, and
 * a hit on the tree makes its trigger fall and crush whoever it touches. The gas trigger stores
 * the shot from its event, and its Boom later switches on a collider that hurts units as they
 * enter. Handlers are registered in Awake and removed in OnDestroy with the same object and
 * method. Event arguments travel as an untyped list, so sender and reader must agree on order and
 * exact types.
 */
#include "battle/scripting/objects/SceneObjects.h"

#include <any>
#include <functional>

#include "battle/actors/bases/AIBehaviorAgent.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "data/records/ActorRecords.h"
#include "engine/ai/BehaviorTree.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tweens.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {
using engine::ComponentRegistry;
// Runs during static initialisation, so the names are known before a scene asks for them. The
// chain stops at the first registration that returns false.
const bool registered_SceneObjects =
    ComponentRegistry::Register<CageActionController>("CageActionController") &&
    ComponentRegistry::Register<CageLock>("CageLock") &&
    ComponentRegistry::Register<TreeActionController>("TreeActionController") &&
    ComponentRegistry::Register<TreeHit>("TreeHit") &&
    ComponentRegistry::Register<TreeTrigger>("TreeTrigger") &&
    ComponentRegistry::Register<ShengWuGuanActionController>("ShengWuGuanActionController") &&
    ComponentRegistry::Register<ShengWuGuanTrigger>("ShengWuGuanTrigger") &&
    ComponentRegistry::Register<SceneObjActionController>("SceneObjActionController");

// Active objects of the scene with the name, in hierarchy order.
void CollectNamed(engine::SceneObject* obj, const std::string& name, std::vector<engine::SceneObject*>& out) {
    // Returning here leaves out the whole branch below an inactive object, not just the object
    // itself.
    if (!obj->activeInHierarchy()) return;
    if (obj->name() == name) out.push_back(obj);
    for (engine::SceneObject* child : obj->transform().children()) CollectNamed(child, name, out);
}

// The shot carried by a tree or gas event: attacker, damage, point, direction.
struct Shot_SceneObjects {
    Pawn* attacker = nullptr;
    float damage = 0;
    engine::Vector3 point{0, 0, 0}, direction{0, 0, 0};
};

// The pointer form of any_cast gives null on a type mismatch instead of throwing, so a short list
// or a wrong type yields null or zero. The match is exact: an int 100 read as float gives 0, not
// 100.
template <class T>
T OptionAt_SceneObjects(const Options& o, size_t i) {
    if (i >= o.size()) return T{};
    if (const T* v = std::any_cast<T>(&o[i])) return *v;
    return T{};
}

// The positions are fixed: attacker, damage, point, direction.
Shot_SceneObjects ShotOf(const Options& o) {
    return {OptionAt_SceneObjects<Pawn*>(o, 0), OptionAt_SceneObjects<float>(o, 1),
            OptionAt_SceneObjects<engine::Vector3>(o, 2), OptionAt_SceneObjects<engine::Vector3>(o, 3)};
}

// Goes up to the hierarchy root, so any collider on a unit's limbs leads to the one controller at
// its top. Null when there is no collider or the root carries no ActionController.
ActionController* RootController(engine::Collider* other) {
    return other ? other->gameObject()->transform().root()->gameObject()->GetComponent<ActionController>() : nullptr;
}

// Null as well when the unit's agent is of another type; callers then leave the behaviour tree
// alone.
Wexlo::AIBehaviorAgent* BrainOf(ActionController* ac) {
    return ac ? dynamic_cast<Wexlo::AIBehaviorAgent*>(ac->AIAgent()) : nullptr;
}
}  // namespace

// --- cage ---

void CageActionController::Awake() {
    EventDispatcher::RegEvent(UIEventKeyDef::ActionController_CageOnLock,
                              engine::Handler::Of(this, &CageActionController::OnLock));
    EventDispatcher::RegEvent(UIEventKeyDef::ActionController_InCageAICurBt,
                              engine::Handler::Of(this, &CageActionController::Init));
    ActionController::Awake();
}

void CageActionController::OnDestroy() {
    EventDispatcher::UnRegEvent(UIEventKeyDef::ActionController_CageOnLock,
                                engine::Handler::Of(this, &CageActionController::OnLock));
    EventDispatcher::UnRegEvent(UIEventKeyDef::ActionController_InCageAICurBt,
                                engine::Handler::Of(this, &CageActionController::Init));
    InCageAi.clear();
    ActionController::OnDestroy();
}

// Finds the caged units by the names of their spawned copies and stops their behaviour trees, so
// it can only find units that already exist and are active when the event arrives. OnLock later
// works on the list built here.
MaybeOptions CageActionController::Init(bool /*hasCallBack*/, const MaybeOptions& /*options*/) {
    for (int id : InCageAiId) {
        const auto* bot = Wexlo::DAO<Wexlo::BotBase>::GetById(id);
        if (!bot) continue;
        std::vector<engine::SceneObject*> named;
        for (engine::SceneObject* root : engine::SceneObject::RootObjects())
            CollectNamed(root, bot->szPrefabPath + "(Clone)", named);
        // Two caged units of one template are two clones: each is taken once.
        for (engine::SceneObject* obj : named) {
            // With the same id listed twice, the first pass takes the first clone; the second
            // finds that one in InCageAi and moves on to the next.
            auto* ac = obj->GetComponent<ActionController>();
            if (!ac) continue;
            bool taken = false;
            for (auto& known : InCageAi) taken = taken || known.get() == ac;
            if (taken) continue;
            InCageAi.emplace_back(ac);
            if (auto* brain = BrainOf(ac))
                if (engine::BehaviorTree* bt = brain->CurBt()) bt->DisableBehavior(true);
            // One unit per listed id; without this a single id would claim every clone of its
            // template.
            break;
        }
    }
    return std::nullopt;
}

MaybeOptions CageActionController::OnLock(bool /*hasCallBack*/, const MaybeOptions& /*options*/) {
    for (auto& caged : InCageAi) {
        // A unit may have been destroyed since it was caged, which leaves its entry empty.
        if (!caged) continue;
        if (auto* brain = BrainOf(caged.get()))
            if (engine::BehaviorTree* bt = brain->CurBt()) bt->EnableBehavior();
        // Custody ends even for a unit without a behaviour tree to restart.
        caged->InCustody = false;
    }
    engine::Trace::Line("battle", "cage open: " + std::to_string(InCageAi.size()) + " freed");
    return std::nullopt;
}

void CageActionController::Serialize(engine::Fields& f) {
    ActionController::Serialize(f);
    f.Ref("Lock", Lock);
    f.Field("InCageAiId", InCageAiId);
}

void CageLock::OnHit(Pawn* /*attacker*/, float /*damage*/, const engine::Vector3& /*point*/,
                     const engine::Vector3& /*direction*/, Wexlo::BodyType /*zone*/, engine::SceneObject* /*part*/,
                     bool /*critical*/) {
    // Any hit opens the cage, whatever its damage or zone. The base OnHit isn't called, so the
    // lock takes no damage through it.
    if (OnLockAni) OnLockAni->Play("OnLock");
    EventDispatcher::SendEvent(UIEventKeyDef::ActionController_CageOnLock);
}

void CageLock::Serialize(engine::Fields& f) {
    ActionController::Serialize(f);
    f.Ref("OnLockAni", OnLockAni);
}

// --- tree ---

void TreeHit::OnHit(Pawn* attacker, float /*damage*/, const engine::Vector3& point, const engine::Vector3& direction,
                    Wexlo::BodyType /*zone*/, engine::SceneObject* /*part*/, bool /*critical*/) {
    // Sends a fixed 100 in place of the real damage. The literal has to stay a float and the
    // attacker a Pawn*, because ShotOf reads exactly these types.
    EventDispatcher::SendEvent(UIEventKeyDef::ActionController_TreeHit, Options{attacker, 100.0f, point, direction});
}

void TreeTrigger::Awake() {
    EventDispatcher::RegEvent(UIEventKeyDef::ActionController_TreeHit, engine::Handler::Of(this, &TreeTrigger::OnTreeHit));
    // Invoke finds the method by this name, so the string here and the one in OnTreeHit must stay
    // the same.
    RegisterMethod("ColliderOff", [this] {
        if (auto* box = GetComponent<engine::BoxCollider>()) box->setEnabled(false);
    });
}

void TreeTrigger::OnDestroy() {
    EventDispatcher::UnRegEvent(UIEventKeyDef::ActionController_TreeHit,
                                engine::Handler::Of(this, &TreeTrigger::OnTreeHit));
}

MaybeOptions TreeTrigger::OnTreeHit(bool /*hasCallBack*/, const MaybeOptions& options) {
    // Without arguments the tree stays standing and `_shot` stays false, so its trigger remains
    // harmless.
    if (!options || options->empty()) return std::nullopt;
    const Shot_SceneObjects shot = ShotOf(*options);
    targ = shot.attacker;
    damage = shot.damage;
    hitPoint = shot.point;
    hitDir = shot.direction;
    // Arms the trigger: OnTriggerEnter ignores every unit until this is set.
    _shot = true;
    const engine::Quaternion q = transform().localRotation();
    engine::Tweens::LocalRotate(transform(), {q.x, 190, q.z + 90}, 1);
    // The delay equals the length of the rotation above, so the box can crush units while the tree
    // falls and is off once it lies still. Change both times together.
    Invoke("ColliderOff", 1);
    engine::Trace::Line("battle", "tree " + gameObject()->name() + " falls");
    return std::nullopt;
}

void TreeTrigger::OnTriggerEnter(engine::Collider* other) {
    ActionController* unit = RootController(other);
    // `go` is the last unit crushed. A unit with several colliders enters several times in a row,
    // and this keeps it from being hit for each of them.
    if (!unit || !_shot || unit->gameObject() == go.get()) return;
    go = unit->gameObject();
    engine::Transform* parent = transform().parent();
    Pawn* tree = parent ? parent->gameObject()->GetComponent<ActionController>() : nullptr;
    // The blow is credited to the controller on the tree's parent, or to nobody if there is none,
    // and not to the shooter. It uses its own large damage, while the point and direction come
    // from the shot.
    unit->OnHit(tree, 99999, hitPoint, hitDir, Wexlo::BodyType::Chest, nullptr, false);
    engine::Trace::Line("battle", "tree " + gameObject()->name() + " crushes " + unit->gameObject()->name());
}

// --- gas canister ---

void ShengWuGuanTrigger::Awake() {
    EventDispatcher::RegEvent(UIEventKeyDef::ActionController_GasHit,
                              engine::Handler::Of(this, &ShengWuGuanTrigger::OnGasHit));
    RegisterMethod("GasOn", [this] {
        if (auto* sphere = GetComponent<engine::SphereCollider>()) sphere->setEnabled(true);
    });
    ActionController::Awake();
}

void ShengWuGuanTrigger::OnDestroy() {
    EventDispatcher::UnRegEvent(UIEventKeyDef::ActionController_GasHit,
                                engine::Handler::Of(this, &ShengWuGuanTrigger::OnGasHit));
    ActionController::OnDestroy();
}

// Only remembers the shot and starts nothing itself; the gas uses the attacker, point and
// direction when a unit enters it.
MaybeOptions ShengWuGuanTrigger::OnGasHit(bool /*hasCallBack*/, const MaybeOptions& options) {
    if (!options) return std::nullopt;
    const Shot_SceneObjects shot = ShotOf(*options);
    targ = shot.attacker;
    damage = shot.damage;
    hitPoint = shot.point;
    hitDir = shot.direction;
    return std::nullopt;
}

// The base blast runs first, then the effect is shown, and the gas collider follows after a delay.
void ShengWuGuanTrigger::Boom() {
    ActionController::Boom();
    if (selfEffect) {
        engine::Transform* parent = transform().parent();
        engine::Transform* grand = parent ? parent->parent() : nullptr;
        // Moved two levels up before it is switched on, so the effect no longer depends on the
        // canister or its parent staying active. Without a grandparent it goes to the scene root.
        selfEffect->transform().SetParent(grand);
        selfEffect->SetActive(true);
    }
    // GasTime is the wait before the sphere collider is enabled, not how long the gas lasts;
    // nothing here switches the collider off again.
    Invoke("GasOn", static_cast<float>(GasTime));
}

// Each entry costs a fixed 100, not the stored `damage`, and is credited to the attacker from the
// last gas event, or to nobody if none has come.
void ShengWuGuanTrigger::OnTriggerEnter(engine::Collider* other) {
    // Every entry hurts again.
    if (ActionController* unit = RootController(other))
        unit->OnHit(targ.get(), 100, hitPoint, hitDir, Wexlo::BodyType::None, nullptr, false);
}

void ShengWuGuanTrigger::Serialize(engine::Fields& f) {
    ActionController::Serialize(f);
    f.Ref("selfEffect", selfEffect);
    f.Field("GasTime", GasTime);
}

// --- plain scene object ---

void SceneObjActionController::OnHit(Pawn* attacker, float /*damage*/, const engine::Vector3& point,
                                     const engine::Vector3& direction, Wexlo::BodyType zone,
                                     engine::SceneObject* part, bool critical) {
    // Every hit counts as 0.1 whatever the weapon, while attacker, zone and the rest pass through
    // unchanged, so the base class still handles it as an ordinary hit.
    ActionController::OnHit(attacker, 0.1f, point, direction, zone, part, critical);
}
