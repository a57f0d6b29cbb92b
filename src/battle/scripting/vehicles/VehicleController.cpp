/*
 * Holds a vehicle's health and takes it from spawn data through hits to its wreck. InitWithData
 * fills the health, OnHit reduces it, and at zero the kill is reported before OnDead stops the
 * vehicle, takes it out of the battle and schedules its removal. The driving, seats and gun belong
 * to the VehicleMoveAgent and Vehicle components found in Awake, and calls here are passed on to
 * them when they exist. Delayed steps run through Invoke by name. It also places the crew of a
 * manned vehicle and can run characters over.
 */
#include "battle/scripting/vehicles/VehicleController.h"

#include <algorithm>
#include <string>

#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/actors/bases/HitTriggerAgent.h"
#include "battle/actors/player/AIPlayer.h"
#include "battle/interface/AIState.h"
#include "battle/interface/PVEUIManager.h"
#include "battle/interface/UIAgent.h"
#include "battle/scripting/objects/BombActionController.h"
#include "battle/scripting/vehicles/Vehicle.h"
#include "battle/scripting/vehicles/VehicleMoveAgent.h"
#include "battle/stage/PVEGameManager.h"
#include "battle/stage/TaskLevel.h"
#include "battle/stage/events/LevelCloseUpEventTrigger.h"
#include "battle/stage/ambient/SceneSoundEffectManager.h"
#include "battle/weapons/HWeapon.h"
#include "battle/weapons/PVECameraController.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "battle/weapons/utilities/RotationUtilities.h"
#include "battle/actors/companions/ClipFields.h"
#include "core/Assert.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "data/records/ActorRecords.h"
#include "engine/animation/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/media/AudioSource.h"
#include "engine/media/Renderer.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "resources/PoolUtils.h"
#include "resources/ResUtil.h"

namespace {
const bool registered_VehicleController =
    engine::ComponentRegistry::Register<VehicleController>("VehicleController") &&
    engine::ComponentRegistry::Register<VehicleControllerUnDeath>("VehicleControllerUnDeath");

// Counted from OnDead; the wreck object is destroyed when it ends.
constexpr float kWreckStays = 12;  // seconds

// A null object is skipped, so optional references can be passed as they are.
void Show_VehicleController(engine::SceneObject* o, bool on) {
    if (o) o->SetActive(on);
}

// Only the bombs (a BombActionController or one of its kinds) hurt a bullet-proof vehicle.
bool IsBombAttacker(const Pawn* attacker) { return dynamic_cast<const BombActionController*>(attacker) != nullptr; }
// A tire bomb credits the one who shot it; any other attacker is its own killer.
Wexlo::AIAgent* KillerOf_VehicleController(Pawn* attacker) {
    // For a tire bomb the attacker becomes its Killer, which may be null; then there is no killer
    // at all, and the kill is reported with a null one.
    if (auto* tire = dynamic_cast<BombTire*>(attacker)) attacker = tire->Killer.get();
    return attacker ? attacker->AIAgent() : nullptr;
}

int Whole_VehicleController(float v) {
    return static_cast<int>(v);
}
}  // namespace

void VehicleController::Serialize(engine::Fields& f) {
    Pawn::Serialize(f);
    f.Ref("head", head);
    f.Asset("crashEffect", crashEffect);
    f.Field("showCrashEffect", showCrashEffect);
    f.Ref("BombEffect", BombEffect);
    f.Ref("normalMesh", normalMesh);
    f.Ref("crashMesh", crashMesh);
    actorsound::ClipField(f, "crashSound", crashSound);
    actorsound::ClipField(f, "moveSound", moveSound);
    f.Field("canBeShotByBullet", canBeShotByBullet);
    f.Ref("SuvBoom", SuvBoom);
    f.Field("MannedVhicleID", MannedVhicleID);
    f.Ref("PlayerParent", PlayerParent);
    f.Ref("AIParent", AIParent);
    f.Field("isPlayer", isPlayer);
    f.Field("AIid", AIid);
    f.Ref("Tank_up", Tank_up);
    f.Ref("Tank_gun", Tank_gun);
    f.Ref("TankBulletEffect", TankBulletEffect);
    f.Ref("TankShotEffect", TankShotEffect);
    f.RefList("TankObj", TankObj);
    f.Ref("BadTank", BadTank);
}

