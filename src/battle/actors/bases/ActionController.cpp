/*
 * Runs a battle character: it gathers the agents attached to its game object and hands hits,
 * spawning and animation events on to them. Awake fills the agent, attribute and collider members
 * before it joins the event bus, because the bus handlers read them. A hit enters through OnHit,
 * which may drop it and otherwise passes it to the AI agent with strike data added; HPChange and
 * StrickChange refresh the bars after the base class has changed the value. Item skills are shared
 * objects held in skillItemMap, and those gained in battle also join the config data's list. Most
 * agents and bones are optional, so the methods test for null before using them.
 */
#include "battle/actors/bases/ActionController.h"

#include <algorithm>
#include <any>

#include "battle/actors/bases/AIAgent.h"
#include "battle/actors/bases/AIBehaviorAgent.h"
#include "battle/actors/bases/HitTriggerAgent.h"
#include "battle/actors/companions/AniAgent.h"
#include "battle/actors/companions/MoveAgent.h"
#include "battle/actors/companions/RagdollAgent.h"
#include "battle/actors/player/AIPlayer.h"
#include "battle/interface/BattleIndicator.h"
#include "battle/interface/PVEUIManager.h"
#include "battle/interface/UIAgent.h"
#include "battle/scripting/objects/BombPawnCtrl.h"
#include "battle/scripting/skills/HSkillRoutine.h"
#include "battle/scripting/skills/MMEffectAgent.h"
#include "battle/stage/PVELevelManager.h"
#include "battle/stage/StageManager.h"
#include "battle/stage/TaskLevel.h"
#include "battle/weapons/HWeapon.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "core/Assert.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "data/records/ActorRecords.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/media/Renderer.h"
#include "engine/physics/Collider.h"
#include "platform/FalcrestSDKMgr.h"
#include "resources/ResUtil.h"

namespace {
// Runs during static initialisation, so the component can be looked up by its string name; the
// constant exists only to make that call happen.
const bool registered_ActionController =
    engine::ComponentRegistry::Register<ActionController>("ActionController");

constexpr int kNewbieStage = 100001;  // newcomer kills count after this stage...
constexpr int kFirstStage_ActionController = 100101;  // ...and until this one is won
// Five steps of 0.2 add up to the record's full hit points, so changing one constant alone changes
// how much a whole heal restores.
constexpr float kHealShare = 0.2f;    // of the record's hit points, per healing step
constexpr int kHealSteps = 5;

// Turns an unset reference into null instead of dereferencing it; callers must be ready for a null
// transform.
engine::Transform* TransformOf(const engine::Ref<engine::SceneObject>& obj) {
    engine::SceneObject* o = obj.get();
    return o ? &o->transform() : nullptr;
}

engine::SkinnedMeshRenderer* SkinnedMeshOf(engine::SceneObject* obj) {
    return obj ? obj->GetComponentInChildren<engine::SkinnedMeshRenderer>(true) : nullptr;
}
}  // namespace

ActionController::ActionController() {
    // Registered under these strings so that animation events can call them by name; the strings
    // have to stay the same as the names the events use.
    RegisterMethod("OnAniOver", [this] { OnAniOver(); });
    RegisterMethod("OnAmmoOver", [this] { OnAmmoOver(); });
}

void ActionController::Serialize(engine::Fields& f) {
    // The base class's fields go first. The strings are the keys for the stored values, and some
    // differ from the member name (moveSpeed for _moveSpeed), so renaming a member should leave
    // its key alone.
    Pawn::Serialize(f);
    f.Field("UpdateSpine", UpdateSpine);
    f.Ref("beHit", beHit);
    f.Ref("FireGunFire", FireGunFire);
    f.Field("moveSpeed", _moveSpeed);
    f.Ref("spine", _spine);
    f.Field("spineAngleMin", _spineAngleMin);
    f.Field("spineAngleMax", _spineAngleMax);
    f.Ref("hand", _hand);
    f.Ref("leftHand", _leftHand);
    f.Ref("head", _head);
    f.Ref("FalcrestAimingPoint1", _FalcrestAimingPoint1);
    f.Ref("FalcrestAimingPoint2", _FalcrestAimingPoint2);
    f.Ref("back", _back);
    f.Ref("skm", skm);
    f.Ref("skillPoint", skillPoint);
    f.Field("InCustody", InCustody);
    f.Field("HP", HP);
}

// --- creation ---

void ActionController::Awake() {
    Pawn::Awake();
    InitAgent();
    InitAttribute();
    InitBodyPart();
    // Comes last because a handler can run as soon as it is registered, and the handlers need the
    // AI agent that InitAgent finds.
    RegisterEvents(true);
}

void ActionController::OnDestroy() {
    RegisterEvents(false);
}

void ActionController::RegisterEvents(bool on) {
    struct Listened {
        const char* name;
        EventDispatcher::OnEvent handler;
        bool muzzleFire;  // acts only on a muzzle fire
    };
    const Listened events[] = {
        {"Battle_EnemyEnableXray", engine::Handler::Of(this, &ActionController::EnemyXrayEffect), false},
        {"ActionController_StartAIBehaviorTree",
         engine::Handler::Of(this, &ActionController::StartAIBehaviorTree), false},
        {"ActionController_TankShot", engine::Handler::Of(this, &ActionController::TankShot), false},
        {"ActionController_StartAttack", engine::Handler::Of(this, &ActionController::StartAttak), true},
        {"ActionController_EndAttack", engine::Handler::Of(this, &ActionController::EndAttack), true},
    };
    // Every attack anywhere is sent to every character, and only a muzzle fire acts on it: a
    // character without one stays off those two lists, so a crowd's volleys cost it nothing.
    if (on) _listensToAttacks = static_cast<bool>(FireGunFire);
    for (const auto& e : events) {
        // The flag saved at registration also decides here, so unregistering covers the same lists
        // even if FireGunFire has been cleared in the meantime.
        if (e.muzzleFire && !_listensToAttacks) continue;
        if (on)
            EventDispatcher::RegEvent(e.name, e.handler);
        else
            EventDispatcher::UnRegEvent(e.name, e.handler);
    }
}

void ActionController::EnterAgent(std::type_index type, engine::Behaviour* agent) {
    _agentDic.emplace_back(type, agent);
}

// Compares exact types: an agent entered under a derived class is not found here under its base
// class. Returns null when there is no match.
engine::Behaviour* ActionController::FindAgent(std::type_index type) const {
    for (auto& [t, ref] : _agentDic)
        if (t == type) return ref.get();
    return nullptr;
}

// Enters each HLAgent on this game object under its dynamic type, then caches the ones used often.
// The AI and animation agents get their Init here, before InitAttribute has set the attributes and
// _ragdollAgent, so their Init cannot count on those being ready.
void ActionController::InitAgent() {
    for (auto* obj : gameObject()->GetComponents<HObject>()) {
        if (!dynamic_cast<HLAgent*>(obj)) continue;
        std::type_index type(typeid(*obj));
        // The dictionary holds one agent per concrete type, since FindAgent returns the first
        // match and would never reach a second.
        Assert::Be(FindAgent(type) == nullptr, "two agents of type {0} on {1}", obj->ClassName(),
                   gameObject()->name());
        EnterAgent(type, obj);
    }
    // A provisional list of the character's own colliders; InitBodyPart replaces it later in Awake
    // with those of the hit zones.
    _colliders.clear();
    for (auto* c : gameObject()->GetComponents<engine::Collider>()) _colliders.push_back(c);
    _moveAgent = GetAgent<MoveAgent>();
    _aiAgent = GetAgent<Wexlo::AIAgent>();
    _aniAgent = GetAgent<::AniAgent>();
    _effectAgent = GetAgent<Wexlo::MMEffectAgent>();
    if (Wexlo::AIAgent* agent = _aiAgent.get()) agent->Init(this);
    if (::AniAgent* ani = _aniAgent.get()) ani->Init(this);
    UIAgent* bar = GetComponent<UIAgent>();
    // The bar is set up only if the UI manager already exists at this moment, as it needs the
    // manager's object for its canvas.
    if (bar && PVEUIManager::Instance()) {
        bar->CanvasTransfrom(PVEUIManager::Instance()->gameObject());
        bar->Init(this);
    }
}