// --- creation ---

void VehicleController::Awake() {
    Pawn::Awake();
    // Invoke finds these by their string, so a name here and the name at its Invoke call have to
    // change together.
    RegisterMethod("ShowSmoke", [this] { ShowSmoke(); });
    RegisterMethod("PlaceCrew", [this] { PlaceCrew(); });
    RegisterMethod("PopUpPassenger", [this] { PopUpPassenger(); });
    RegisterMethod("Disapear", [this] { Disapear(); });
    RegisterMethod("DeadBoom", [this] {
        if (auto* anim = GetComponent<engine::Animator>()) anim->Play("SUVDead");
        if (SceneSoundEffectManager* se = SceneSoundEffectManager::Instance.get())
            se->PlaySceneSEBySoundType(SceneSoundEffect::CarBoomSE);
    });
    // Setting the owner from this side as well means the link holds whether this Awake or the
    // Vehicle's runs first.
    _vehicle = GetComponent<Vehicle>();
    if (Vehicle* v = _vehicle.get()) v->Owner(this);
    _moveAgent = GetComponent<VehicleMoveAgent>();
    _uiAgent = GetComponent<UIAgent>();
    _audioSource = GetComponent<engine::AudioSource>();
    // Inactive hit zones are included, so one that is switched on later already knows its owner.
    for (auto* zone : gameObject()->GetComponentsInChildren<Wexlo::HitTriggerAgent>(true)) {
        zone->SetOwnerPawn(this);
        Assert::Be(zone->collider() != nullptr, "some bone declar HitTrggerAgent but not have Collider");
        _colliders.emplace_back(zone->collider());
    }
    EventDispatcher::RegEvent("OnAttackStart", engine::Handler::Of(this, &VehicleController::OnAttackStartEvent));
    // Tells whether the handler is still registered. The first alarm clears it, and OnDestroy then
    // has nothing left to unregister.
    _listening = true;
    if (gameObject()->name().find("ArmoredCar") != std::string::npos)
        if (PVEUIManager* ui = PVEUIManager::Instance()) ui->ShowAIState(static_cast<int>(Wexlo::AIState::ArmoredCarAppear));
    // The crew is placed 0.3 s later, because PlaceCrew searches the scene for units by name and
    // they have to exist by then.
    Invoke("PlaceCrew", 0.3f);
}

void VehicleController::OnDestroy() {
    if (_listening)
        EventDispatcher::UnRegEvent("OnAttackStart", engine::Handler::Of(this, &VehicleController::OnAttackStartEvent));
    _listening = false;
    // Covers a vehicle that is removed without dying; after a normal death LeaveBattle has already
    // done it.
    Despawn();
}

MaybeOptions VehicleController::OnAttackStartEvent(bool /*hasCallBack*/, const MaybeOptions& /*options*/) {
    // The vehicle speeds up at the alarm even if it has not been hit itself.
    if (VehicleMoveAgent* mover = _moveAgent.get()) mover->SpeedUp();
    // Only the first alarm counts.
    EventDispatcher::UnRegEvent("OnAttackStart", engine::Handler::Of(this, &VehicleController::OnAttackStartEvent));
    _listening = false;
    return std::nullopt;
}

// --- set-up ---