void ActionController::InitAttribute() {
    _hitPoint = HAttribute();
    // Speed starts from the serialized _moveSpeed, so Serialize has to have loaded that field
    // before Awake runs.
    _speed = HAttribute(-10000, 10000, _moveSpeed, _moveSpeed);
    _ragdollAgent = GetComponent<RagdollAgent>();
}

// Ties every hit zone in the hierarchy to this pawn and makes the zones' colliders the character's
// collider list. The new list is built aside and moved in at the end; with no zones, _colliders
// ends up empty.
void ActionController::InitBodyPart() {
    std::vector<engine::Ref<engine::Collider>> colliders;
    for (auto* zone : gameObject()->GetComponentsInChildren<Wexlo::HitTriggerAgent>()) {
        zone->ownerPawn = this;
        engine::Collider* c = zone->collider();
        Assert::Be(c != nullptr, "some bone declar HitTrggerAgent but not have Collider:{0}",
                   zone->gameObject()->name());
        colliders.push_back(c);
    }
    _colliders = std::move(colliders);
}

// --- bus handlers ---

MaybeOptions ActionController::EnemyXrayEffect(bool, const MaybeOptions& options) {
    // Without options the flag is 0, which turns the effect off; only 1 turns it on. any_cast
    // needs the sender to have stored exactly an int and throws std::bad_any_cast otherwise.
    int flag = options && !options->empty() ? std::any_cast<int>(options->at(0)) : 0;
    SelfXray(flag == 1);
    return std::nullopt;
}

MaybeOptions ActionController::StartAIBehaviorTree(bool, const MaybeOptions&) {
    Wexlo::AIAgent* agent = AIAgent();
    if (agent && !agent->IsPlayer()) {
        // Calls the base version directly, which bypasses the _isSpawned check and the round of
        // agent Init calls in this class's Spawn.
        Pawn::Spawn();
        agent->ActiveAI(true);
    }
    return std::nullopt;
}

MaybeOptions ActionController::TankShot(bool, const MaybeOptions& options) {
    // Two values are required, in this order: the attacker and the damage. any_cast matches the
    // stored type exactly, so the sender must store a Pawn* rather than a pointer to a derived
    // class, and a float rather than an int or double.
    if (!options || options->size() < 2) return std::nullopt;
    Pawn* attacker = std::any_cast<Pawn*>(options->at(0));
    float damage = std::any_cast<float>(options->at(1));
    engine::Vector3 own = cachedTr->position();
    // No target is checked, so every character that receives the event takes the hit, at its own
    // position and with no body zone.
    OnHit(attacker, damage, own, own, Wexlo::BodyType::None, nullptr, false);
    return std::nullopt;
}

MaybeOptions ActionController::StartAttak(bool, const MaybeOptions&) {
    if (auto* fire = FireGunFire.get()) fire->SetActive(true);
    return std::nullopt;
}

MaybeOptions ActionController::EndAttack(bool, const MaybeOptions&) {
    if (auto* fire = FireGunFire.get()) fire->SetActive(false);
    return std::nullopt;
}

// --- pawn overrides ---

Wexlo::AIAgent* ActionController::AIAgent() const {
    return _aiAgent.get();
}

// Only the strike type named in the config data counts against this character. With sType 2 and an
// offset of 30, a type 2 strike passes 30 on, while type 3 passes 0; the base method still runs in
// both cases.
float ActionController::TakeStrike(Pawn* attacker, float offset, StrikeType strikeType) {
    bool sensitive = ConfigData() && static_cast<int>(strikeType) == ConfigData()->strick.sType;
    return Pawn::TakeStrike(attacker, sensitive ? offset : 0, strikeType);
}

// 0 selects _hand and any other number _leftHand. The result is null when that bone is not set.
engine::Transform* ActionController::HoldPoints(int hand) {
    return TransformOf(hand == 0 ? _hand : _leftHand);
}

// Filters a hit, works out its strike type and amount, and forwards it to the AI agent. Hit points
// are not changed in this method; that is left to what the agent does with the call. The attacker
// may be null, in which case the armour and strike steps are skipped.
void ActionController::OnHit(Pawn* attacker, float damage, const engine::Vector3& point,
                             const engine::Vector3& direction, Wexlo::BodyType zone,
                             engine::SceneObject* part, bool critical) {
    Wexlo::AIAgent* agent = AIAgent();
    Wexlo::AIAgent* attackerAgent = attacker ? attacker->AIAgent() : nullptr;
    auto* behaviourAgent = dynamic_cast<Wexlo::AIBehaviorAgent*>(agent);

    // Guard time: other attackers cannot hit the player early in a global-hit-rate wave.
    if (dynamic_cast<AIPlayer*>(agent) && !dynamic_cast<AIPlayerBase*>(attackerAgent)) {
        TaskLevel* level = TaskLevel::Instance();
        PVELevelManager* lm = PVELevelManager::Instance();
        // The time is measured from GameStartTime, not from the start of the wave. With a guard
        // time of 5 and a start at 10, hits up to and including time 15 are dropped. Such a hit
        // leaves no trace: BeHit stays as it was and AI_OnHit is not sent. CurEventID is
        // range-checked first because it indexes waves.
        if (level && lm && level->CurEventID >= 0 &&
            level->CurEventID < static_cast<int>(level->waves.size()) &&
            level->waves[level->CurEventID].UseGlobalHitRate &&
            lm->Guardtime() >= engine::Time::time() - lm->GameStartTime())
            return;
    }

    // Armour: plain rounds pass only where the kind allows.
    PVEWeaponManager* wm = attackerAgent ? attackerAgent->_weaponManager.get() : nullptr;
    // Without an attacking agent, weapon manager or master weapon there is no bullet type to test,
    // so the armour check does not apply and the hit goes through.
    HWeapon* weapon = wm ? wm->MasterWeapon() : nullptr;
    if (weapon && weapon->_WeaponBulletType == WeaponBulletType::None) {
        bool dropped =
            (Type() == SPawnType::HopliteOnlyBeHitByBomb && !dynamic_cast<BombPawnCtrl*>(attacker)) ||
            (Type() == SPawnType::Hoplite && zone != Wexlo::BodyType::Head);
        // A hit stopped by armour still marks the behaviour agent as hit, but deals no damage and
        // sends no AI_OnHit. For a Hoplite, a plain round to the head gets past this check and one
        // to any other zone does not.
        if (dropped) {
            if (behaviourAgent) behaviourAgent->BeHit = true;
            return;
        }
    }

    // Drops the fraction toward zero: 12.9 becomes 12, and a hit below 1 becomes 0 but is still
    // forwarded.
    float d = static_cast<float>(static_cast<long long>(damage));
    StrikeType strikeType = StrikeType::None;
    float strikeAmount = 0;
    if (dynamic_cast<AIPlayerBase*>(attacker ? attacker->_aiAgent.get() : nullptr)) {
        if (StageManager::Instance().IsStageLevelWin(kNewbieStage) &&
            !StageManager::Instance().IsStageLevelWin(kFirstStage_ActionController))
            SDK::FalcrestSDKMgr::GetInstance().gaManager.NewbieKill();
        // Only the first weapon skill supplies the strike; without one, or without its base data,
        // the type stays None, the amount stays 0 and the stored points are not spent.
        HSkillRoutine* skill = wm && !wm->weaponSkills.empty() ? wm->weaponSkills[0].get() : nullptr;
        if (skill && skill->_skillBaseData) {
            ActorData* data = attacker->ConfigData().get();
            // Counts whole hundreds only: 250 points give 2, and with a factor of 1.5 the strike
            // amount is 3.
            int consumed = data ? data->ConsumeSp() / 100 : 0;
            strikeType = static_cast<StrikeType>(skill->_skillBaseData->skill_attribute);
            strikeAmount = skill->_skillBaseData->skill_attribute_factor * static_cast<float>(consumed);
            // Resets the points so that the next hit cannot use them again. The remainder goes
            // too: of 250 points, the odd 50 are lost. It must come after consumed has been read.
            if (data) data->ConsumeSp(0);
        }
    }
    if (agent)
        agent->OnHit(attacker, d, point, direction, zone, part, critical, strikeType, strikeAmount, false);
    if (behaviourAgent) behaviourAgent->BeHit = true;
    // The event names the object that was hit, and is sent even when there is no AI agent; the
    // character's own object then stands in.
    engine::SceneObject* agentObject = agent ? agent->gameObject() : gameObject();
    EventDispatcher::SendEvent("AI_OnHit", Options{agentObject->name()});
}