void VehicleController::InitWithData(std::shared_ptr<ActorData> data, const Wexlo::VehicleInfo& info, int incLevel) {
    // The data has to be non-null: it is stored here and then filled in place, so the holder of
    // the same pointer sees the values too.
    ConfigData(data);
    const auto* vb = Wexlo::DAO<Wexlo::VehicleBase>::GetById(info.iAttrType);
    Assert::Be(vb != nullptr, "invalid vehicle type id : {0}", info.iAttrType);
    const int level = ActorData::VehicleLevel(incLevel, info.iLevel);
    // The attribute row is dereferenced here, so iAttrType has to name an existing record.
    data->FillFromVehicle(info, *vb, level);
    _scoreFactor = info.fRewardScoreFactor;
    _goldFactor = info.fRewardGoldFactor;
    _diamondFactor = info.fRewardDiamondFactor;
    // Read only after the fill, which sets the health for this level.
    const float hp = static_cast<float>(data->hp());
    _defaultHitPoint = hp;
    // The vehicle starts at full health, with 0 as the lower end. The same number is kept in
    // _defaultHitPoint as the divisor for the health bar.
    _hitPoint.Init(0, hp, hp, hp);
    // Clothes 0 keeps the prefab's material. Any other value needs the named child with a skinned
    // mesh, and is ignored when either is absent.
    if (info.Clothes != 0)
        if (engine::Transform* body = transform().Find("jiaoche"))
            if (auto* mesh = body->gameObject()->GetComponent<engine::SkinnedMeshRenderer>())
                mesh->setMaterial(Wexlo::ResUtil::GetCarMatByIndex(info.Clothes));
    if (info.iIsShowCamera == 1) {
        // A trigger already on the prefab is reused and its settings are overwritten, so the
        // vehicle does not get a second one.
        auto* closeUp = GetComponent<LevelCloseUpEventTrigger>();
        if (!closeUp) closeUp = gameObject()->AddComponent<LevelCloseUpEventTrigger>();
        closeUp->delayTime = info.fShowCameraTime;
        closeUp->tipText = info.szShowCameraText;
        // An empty text turns the tip off, while the camera shot still takes place.
        closeUp->isDisplayTipText = !info.szShowCameraText.empty();
        closeUp->minDistance = 20;
        closeUp->fovModules = 1;
        closeUp->cameraSpeed = 200;
        closeUp->blendInTime = 1;
        closeUp->cutscenesDuration = 4;
        closeUp->cutscenesFov = 15;
        closeUp->blendOutTime = 1;
        closeUp->tipTextDuiation = 4;
        closeUp->gameEventTimeScale = 0.5f;
        closeUp->distanceScale = 1;
        closeUp->minCutscenesEndFov = 15;
    }
}

void VehicleController::Spawn() {
    if (Vehicle* v = _vehicle.get()) v->ActiveAI(true);
}

void VehicleController::JoinAlivedPawns() {
    // Vehicle::OnBorn and SpawnVehiclePoint::SpawnNow can both call this for one vehicle; a second
    // entry would make it count twice among the living.
    auto& alive = AlivedPawns();
    if (std::none_of(alive.begin(), alive.end(), [this](const engine::Ref<Pawn>& p) { return p == this; }))
        alive.emplace_back(this);
}

// --- hits ---

void VehicleController::OnHit(Pawn* attacker, float damage, const engine::Vector3& point,
                              const engine::Vector3& /*direction*/, Wexlo::BodyType zone,
                              engine::SceneObject* /*part*/, bool /*critical*/) {
    // The warning and the speed-up come before the checks below, so a bullet that does no damage
    // still sets them off.
    if (Type() == SPawnType::Car_FriendlyForces)
        if (PVEUIManager* ui = PVEUIManager::Instance()) ui->ShowAIState(static_cast<int>(Wexlo::AIState::FriendUnderFire));
    if (VehicleMoveAgent* mover = _moveAgent.get()) mover->SpeedUp();
    // A wreck stays in the scene for a while and can still be hit; those hits end here, so a kill
    // is not reported twice.
    if (_dead || !IsAlived()) return;
    // With canBeShotByBullet off, damage gets through only when the attacker is a bomb. A null
    // attacker fails that test as well.
    if (!canBeShotByBullet && !IsBombAttacker(attacker)) return;
    // The fraction is cut off, so damage of 12.9 takes 12 and damage of 0.8 takes nothing.
    const float hp = ChangeHP(static_cast<float>(-Whole_VehicleController(damage)));
    // With 400 health at the start, a hit that leaves 250 sets the bar to 0.625. The check on
    // _defaultHitPoint avoids dividing by zero before InitWithData has run.
    if (UIAgent* bar = SelfUIAgent(); bar && _defaultHitPoint > 0) bar->UpdateHPProgress(hp / _defaultHitPoint);
    // Smoke is due at half health or less. Hits within the 0.2 s delay can each schedule it, and
    // ShowSmoke checks again so that one effect appears.
    if (showCrashEffect && !hurtEffect && !crashEffect.empty() && HpPercent() <= 0.5f) Invoke("ShowSmoke", 0.2f);
    if (IsAlived()) return;
    Wexlo::AIAgent* killer = KillerOf_VehicleController(attacker);
    // Reported before OnDead, while the pawn has not yet been despawned.
    PVEGameManager::Instance().OnKilled(killer, this, static_cast<int>(zone), point);
    // The swap to the wrecked model needs a killer, this exact object name and at least one entry
    // in TankObj, since BadTank is shown inside the loop.
    if (killer && gameObject()->name() == "T64(Clone)") {
        for (auto& part : TankObj) {
            Show_VehicleController(part.get(), false);
            Show_VehicleController(BadTank.get(), true);
        }
    }
    OnDead();
}