// Runs once, as later calls return at _isSpawned. Each live HLAgent gets Init, including the AI
// and animation agents that already had one in Awake, so their Init must stand being repeated.
void ActionController::Spawn() {
    if (_isSpawned) return;
    Pawn::Spawn();
    for (auto& c : gameObject()->components())
        if (auto* agent = dynamic_cast<HLAgent*>(c.get()); agent && c->IsAlive()) agent->Init(this);
    _isSpawned = true;
    // The AI starts last, when all the agents it may work with have been initialised.
    if (Wexlo::AIAgent* agent = AIAgent()) agent->ActiveAI(true);
}

void ActionController::LoadData() {
    Pawn::LoadData();
    // Cleared for everyone but refilled for the local player only, so other characters start with
    // an empty map and gain entries just through pickups or the tutorial.
    skillItemMap.clear();
    Wexlo::AIAgent* agent = AIAgent();
    if (ConfigData() && ConfigData()->skills && agent && agent->IsLocalPlayer())
        ReEquipSkill(*ConfigData()->skills);
}

void ActionController::InitWithData(std::shared_ptr<ActorData> data) {
    Pawn::InitWithData(std::move(data));
    // The animation agent was cached in Awake, so data given before that would leave the AI agent
    // without this link.
    if (Wexlo::AIAgent* agent = AIAgent(); agent && _aniAgent) agent->AniAgent(_aniAgent.get());
}

engine::Transform* ActionController::GetPosByBodyPart(BodyPart part) {
    switch (part) {
        case BodyPart::HEAD:
            return TransformOf(_head);
        // Chest and leg share the spine bone. A named part whose bone is unset gives null, whereas
        // a part not listed here falls back to the character's own transform.
        case BodyPart::CHEST:
        case BodyPart::LEG:
            return TransformOf(_spine);
        case BodyPart::AIMING_POINT1:
            return TransformOf(_FalcrestAimingPoint1);
        case BodyPart::AIMING_POINT2:
            return TransformOf(_FalcrestAimingPoint2);
        default:
            return cachedTr;
    }
}

// A negative offset lowers the hit points; the value returned is the one after the change. The bar
// shows it as a share of _defaultHitPoint: 30 left of 120 gives 0.25.
float ActionController::HPChange(float offset) {
    float now = Pawn::HPChange(offset);
    Wexlo::AIAgent* agent = AIAgent();
    UIAgent* bar = SelfUIAgent();
    if (agent && bar) {
        float fraction = now / _defaultHitPoint;
        bar->UpdateHPProgress(fraction);
        // The indicator is updated only for characters on the player layer, and only if they also
        // have an agent and a bar of their own.
        if (gameObject()->layer() == Wexlo::Layers::player) {
            PVEUIManager* ui = PVEUIManager::Instance();
            if (BattleIndicator* indicator = ui ? ui->indicator.get() : nullptr)
                indicator->SetFrendPro(fraction);
        }
    }
    // Sends the address of _hitPoint, not a copy: a listener sees later changes, and must not keep
    // the pointer beyond this character's life.
    if (agent && agent->IsLocalPlayer()) EventDispatcher::SendEvent("ShowHP", Options{&_hitPoint});
    // At zero the character stops using the navigation mesh. Nothing in this method turns it on
    // again when a later change lifts the value above zero.
    if (now <= 0)
        if (MoveAgent* move = _moveAgent.get()) move->EnableNavMesh(false);
    return now;
}

// A positive fraction takes hit points away: 0.25 of a maximum of 200 calls HPChange(-50). For
// player agents the UI also gets the new value and the loss, cut to a whole number.
float ActionController::HPChangePercent(float fraction) {
    float p = _hitPoint.Max() * fraction;
    float result = HPChange(-p);
    if (dynamic_cast<AIPlayerBase*>(AIAgent()))
        if (PVEUIManager* ui = PVEUIManager::Instance())
            ui->OnPlayerHpChange(_hitPoint.Value(), ConfigData() ? static_cast<float>(ConfigData()->hp()) : 0,
                                 static_cast<float>(static_cast<long long>(-p)));
    return result;
}

float ActionController::StrickChange(float offset) {
    float now = Pawn::StrickChange(offset);
    // A zero offset leaves the bar alone, since the value has not been moved by this call.
    if (offset != 0 && AIAgent())
        if (UIAgent* bar = SelfUIAgent()) bar->UpdateBreakProgress(now / _strickPoint.Max());
    return now;
}

void ActionController::killSelf() {
    Pawn::killSelf();
}

// damagePercent is a plain factor and applies only until IsStricked() is true; from then on damage
// passes in full. With a factor of 0.5, 101 becomes 50.5 and returns as 50.
int ActionController::GetImmunedDamage(float damage) {
    if (!IsStricked() && ConfigData()) damage *= ConfigData()->damagePercent;
    return static_cast<int>(damage);
}

// --- animation events ---

void ActionController::OnAniOver() {
    if (Wexlo::AIAgent* agent = AIAgent()) agent->OnAniOver();
}

void ActionController::OnAmmoOver() {
    if (Wexlo::AIAgent* agent = AIAgent()) agent->ReloadAmmo();
}

// --- item skills ---

void ActionController::ReEquipSkill(const EquipSkillList& skills) {
    // Rebuilds the map from scratch. It stores the same shared items as the list, so a charge used
    // through the map shows in the list too. Null entries are skipped, and ids must be unique
    // because the id is the key.
    skillItemMap.clear();
    for (auto& item : skills) {
        if (!item) continue;
        Assert::Be(!skillItemMap.contains(item->skillId), "skill {0} is equipped twice", item->skillId);
        skillItemMap[item->skillId] = item;
    }
}

bool ActionController::LocalPlayerOwned() const {
    Wexlo::AIAgent* agent = AIAgent();
    return agent && agent->IsLocalPlayer();
}

// A skill already held gains from Pick(), and the UI refreshes that one item. A new one is
// created, added to the map and the config data's list, and given to the weapon manager. The count
// argument is ignored, so one call is one pickup.
void ActionController::PickedUpSkill(int id, int /*count*/) {
    PVEUIManager* ui = PVEUIManager::Instance();
    if (auto it = skillItemMap.find(id); it != skillItemMap.end()) {
        it->second->Pick();
        if (LocalPlayerOwned() && ui) ui->UpdateItems(it->second, ItemOpType::Pickup);
        return;
    }
    auto item = std::make_shared<EquipSkill>(-1, id, 0, 1);
    skillItemMap[id] = item;
    if (ConfigData()) ConfigData()->skills->push_back(item);
    // The whole item display is set up again because the list has grown; the push above must come
    // first or the new item would not be shown.
    if (ui && ConfigData()) ui->InitItems(*ConfigData()->skills);
    Wexlo::AIAgent* agent = AIAgent();
    if (PVEWeaponManager* wm = agent ? agent->_weaponManager.get() : nullptr)
        wm->AddPlayerSkill(Wexlo::DAO<Wexlo::SkillBase>::GetById(id),
                           ConfigData() ? ConfigData()->propStrength : 0,
                           ConfigData() ? ConfigData()->propCdFactor : 0);
}