// A tire explosion goes through OnHit with a fixed damage, so health, smoke, kill credit and death
// follow the usual path.
void VehicleController::SUVOnHit(Pawn* tire) {
    OnHit(tire, static_cast<float>(_tireBombHit), transform().position(), engine::Vector3(0, 0, 0),
          Wexlo::BodyType::Head, nullptr, false);
}

float VehicleController::ChangeHP(float offset) {
    return HPChange(offset);
}

void VehicleController::ShowSmoke() {
    if (hurtEffect || crashEffect.empty()) return;
    engine::SceneObject* smoke = PoolUtils::Spawn(crashEffect, EPoolType::Effect);
    if (!smoke) return;
    hurtEffect = smoke;
    // Parented to the vehicle without keeping its world position, so the smoke moves along and
    // sits 1 unit above the vehicle's origin.
    smoke->transform().SetParent(&transform(), false);
    smoke->transform().setLocalPosition({0, 1, 0});
}

// --- death ---

void VehicleController::LeaveBattle() {
    if (VehicleMoveAgent* mover = _moveAgent.get()) mover->Disable();
    Despawn();  // every entry, so the kill-all count sees it gone
    if (TaskLevel* level = TaskLevel::Instance()) level->OnAIDead(gameObject());
}

void VehicleController::SwitchSpin(bool on) {
    if (auto* spin = GetComponent<AutoRotate>()) spin->setEnabled(on);
}

void VehicleController::OnDead() {
    if (_dead) return;
    // Set before anything else, so a second call returns at once. That matters because
    // PickupAINum::Wreck can call OnDead directly, with no hit and with health left.
    _dead = true;
    if (VehicleMoveAgent* mover = _moveAgent.get()) mover->Disable();
    // The meshes are swapped only when both are set; otherwise the normal one would vanish with
    // nothing in its place.
    if (normalMesh && crashMesh) {
        Show_VehicleController(normalMesh.get(), false);
        Show_VehicleController(crashMesh.get(), true);
    }
    if (UIAgent* bar = SelfUIAgent()) bar->HidePanel(true);
    LeaveBattle();
    if (PVECameraController* cam = PVECameraController::Instance()) cam->ShakeCamera(6, 0.5f, 6, 0.7f);
    // The gun object is hidden along with the death; Vehicle::StartFire also refuses to fire for a
    // dead owner.
    if (Vehicle* v = _vehicle.get())
        if (PVEWeaponManager* wm = v->_weaponManager.get())
            if (HWeapon* weapon = wm->MasterWeapon()) weapon->gameObject()->SetActive(false);
    // The explosion animation and sound follow 0.2 s after the death, well before the wreck is
    // removed at 12 s.
    Invoke("DeadBoom", 0.2f);
    PlayCrashAudio();
    engine::Trace::Line("battle", "vehicle " + gameObject()->name() + " destroyed");
    Invoke("Disapear", kWreckStays);
}