// Gives a skill for a lesson. Unlike PickedUpSkill it refuses an id already held instead of
// topping it up, and it makes no UI call itself.
void ActionController::TutorialUpSkill(int id, int /*count*/) {
    // A second item under one id would replace the first and its charges.
    if (skillItemMap.contains(id)) {
        engine::Log::Error("TutorialUpSkill: skill " + std::to_string(id) + " is held already; refused");
        return;
    }
    auto item = std::make_shared<EquipSkill>(-1, id, 1, 0);
    // The lesson's charge is the battle's gift: the report must not spend it from the player's stock.
    item->granted = true;
    skillItemMap[id] = item;
    if (ConfigData()) ConfigData()->skills->push_back(item);
    Wexlo::AIAgent* agent = AIAgent();
    if (PVEWeaponManager* wm = agent ? agent->_weaponManager.get() : nullptr)
        wm->AddPlayerSkill(Wexlo::DAO<Wexlo::SkillBase>::GetById(id),
                           ConfigData() ? ConfigData()->propStrength : 0,
                           ConfigData() ? ConfigData()->propCdFactor : 0);
}

// Uses one charge of a held skill; an unknown id does nothing. For characters other than the local
// player the charge is spent, but neither the UI update nor the healing follows.
void ActionController::ConsumeSkill(int id, int /*count*/) {
    auto it = skillItemMap.find(id);
    if (it == skillItemMap.end()) return;
    it->second->Consume();
    if (!LocalPlayerOwned()) return;
    if (PVEUIManager* ui = PVEUIManager::Instance()) ui->UpdateItems(it->second, ItemOpType::Consume);
    // Each use starts its own routine and does not stop an earlier one, so two uses close together
    // heal side by side.
    StartCoroutine(Healing());
}

// Heals a fifth of the record's hit points at once and then once a second, four more times, never
// above the record's value. From 30 of 100 the steps give 50, 70, 90, 100 and 100.
engine::Routine ActionController::Healing() {
    for (int step = 0; step < kHealSteps; ++step) {
        if (step > 0) co_await engine::WaitSeconds(1);
        float hp = ConfigData() ? static_cast<float>(ConfigData()->hp()) : 0;
        // Writes the attribute directly instead of going through HPChange, so no ShowHP event is
        // sent and the character's own bar is not updated from here; the UI manager is told
        // separately.
        _hitPoint.Value(std::min(_hitPoint.Value() + hp * kHealShare, hp));
        if (PVEUIManager* ui = PVEUIManager::Instance()) ui->OnPlayerHpChange(_hitPoint.Value(), hp, 0);
    }
}

// --- body ---

void ActionController::ReBorn() {
    if (Wexlo::AIAgent* agent = AIAgent()) agent->Reborn();
}

engine::Vector3 ActionController::GetHeadPostion() const {
    if (engine::Transform* head = TransformOf(_head)) return head->position();
    // Without a head bone, a point one unit above the root is used, so callers get a position in
    // either case.
    return transform().position() + engine::Vector3(0, 1, 0);
}

void ActionController::SetActive(bool active) {
    gameObject()->SetActive(active);
}

// Null when there is no agent, no target, or a target that is not an ActionController.
ActionController* ActionController::TargetAC() const {
    Wexlo::AIAgent* agent = AIAgent();
    return agent ? dynamic_cast<ActionController*>(agent->Target()) : nullptr;
}

engine::Transform* ActionController::Chest() const {
    return TransformOf(_spine);
}

void ActionController::LateUpdate() {
    engine::Transform* spine = Chest();
    if (!spine || !UpdateSpine) return;
    // Multiplies onto the current local rotation, so it acts as an offset on the pose the
    // animation has just set. If nothing wrote a fresh pose between two calls, the turns would add
    // up. The angle is not limited here.
    spine->setLocalRotation(spine->localRotation() *
                            engine::AngleAxis(-_spineAngle, engine::Vector3(0, 0, 1)));
}

// --- body material effects ---

std::vector<std::shared_ptr<engine::Material>> ActionController::BodyMaterials(
    const std::string& shader) const {
    std::vector<std::shared_ptr<engine::Material>> out;
    engine::Transform& t = transform();
    // The mesh is searched for under the second child, so the order of children in the prefab
    // matters. A missing child or mesh gives an empty list, and the callers' loops then do
    // nothing.
    if (t.childCount() < 2) return out;
    engine::SkinnedMeshRenderer* mesh = SkinnedMeshOf(t.GetChild(1)->gameObject());
    if (!mesh) return out;
    for (auto& m : mesh->materials())
        if (m && m->shader == shader) out.push_back(m);
    return out;
}

void ActionController::SelfXray(bool on) {
    Wexlo::AIAgent* agent = AIAgent();
    // Only characters in the enemy group react, although the event that leads here reaches every
    // character.
    if (!agent || agent->_groupId != Wexlo::GROUP_ID::Enemy || transform().childCount() <= 1) return;
    for (auto& m : BodyMaterials("Qorv/Enemy-Outline-Xray")) m->SetFloat("_Xray", on ? 1.0f : 0.0f);
}

void ActionController::DeadCancleOutline() {
    Wexlo::AIAgent* agent = AIAgent();
    if (!agent || agent->_groupId != Wexlo::GROUP_ID::Enemy) return;
    for (auto& m : BodyMaterials("Custom/Outline")) m->SetFloat("_switch", 0);
}

// Sets the outline by mode: 0 and 3 turn it off, 1 makes it dark red, 2 green, and other values
// leave it unchanged. Unlike DeadCancleOutline, it works for any group.
void ActionController::SelfBlurEffect(int mode) {
    if (transform().childCount() < 2) return;
    for (auto& m : BodyMaterials("Custom/Outline")) {
        switch (mode) {
            case 0:
            case 3:
                m->SetFloat("_switch", 0);
                break;
            case 1:
                // Colour channels run from 0 to 1, hence the division; the f suffix keeps it from
                // being an integer division that would give 0.
                m->SetColor("_OutLineColor", engine::Color{147 / 255.0f, 0, 4 / 255.0f, 1});
                m->SetFloat("_switch", 1);
                break;
            case 2:
                m->SetColor("_OutLineColor", engine::Color{0, 148 / 255.0f, 13 / 255.0f, 1});
                m->SetFloat("_switch", 1);
                break;
            default:
                break;
        }
    }
}

// Turns the outline off immediately. The mode only decides whether the call counts: 0 to 3 act
// alike, and anything else is ignored, as is a call on an inactive object.
void ActionController::WaitScendLater(int mode) {
    if (!gameObject()->activeInHierarchy() || transform().childCount() <= 1 || mode < 0 || mode > 3) return;
    for (auto& m : BodyMaterials("Custom/Outline")) m->SetFloat("_switch", 0);
}

void ActionController::RandomMaterial(const std::string& path, int count) {
    // Finds the mesh through a child named "Body", not by child order as BodyMaterials does, so
    // both the name and the order must be kept in the prefab. Without that child nothing changes.
    engine::Transform* body = transform().Find("Body");
    if (auto* mesh = SkinnedMeshOf(body ? body->gameObject() : nullptr))
        mesh->setMaterial(Wexlo::ResUtil::GetRandomMatByModles(path, count));
}

// Same lookup as RandomMaterial, but the caller picks the material by index, which gives a
// repeatable look.
void ActionController::SetMaterial(const std::string& path, int index) {
    engine::Transform* body = transform().Find("Body");
    if (auto* mesh = SkinnedMeshOf(body ? body->gameObject() : nullptr))
        mesh->setMaterial(Wexlo::ResUtil::GetOneMatByModles(path, index));
}