void VehicleController::Disapear() {
    // Destroying the object leads to OnDestroy, which ends what is left of the event registration.
    engine::SceneObject::Destroy(gameObject());
}

// --- sounds ---

void VehicleController::PlayCrashAudio() {
    engine::AudioSource* src = _audioSource.get();
    if (!src) return;
    // The move sound uses the same source, so it is stopped first. This happens even without a
    // crash sound, and the wreck then goes silent.
    src->Stop();
    if (crashSound) src->PlayOneShot(crashSound);
}

void VehicleController::PlayMoveAudio() {
    actorsound::PlayOn(_audioSource.get(), moveSound, true);
}

// --- passengers ---

void VehicleController::PopupPassengers() {
    // The passengers leave 0.1 s later through the registered "PopUpPassenger", which differs from
    // this method's name in its spelling.
    Invoke("PopUpPassenger", 0.1f);
}

void VehicleController::PopUpPassenger() {
    if (Vehicle* v = _vehicle.get()) v->PopupPassengers();
}

void VehicleController::LoadUpPassenger(AIPlayer* player) {
    if (Vehicle* v = _vehicle.get()) v->LoadupPassenger(player);
}

// --- crew and run-over ---

void VehicleController::PlaceCrew() {
    // Read when the delayed call fires, so the flag can still be set in the 0.3 s after Awake.
    if (!isMannedVhicle) return;
    // Any non-zero value seats the player's soldier and leaves the AIid list unused.
    if (isPlayer != 0) {
        engine::SceneObject* soldier = engine::SceneObject::Find("Soldier");
        if (soldier && PlayerParent) {
            soldier->transform().SetParent(&PlayerParent->transform(), false);
            soldier->transform().setLocalPosition(PlayerPos);
        }
        return;
    }
    // AIid and AIPos are matched by index, and a skipped id still uses up its index, so the later
    // units keep their own places.
    for (size_t i = 0; i < AIid.size(); ++i) {
        const auto* bb = Wexlo::DAO<Wexlo::BotBase>::GetById(AIid[i]);
        if (!bb) continue;
        // Renamed once placed, so the next search finds the next unit of the same template.
        engine::SceneObject* unit = engine::SceneObject::Find(bb->szPrefabPath + "(Clone)");
        if (!unit) continue;
        unit->setName(bb->szPrefabPath);
        if (AIParent) unit->transform().SetParent(&AIParent->transform(), false);
        // With three ids and two positions, the third unit goes to local zero.
        unit->transform().setLocalPosition(i < AIPos.size() ? AIPos[i] : engine::Vector3(0, 0, 0));
        // An enabled agent would steer the transform itself and pull the unit off its place on the
        // vehicle.
        if (auto* nav = unit->GetComponent<engine::NavMeshAgent>()) nav->setEnabled(false);
    }
}

void VehicleController::Update() {
    if (killPeople && gameObject()->activeInHierarchy()) RunOver();
}

void VehicleController::RunOver() {
    // The contact sphere, of radius 1, sits at the head object when there is one, otherwise at the
    // vehicle's origin.
    const engine::Vector3 centre = head ? head->transform().position() : transform().position();
    for (engine::Collider* c : engine::Physics::OverlapSphere(centre, 1)) {
        if (!c->gameObject()->CompareTag("mat_pawn")) continue;
        // The collider may belong to a limb, so the character is looked up at the root of its
        // hierarchy. A tagged collider without a living character still ends this frame's search.
        auto* victim = c->transform().root()->gameObject()->GetComponent<ActionController>();
        if (victim && victim->IsAlived()) {
            ActionController* local = Wexlo::ActorManager::Instance().LocalPlayer();
            // The hit is credited to the local player, with damage meant to exceed a character's
            // health.
            victim->OnHit(local, 10000, {0, 0, -1}, {0, -1, 0}, Wexlo::BodyType::None, nullptr, false);
        }
        return;  // only the first tagged collider of a frame
    }
}
