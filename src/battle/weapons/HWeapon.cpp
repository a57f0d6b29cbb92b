/*
 * Runs a weapon from set-up to impact. Init picks the aimer and ray mask from the owner's group,
 * and InitWeaponData derives damage, rate and ammo. StartFire only marks the wish to fire;
 * LateUpdate then drives the cycle of reload, pre-fire check, aim, raycast, hit handling and ammo
 * cost. OnHit sorts an impact by layer, passes it to the pawn or treats it as stray, and reports
 * hit or miss to the aimer. Firing, reloading and clip state are shared by all these steps, and
 * without an aimer no shot is traced.
 */
#include "battle/weapons/HWeapon.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <glm/geometric.hpp>

#include "armory/WeaponData.h"
#include "battle/actors/bases/AIAgent.h"
#include "battle/actors/companions/AniAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/actors/bases/HitTriggerAgent.h"
#include "battle/actors/bases/Pawn.h"
#include "battle/actors/player/AIPlayer.h"
#include "battle/interface/BattleIndicator.h"
#include "battle/interface/BtManager.h"
#include "battle/interface/PVEUIManager.h"
#include "battle/interface/UIAgent.h"
#include "battle/scripting/vehicles/VehicleController.h"
#include "battle/stage/ActorData.h"
#include "battle/stage/FieldRecords.h"
#include "battle/stage/PVELevelManager.h"
#include "battle/stage/SectionManager.h"
#include "battle/stage/TaskLevel.h"
#include "battle/stage/TaskManager.h"
#include "battle/weapons/BotAimer.h"
#include "battle/weapons/CrosshairManager.h"
#include "battle/weapons/ExecutionerAimer.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "battle/weapons/PlayerAimer.h"
#include "battle/weapons/feedback/BulletFlyEffect.h"
#include "battle/weapons/heart/HeartBeatingManager.h"
#include "common/GlobalMiscData.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "data/StaticValueManager.h"
#include "data/records/StageRecords.h"
#include "data/records/WeaponRecords.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/media/AudioSource.h"
#include "engine/media/Renderer.h"
#include "engine/physics/Collider.h"
#include "progression/UserRoleManager.h"
#include "resources/PoolUtils.h"

namespace {
// The "PulseVary" rows as heart-rate pairs; other ids are skipped.
std::shared_ptr<ActorData> HeartPairs() {
    auto data = std::make_shared<ActorData>();
    auto rows = Wexlo::DAO<Wexlo::PulseVary>::GetAllInfos("PulseVary");
    // Without rows the record goes back with its own defaults, so the caller still gets a record
    // and not null.
    if (!rows) return data;
    for (const Wexlo::PulseVary* row : *rows) {
        switch (row->id) {
            case 1: data->_headheartb = row->value, data->_headheartrange = row->range; break;
            case 2: data->_chestheartb = row->value, data->_chestheartrange = row->range; break;
            case 3: data->_limbheatb = row->value, data->_limbheatrange = row->range; break;
            case 4: data->_sthheartb = row->value, data->_sthheartrange = row->range; break;
            case 5: data->_missheartb = row->value, data->_missheartrange = row->range; break;
            case 6: data->_hittedheartb = row->value, data->_hittedheartrange = row->range; break;
            default: break;
        }
    }
    return data;
}

void HeartReaction(int value, float range, float modifier) {
    if (HeartBeatingManager* heart = HeartBeatingManager::Instance()) heart->RadomValueWithRange(value, range, modifier);
}

// Holds back the local player's reaction to being hit until the guard time has passed; without a
// level manager it stays false and that reaction does not come.
bool PastGuardTime() {
    const PVELevelManager* level = PVELevelManager::Instance();
    return level && engine::Time::time() - level->GameStartTime() > level->Guardtime();
}
// The initialiser does the work: it registers the component under its name while static objects
// are set up.
const bool registered_HWeapon = engine::ComponentRegistry::Register<HWeapon>("HWeapon");

// Sets one bit per layer number: {9, 10} gives 512 + 1024 = 1536.
constexpr int Mask_HWeapon(std::initializer_list<int> layers) {
    int m = 0;
    for (int l : layers) m |= 1 << l;
    return m;
}

// Layer 10 is left out although the shot masks include it: a plain bullet that strikes it is
// handled by OnHit as a stray one.
bool IsActorLayer(int layer) { return layer == 8 || layer == 14 || layer == 16 || layer == 21; }

const char* ZoneName(Wexlo::BodyType t) {
    switch (t) {
        case Wexlo::BodyType::Head: return "head";
        case Wexlo::BodyType::Limb: return "limb";
        case Wexlo::BodyType::Chest: return "chest";
        case Wexlo::BodyType::Shield: return "shield";
        case Wexlo::BodyType::Barrel: return "barrel";
        case Wexlo::BodyType::Bunker: return "bunker";
        default: return "none";
    }
}

enum class AimerKind { Player, Bot, Executioner };
struct Shooting {
    AimerKind aimer;
    int mask;  // layers the shot ray can hit
};

// Aimer and mask are chosen together. The ray passes through layers missing from the mask, so a
// LocalPlayer shot ignores layer 8 and an Enemy shot ignores layer 14 unless friendly fire adds
// it. Groups without a case of their own get a bot aimer that reaches only layers 9 and 10.
Shooting SideOf(Wexlo::GROUP_ID group) {
    using G = Wexlo::GROUP_ID;
    switch (group) {
        case G::Player:
            return {AimerKind::Player, Mask_HWeapon({8, 9, 10})};
        case G::LocalPlayer:
            return {AimerKind::Player, Mask_HWeapon({9, 10, 14, 16, 21})};
        case G::Enemy: {
            // Enemies hit each other only where the level allows friendly fire.
            const TaskLevel* level = TaskLevel::Instance();
            if (level && level->IsEnemyFriendlyFire)
                return {AimerKind::Bot, Mask_HWeapon({8, 9, 10, 14, 16, 21})};
            return {AimerKind::Bot, Mask_HWeapon({8, 9, 10, 16, 21})};
        }
        case G::Lansquenet:
        case G::OfflineTeamPlayer:
            return {AimerKind::Bot, Mask_HWeapon({9, 10, 14})};
        case G::OfflinePlayer:
            return {AimerKind::Bot, Mask_HWeapon({8, 9, 10})};
        case G::Executioner:
            return {AimerKind::Executioner, Mask_HWeapon({8, 9, 10, 16})};
        case G::FriendlyForces:
            return {AimerKind::Bot, Mask_HWeapon({9, 10, 14, 16})};
        default:
            return {AimerKind::Bot, Mask_HWeapon({9, 10})};
    }
}

std::unique_ptr<Aimer> MakeAimer(AimerKind kind) {
    switch (kind) {
        case AimerKind::Player: return std::make_unique<PlayerAimer>();
        case AimerKind::Executioner: return std::make_unique<ExecutionerAimer>();
        default: return std::make_unique<BotAimer>();
    }
}

bool InBulletTime() { return BtManager::IsInBt(); }

// A shot of the mode is spent once it has hit, missed or killed.
void SpendBulletTimeShot() {
    if (BtManager* bt = BtManager::Instance(); bt && BtManager::IsInBt()) bt->UseBtBullet();
}

}  // namespace

const char* EventKeyName(EventKeys key) {
    return key == EventKeys::OnAttackStart ? "OnAttackStart" : "OnAttackStop";
}

HWeapon::HWeapon() = default;
HWeapon::~HWeapon() = default;

void HWeapon::Serialize(engine::Fields& f) {
    f.Ref("port", _port);
    f.Ref("clip", _clip);
    f.Asset("PlayerAnimator", PlayerAnimator);
    f.Field("type", type);
    f.Field("crosshairStroke", crosshairStroke);
    f.Field("armorpiercingDamge", armorpiercingDamge);
    f.Field("WeaponBulletType", _WeaponBulletType);
    _attackInfo.Serialize(f, "attack_");
    FieldRecord(f, "_weaponEffect", _weaponEffect);
}

// --- set-up ---

void HWeapon::Awake() {
    // A first value only; OnWeaponUpgrade sets both once the weapon's data is known.
    _fireDelay = _fireRate;
    _CanShowMove = false;
    _actordata = HeartPairs();
}

// The owner has to be stored before OwnerAgent can read the group. An owner without an agent gets
// the Player group's aimer and mask. _isInit is set last, and from then on OnEnable equips the
// weapon.
void HWeapon::Init(Pawn* owner, PVEWeaponManager* manager) {
    _weaponManager = manager;
    _owner = owner;
    Wexlo::AIAgent* agent = OwnerAgent();
    Shooting side = SideOf(agent ? agent->_groupId : Wexlo::GROUP_ID::Player);
    _aimer = MakeAimer(side.aimer);
    _layermask = side.mask;
    _aimer->Init(this);
    _isInit = true;
}

void HWeapon::InitWeaponData(const Wexlo::WeaponInfo* info, int /*level*/, std::shared_ptr<WeaponData> detail) {
    _weaponInfo = info;
    _detail = std::move(detail);
    if (info) _type = info->type;
    // Must come before the effects are initialised, because it settles the _fireRate handed to
    // them.
    OnWeaponUpgrade();
    _weaponEffect.Init(this, gameObject()->GetComponent<engine::AudioSource>(), _fireRate);
    // Emptied first so that a second call does not list the same renderers twice.
    skm.clear();
    mr.clear();
    for (auto* r : gameObject()->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) skm.emplace_back(r);
    for (auto* r : gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true)) mr.emplace_back(r);
}

// Only an offline player changes aimer and mask here. With another owner the weapon keeps what
// Init chose, so handing it to a different group takes a new Init.
void HWeapon::SetOwner(Pawn* owner) {
    _owner = owner;
    Wexlo::AIAgent* agent = OwnerAgent();
    if (agent && agent->IsOfflinePlayer()) {
        _aimer = MakeAimer(AimerKind::Bot);
        _aimer->Init(this);
        _layermask = Mask_HWeapon({8, 9, 10});
    }
}

// The damage given here is scaled by _BotWeapondamage, so OnWeaponUpgrade must have run before.
void HWeapon::SetBotWeaponParam(float damage, int hitPercent) {
    SetWeaponDamage(damage);
    SetBotHitPercent(hitPercent);
}

// --- numbers ---

void HWeapon::OnWeaponUpgrade() {
    // There are two sources: an owned weapon takes its numbers from _detail and returns early,
    // while one without it falls through to the table record and gets a bot damage factor. With
    // neither, the numbers stay as they were.
    auto& statics = StaticValueManager::Instance();
    const double K = statics.GetStaticValue(StaticType::K);
    const double G = statics.GetStaticValue(StaticType::WeaponPowerGrow);
    const double L = statics.GetStaticValue(StaticType::DamageLimit);
    const auto* stage = SectionManager::Instance().stageLevel;
    const double fire = stage ? stage->fire : 0;
    if (_detail) {
        const WeaponData& d = *_detail;
        // A shotgun with bullet type 2 takes its pellet count from the second column.
        bool bomb = d._BulletType() == 2 && d.type == static_cast<int>(WeaponType::Shotgun);
        int pellets = _weaponInfo ? (bomb ? _weaponInfo->buts_per_fire_2 : _weaponInfo->buts_per_fire) : 1;
        _bullPerShot = std::max(1, pellets);
        const double P = d.power.Value(), R = d.Realdamage.Value();
        // Each G of power above the stage's firepower multiplies the damage by K, held between R /
        // L and L * R. With R 100, K 2, G 10 and L 4, a lead of 10 gives 200, a lead of 30 gives
        // 800 cut to 400, and a deficit of 30 gives 12.5 raised to 25. L must be at least 1, or
        // the bounds given to clamp cross.
        _damage = static_cast<float>(std::clamp(R * std::pow(K, (P - fire) / G), R / L, L * R));
        // OnPreFire compares this value with the seconds since the last shot, so it acts as the
        // gap between shots and a larger number fires more slowly.
        _fireRate = _fireDelay = d.shotsPerSec.Value();
        _fireRange = d.range.Value();
        _reloadTime = _dftReloadTime = d.reload.Value();
        _critProbablity = d.crit.Value();
        _ammoPerCharge = _currAmmo = d.ammo.Value();
        float tal = _weaponInfo ? _weaponInfo->talclip_factor : 0;
        // The product is truncated: a factor of 2.5 on a clip of 7 gives 17 rounds.
        _ammoTotalCharge = _currAmmoTotal = static_cast<int>(tal * static_cast<float>(d.ammo.Value()));
        _maxFov = d.WeaponFov.Value();
        return;
    }
    if (!_weaponInfo) return;
    const Wexlo::WeaponInfo& w = *_weaponInfo;
    // At least 1, because the bot damage below is divided by it.
    _bullPerShot = std::max(1, w.buts_per_fire);
    double fireOfBots = fire;
    if (GlobalMiscData::Instance()._gameMode == GlobalMiscData::GameMode::RewardMode) {
        const PlayerModuleStatus* pms = UserRoleManager::Instance().GetPlayerModuleStatus(2);
        const auto* reward = pms ? Wexlo::DAO<Wexlo::RewardLevel>::GetById(pms->int1) : nullptr;
        // Each step of difficulty adds one G, which multiplies the bot damage by K: difficulty 2
        // with K 2 makes it four times as large.
        if (reward) fireOfBots += G * reward->difficulty;
    }
    auto primary = UserRoleManager::Instance().GetUserRoleWeapon(WeaponPosType::Primary);
    const double A = primary ? primary->power.Value() : 0;
    // Here the stage's lead over the player's primary weapon raises the damage. With K 2, G 10,
    // fire 120, primary power 100 and 4 pellets the factor is 4 / 4 = 1. SetWeaponDamage turns the
    // factor into damage.
    _BotWeapondamage = static_cast<float>(std::pow(K, (fireOfBots - A) / G) / _bullPerShot);
    _fireRate = _fireDelay = w.fire_speed;
    _fireRange = w.fire_range;
    _reloadTime = _dftReloadTime = w.reload_time;
    _critProbablity = w.crit;
    _ammoPerCharge = _currAmmo = static_cast<int>(w.clip);
    _ammoTotalCharge = _currAmmoTotal = static_cast<int>(w.clip * w.talclip_factor);
    _maxFov = w.sights;
}

// The bounds follow the value passed in, not the factor: with _BotWeapondamage 6, value 10 and L
// 4, the product 60 is cut to 40. As in OnWeaponUpgrade, L below 1 would cross the bounds.
void HWeapon::SetWeaponDamage(float value) {
    const double L = StaticValueManager::Instance().GetStaticValue(StaticType::DamageLimit);
    _damage = static_cast<float>(std::clamp(static_cast<double>(_BotWeapondamage) * value, value / L, L * value));
}

// Snipe and Shotgun weapons keep their own clip size. For the others the value becomes both the
// clip size and the rounds in it, and a player agent is told as if a reload had ended.
void HWeapon::SetAmmo(int value) {
    if (_type == static_cast<int>(WeaponType::Snipe) || _type == static_cast<int>(WeaponType::Shotgun)) return;
    _ammoPerCharge = _currAmmo = value;
    if (auto* agent = dynamic_cast<AIPlayerBase*>(OwnerAgent())) agent->OnReloadOver(this);
}

void HWeapon::SetFireRate(float value) { _fireRate = _fireDelay = value; }
// Works from the default time, so repeated calls replace each other and do not add up.
void HWeapon::SetReloadSpeedFactor(float f) { _reloadTime = _dftReloadTime * f; }
// Works from the present time, so repeated calls do multiply: 0.5 applied to 1.6 s gives 0.8, then
// 0.4, and then stops at the floor of 0.35.
void HWeapon::SetSwitchSpeedFactor(float f) { _equipTime = std::max(0.35f, _equipTime * f); }

// The local player's own aim is left alone. If the weapon has no aimer yet, only the number is
// recorded.
void HWeapon::SetBotHitPercent(int p) {
    if (IsLocalPlayer()) return;
    if (_aimer) _aimer->SetHitPercent(p);
    _hitPercent = p;
}

void HWeapon::SetTarget(engine::SceneObject* target) {
    _target = target;
    // Null when the target has no Pawn; the aim methods then fall back to the plain object's
    // position.
    _targetPawn = target ? target->GetComponent<Pawn>() : nullptr;
}

// --- fire commands ---

bool HWeapon::StartFire() {
    // The agent does not hear of the start yet: OnFireStateChange reports it with the first shot
    // that passes OnPreFire.
    _isFireStateChange = _isFiring = _isWantFire = true;
    // GlobalHitRateManager counts firing front-line bots by this flag; StopFire and OnReload clear
    // it.
    if (auto* agent = OwnerAgent()) agent->IsFiring = true;
    const char* name = EventKeyName(EventKeys::OnAttackStart);
    if (Pawn* target = _targetPawn.get())
        EventDispatcher::SendEvent(name, Options{_owner.get(), target});
    else
        EventDispatcher::SendEvent(name, std::nullopt);
    return _isFiring;
}

void HWeapon::StopFire(bool wantFire) {
    _isFiring = false;
    _isWantFire = wantFire;
    OnFireEffect(false);
    if (auto* agent = OwnerAgent()) agent->IsFiring = false;
    // Marking a change forces the call below to report the stop at once, even if the weapon was
    // not firing.
    _isFireStateChange = true;
    OnFireStateChange();
    // Unlike the start event, the stop event is sent only with a target pawn, so a listener cannot
    // count on the two coming in pairs.
    if (Pawn* target = _targetPawn.get())
        EventDispatcher::SendEvent(EventKeyName(EventKeys::OnAttackStop), Options{_owner.get(), target});
}

void HWeapon::OnFireStateChange() {
    if (!_isFireStateChange) return;
    if (auto* agent = OwnerAgent()) {
        if (_isFiring) agent->OnStartFire();
        else agent->OnStopFire();
    }
    _isFireStateChange = false;
}

// --- the per-frame cycle ---

void HWeapon::LateUpdate() {
    // A weapon whose serialized type is 1 does not run the cycle from here. This field is separate
    // from _type, which comes from the weapon record.
    if (type != 1 && _owner) OnUpdateWeapon();
}

void HWeapon::OnUpdateWeapon() {
    Pawn* owner = _owner.get();
    if (!owner) return;
    if (!owner->IsAlived()) {
        // StopFire(false) clears both flags, so a dead owner's weapon is stopped once and the
        // following frames just return.
        if (_isWantFire || _isFiring) StopFire(false);
        return;
    }
    // Asked again on each frame with an empty clip; Reload itself refuses while one is already
    // running.
    if (_currAmmo < 1) Reload();
    // An interrupted reload keeps _isReloading set and only its countdown stands still, so
    // OnPreFire goes on refusing shots.
    if (_isReloading && !_ReloadInterrupt) OnReload();
    if (_currAmmo > 0) TryToShotTheTarget();
    // TryToShotTheTarget clears the flag, which gives a shot one shell sound after the effect's
    // delay.
    if (!_isPlayShellSound &&
        engine::Time::realtimeSinceStartup() > _lastShootTime + _weaponEffect.bulletShellSoundDelay) {
        _weaponEffect.PlayBulletShellSound();
        _isPlayShellSound = true;
    }
    // Brings back meshes hidden by SkmDisappear once the scope is closed. Looking at the first
    // renderer of each list is enough because ShowMeshes switches both lists together.
    if (!skm.empty() && !_isAiming) {
        engine::Renderer* first = skm.front().get();
        engine::Renderer* plain = mr.empty() ? nullptr : mr.front().get();
        if ((first && !first->enabled()) || (plain && !plain->enabled())) SkmShow();
    }
}

// A true result also stamps the shot time, so asking is part of firing: a second call in the same
// frame would be refused, or would use up a shot nobody fires.
bool HWeapon::OnPreFire() {
    if (!_isFiring || _isReloading) return false;
    Wexlo::AIAgent* agent = OwnerAgent();
    bool local = agent && agent->IsLocalPlayer();
    // The local player must be standing to fire; other owners need only a round in the clip.
    if (_currAmmo > 0 && (!local || agent->IsStanded())) {
        float now = FireClockNow();
        // At most one shot goes off per frame and leftover time is not carried over: with a delay
        // of 0.1 s and frames 0.04 s apart, shots come every 0.12 s.
        if (_fireDelay < now - _lastShootTime) {
            _lastShootTime = now;
            return true;
        }
        // Waiting between two shots leaves the fire effect as it is, so it is not cut off within a
        // burst.
        return false;
    }
    if (_currAmmo > 0 && local) agent->StartFire();  // raises the character out of cover
    // Reached with an empty clip or by a local player who is not standing; in both cases the
    // effect must not go on.
    OnFireEffect(false);
    return false;
}

void HWeapon::TryToShotTheTarget() {
    if (!OnPreFire()) return;
    // The list keeps a pawn from being damaged twice by one shot, so it starts empty for each.
    HitTargetlist.clear();
    // Reports a start that StartFire left pending; later shots of the same burst find no change
    // marked.
    OnFireStateChange();
    _isPlayShellSound = false;
    PlayShootSound();
    OnFireEffect(true);
    // Critical or not is rolled once here, and the result goes with the bullet through every hit
    // method.
    OnChecktHit(IsCritShot());
    OnPostFire();
}

void HWeapon::OnChecktHit(bool isCrit) {
    if (!_aimer) return;
    // These defaults stand if the aimer returns without setting them, as ExecutionerAimer does
    // when its weapon is gone.
    engine::Vector3 o(0), d(0, 0, 1);
    _aimer->GetShootOriginAndDirection(o, d, _layermask);
    origin = o;
    direction = d;
    _weaponEffect.PlayMuzzleFlash();
    OnRayCastHit(o, d, isCrit);
}

void HWeapon::OnPostFire() {
    Wexlo::AIAgent* agent = OwnerAgent();
    auto* player = dynamic_cast<AIPlayerBase*>(agent);
    // A special bullet takes nothing from the clip. With a BulletSkillID the player's agent is
    // told of the use and the type stays set; without one the type falls back to None, so the
    // special bullet lasts for a single shot.
    if (_WeaponBulletType != ::WeaponBulletType::None) {
        if (BulletSkillID != 0) {
            if (player) {
                if (PVEUIManager* ui = PVEUIManager::Instance()) ui->ShowRecoil();
                player->OnSkillUsed(BulletSkillID);
            }
        } else {
            _WeaponBulletType = ::WeaponBulletType::None;
        }
    } else if (player) {
        if (PVEUIManager* ui = PVEUIManager::Instance()) ui->ShowRecoil();
        // Bullet time spares the player's clip. The branch for other owners has no such check.
        if (!InBulletTime() && !_NotReduceAmmo) --_currAmmo;
    } else if (!_NotReduceAmmo) {
        --_currAmmo;
    }
    // Comes after the deduction, so the agent receives the count that is left.
    if (agent) agent->OnFireAmmo(_currAmmo, _currAmmoTotal);
}

// --- reloads ---

bool HWeapon::Reload() {
    // Done ahead of the refusal below, so even a refused call starts the executioner's sweep over.
    sweepCount = 0;
    _fireStateDuration = IsSnipeGun() ? 0.9f : 0.3f;
    if (_isReloading || _currAmmo >= _ammoPerCharge ||
        engine::Time::realtimeSinceStartup() < _lastShootTime + _fireStateDuration)
        return false;
    _isFiring = false;
    // Passes on only a change that is still marked, such as a StartFire that has not yet led to a
    // shot; the agent then hears OnStopFire.
    OnFireStateChange();
    _isReloading = true;
    _currReloadTime = _reloadTime;
    if (auto* agent = OwnerAgent()) agent->OnReloadStart(this);
    engine::Trace::Line("battle", "reload " + (_weaponInfo ? _weaponInfo->prefab_name : gameObject()->name()) +
                                      " " + std::to_string(_currAmmo) + "/" + std::to_string(_ammoPerCharge));
    return true;
}

void HWeapon::OnReload() {
    // Unscaled time keeps the reload at its real length while the game runs slowed.
    _currReloadTime -= engine::Time::unscaledDeltaTime();
    // Cleared on every frame of the countdown, so a StartFire during the reload does not carry
    // over and the trigger must be pulled again afterwards.
    _isFiring = false;
    Wexlo::AIAgent* agent = OwnerAgent();
    if (agent) agent->IsFiring = false;
    if (_currReloadTime <= 0) {
        _isReloading = false;
        // The clip is filled completely, and _currAmmoTotal is not reduced here.
        _currAmmo = _ammoPerCharge;
        if (agent) agent->OnReloadOver(this);
    }
}

void HWeapon::FastReload() {
    StopFire(false);
    // It ends a running reload: left counting, the old countdown would hold the trigger and
    // report its end a second time.
    _isReloading = false;
    _currReloadTime = 0;
    // A grab's pause belongs to the reload it ended; kept, it would stall the next one.
    _ReloadInterrupt = false;
    _currAmmo = _ammoPerCharge;
    if (auto* agent = OwnerAgent()) agent->OnReloadOver(this);
}

// Sets only the countdown, not _isReloading: a running reload starts over, but none is begun.
void HWeapon::ResetReloadTime() { _currReloadTime = _reloadTime; }

// Resumes an interrupted reload on the weapon in the local player's hand, which need not be the
// weapon this is called on.
void HWeapon::RecoveyReload() {
    if (!IsLocalPlayer()) return;
    PVEWeaponManager* wm = _weaponManager.get();
    if (!wm) return;
    // State 1 means the master weapon is in hand; any other state is taken as the second one.
    HWeapon* inHand = wm->weaponChangeState == 1 ? wm->MasterWeapon() : wm->SecondWeapon();
    // Time left on the countdown marks an unfinished reload, since OnPutdownWeapon and FastReload
    // set it to 0. Clearing the interrupt lets OnUpdateWeapon count on from where it stopped.
    if (inHand && inHand->_currReloadTime > 0) {
        inHand->_ReloadInterrupt = false;
        PVEUIManager* screen = PVEUIManager::Instance();
        if (screen && screen->crosshairMng) screen->crosshairMng->ShowReloadIndicator(inHand);
    }
}

// --- equip, put-down, scope ---

void HWeapon::OnEnable() {
    // Before Init neither owner nor manager is known, so enabling the object does nothing yet.
    if (_isInit) OnEquipWeapon();
}

void HWeapon::OnEquipWeapon() {
    OnFireEffect(false);
    if (auto* wm = _weaponManager.get()) wm->OnWeaponEnabled();
}

void HWeapon::OnPutdownWeapon() {
    OnFireEffect(false);
    _isFiring = false;
    // Putting the weapon down drops a running reload without filling the clip. The agent still
    // hears OnReloadOver, so it does not stay in its reload state, and the next reload counts from
    // the full time.
    if (_isReloading) {
        _isReloading = false;
        if (auto* agent = OwnerAgent()) agent->OnReloadOver(this);
    }
    _currReloadTime = 0;
}

void HWeapon::OnDestroy() {
    // The flash and the shell ejection hang under the weapon and go with it; a pooled ejection
    // returns to its pool first.
    if (engine::SceneObject* shells = _weaponEffect.bulletParticle.get()) PoolUtils::Despawn(shells, EPoolType::Default);
}

void HWeapon::SetAimState(bool isaim) {
    // A repeated call with the same state must not restart the cross-fade or reset the character's
    // state.
    if (_isAiming == isaim) return;
    _isAiming = isaim;
    Wexlo::AIAgent* agent = OwnerAgent();
    if (agent && agent->AniAgent()) agent->AniAgent()->CrossFade(isaim ? "Layer1.OpenScope" : "Layer1.CloseScope", 0.2f);
    // Only closing the scope changes the meshes here; hiding them is left to SkmDisappear. Closing
    // also sends the character back to the standing state.
    if (!isaim) {
        SkmShow();
        if (agent) agent->StateMech().SetNextState(AI_STATE::Std, true);
    }
}

// Covers the owner's body mesh as well as the weapon's renderers, and skips any that no longer
// exist.
bool HWeapon::ShowMeshes(bool on) {
    for (auto& r : skm)
        if (r) r->setEnabled(on);
    for (auto& r : mr)
        if (r) r->setEnabled(on);
    Wexlo::AIAgent* agent = OwnerAgent();
    ActionController* body = agent ? agent->AcOwner() : nullptr;
    if (body && body->skm) body->skm->setEnabled(on);
    return on;
}

void HWeapon::SkmDisappear() { ShowMeshes(false); }
void HWeapon::SkmShow() { ShowMeshes(true); }

// Wider than its name: rifles, shotguns and pistols count as well, and Reload uses the result to
// choose between its two waiting times.
bool HWeapon::IsSnipeGun() const {
    auto t = static_cast<WeaponType>(_type);
    return t == WeaponType::Rifle || t == WeaponType::Snipe || t == WeaponType::Shotgun || t == WeaponType::Pistol;
}

// True for the Enemy group alone; other groups that SideOf gives a bot aimer, such as Lansquenet,
// answer false.
bool HWeapon::IsBotHandle() const {
    Wexlo::AIAgent* agent = OwnerAgent();
    return agent && agent->_groupId == Wexlo::GROUP_ID::Enemy;
}

// Only a PlayerAimer measures a distance; any other aimer gives 0.
float HWeapon::GetAimDistace() const {
    auto* aimer = dynamic_cast<PlayerAimer*>(_aimer.get());
    return aimer ? aimer->AimDistance() : 0;
}

// --- bot aim points ---

engine::Vector3 HWeapon::GetPointOnTartgetPawn() {
    Pawn* target = _targetPawn.get();
    if (!target) return engine::Vector3(0);
    static constexpr BodyPart parts[] = {BodyPart::HEAD, BodyPart::CHEST, BodyPart::LEG};
    // The upper bound is exclusive, so the index is 0, 1 or 2. A part the pawn lacks is replaced
    // by its chest, and a missing chest by the pawn's own position.
    engine::Transform* at = target->GetPosByBodyPart(parts[engine::Random::Range(0, 3)]);
    if (!at) at = target->GetPosByBodyPart(BodyPart::CHEST);
    return at ? at->position() : target->transform().position();
}

// Tries the explicit aim point, the target pawn's head, a point one unit above the pawn's
// position, the plain target object, and at last a point straight ahead at full range.
engine::Vector3 HWeapon::GetBotAimPosition() {
    // A point near the world origin means that none is set, so a real aim point within 0.1 of it
    // would be passed over too.
    if (glm::length(_botAimPoint) > 0.1f) return _botAimPoint;
    if (Pawn* target = _targetPawn.get()) {
        if (engine::Transform* head = target->GetPosByBodyPart(BodyPart::HEAD)) return head->position();
        return target->transform().position() + engine::Vector3(0, 1, 0);
    }
    if (engine::SceneObject* t = _target.get()) return t->transform().position();
    engine::Transform& port = _port ? _port->transform() : transform();
    return port.position() + _fireRange * port.forward();
}

// Walks the aim towards the target, one step per call. With totalCount 10, sweepCount 4 and d 10,
// k is 0.4 and the point lies 0.6 * 10 = 6 units short of the target along the muzzle's forward
// axis, at height 0. The result is true while steps remain: with totalCount 10 the first nine
// calls give true and the tenth false. Reload sets the count back to 0.
bool HWeapon::GetBotSweepPosition(engine::Vector3& realPos) {
    engine::Transform& port = _port ? _port->transform() : transform();
    engine::Vector3 T;
    if (Pawn* target = _targetPawn.get()) T = target->transform().position();
    else if (engine::SceneObject* t = _target.get()) T = t->transform().position();
    else T = port.position() + _fireRange * port.forward();
    float k = std::clamp(static_cast<float>(sweepCount) / static_cast<float>(std::max(totalCount, 1)), 0.0f, 1.0f);
    float d = static_cast<float>(engine::Random::Range(6, 20));
    engine::Vector3 F = port.forward();
    if (sweepCount <= totalCount)
        realPos = engine::Vector3(T.x - (1 - k) * d * F.x, 0, T.z - (1 - k) * d * F.z);
    else
        realPos = T;
    ++sweepCount;
    return sweepCount < totalCount;
}

// Finds the living pawn under the aim without firing. It asks the aimer just as a shot does, so
// with an ExecutionerAimer each query also takes a sweep step.
Pawn* HWeapon::GetCurAimed(int layerMask) {
    if (!_aimer) return nullptr;
    engine::Vector3 o(0), d(0, 0, 1);
    _aimer->GetShootOriginAndDirection(o, d, layerMask);
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(o, d, hit, 1000, layerMask)) return nullptr;
    // A hit zone comes first, since only this path updates currentAimingPoint and
    // CurrentAimingPart. A pawn found directly on the struck object leaves both at their earlier
    // values.
    if (auto* zone = hit.gameObject()->GetComponent<Wexlo::HitTriggerAgent>()) {
        Pawn* p = zone->GetOwnerPawn();
        if (p && p->IsAlived()) {
            currentAimingPoint = hit.point;
            CurrentAimingPart = zone;
            return p;
        }
    }
    Pawn* p = hit.gameObject()->GetComponent<Pawn>();
    return p && p->IsAlived() ? p : nullptr;
}

// --- hits ---

float HWeapon::GetHurtInfo(float /*distance*/, Wexlo::BodyType /*bodyType*/, bool /*isCrit*/) const { return 0; }

float HWeapon::GetHurtScale(Wexlo::BodyType bodyType, bool isCrit) const {
    return _attackInfo.GetHurtScale(bodyType, isCrit);
}

bool HWeapon::IsCritShot() const {
    Pawn* owner = _owner.get();
    if (!owner) return false;
    // The pawn's chance and the weapon's are added: 0.1 and 0.05 make about 15 critical shots in
    // 100.
    float chance = (owner->ConfigData() ? owner->ConfigData()->criticalPercent : 0) + _critProbablity;
    return engine::Random::value() < chance;
}

void HWeapon::OnRayCastHit(const engine::Vector3& o, const engine::Vector3& d, bool isCrit) {
    engine::RaycastHit hit;
    // The ray starts half a unit along the line, so anything closer to the muzzle is not struck.
    // The direction is normalised for that offset because an aimer may pass the whole vector to
    // its target.
    if (engine::Physics::Raycast(o + 0.5f * engine::Normalize(d), d, hit, 1000, _layermask)) {
        OnHit(hit, o, d, isCrit);
        // TriggerEnter uses this collider later; a miss leaves the one from the previous hit in
        // place.
        CloseCollider = hit.collider;
    } else {
        OnMiss(hit, 5.0f * d);
    }
}

void HWeapon::OnHit(const engine::RaycastHit& rst, const engine::Vector3& /*origin*/, const engine::Vector3& dir,
                    bool isCrit) {
    int layer = rst.gameObject()->layer();
    if (IsLocalPlayer()) ArmourMarker(rst.gameObject());
    bool special = _WeaponBulletType == ::WeaponBulletType::ArmorPiercing ||
                   _WeaponBulletType == ::WeaponBulletType::ArmorBursting;
    bool actorHit = false;
    // Piercing and bursting bullets treat every layer except 9 as a pawn hit, which is how they
    // hurt an armoured part on layer 10; a plain bullet there ends as a stray one.
    if (IsActorLayer(layer) || (layer != 9 && special)) {
        _hitPoint = rst.point;
        OnHitPawn(rst, dir, isCrit);
        actorHit = true;
    } else if (layer == 9) {
        OnHitBunker(rst, isCrit);
    } else {
        OnStrayBullet(rst.point);
    }
    if ((actorHit || layer == 9) && IsLocalPlayer()) {
        PVEUIManager* screen = PVEUIManager::Instance();
        if (screen && screen->crosshairMng) screen->crosshairMng->OnHitTarget();
    }
    // Only pawn hits count as hits for the aimer. A bunker on layer 9 goes in as a miss, although
    // the local player's crosshair reacts to it.
    if (_aimer) {
        if (actorHit) _aimer->OnHitTarget();
        else _aimer->OnMissTarget();
    }
    GenerateBulletFlyEffect(rst.point);
}

// The second hit marker: an armoured part (a "Bip01" bone on layer 10), a bomb-only hoplite, or a
// hoplite anywhere but the head.
void HWeapon::ArmourMarker(engine::SceneObject* part) {
    BattleIndicator* indicator = BattleIndicator::Current();
    if (!indicator || !part) return;
    const std::string& name = part->name();
    Pawn* pawn = part->GetComponentInParent<Pawn>();
    const SPawnType kind = pawn ? pawn->Type() : SPawnType::None;
    if ((part->layer() == 10 && name.find("Bip01") != std::string::npos) || kind == SPawnType::HopliteOnlyBeHitByBomb ||
        (kind == SPawnType::Hoplite && name.find("Head") == std::string::npos))
        indicator->HitEnemyFDY();
}

// Handles two separate cases: the local player as shooter gets a reaction by zone, shifted by the
// victim's pulse_off, and the local player as victim gets one after the guard time. Shield, barrel
// and bunker zones cause no reaction for the shooter.
void HWeapon::HeartReactionsOfZoneHit(Pawn& victim, Wexlo::BodyType zone) {
    const ActorData* pairs = _actordata.get();
    if (!pairs) return;
    if (IsLocalPlayer()) {
        const float modifier = victim.ConfigData() ? victim.ConfigData()->pulse_off : 0;
        switch (zone) {
            case Wexlo::BodyType::Head: HeartReaction(pairs->_headheartb, pairs->_headheartrange, modifier); break;
            case Wexlo::BodyType::Limb: HeartReaction(pairs->_limbheatb, pairs->_limbheatrange, modifier); break;
            case Wexlo::BodyType::Chest: HeartReaction(pairs->_chestheartb, pairs->_chestheartrange, modifier); break;
            case Wexlo::BodyType::None: HeartReaction(pairs->_missheartb, pairs->_missheartrange, 0); break;
            default: break;
        }
    }
    Wexlo::AIAgent* brain = victim.AIAgent();
    if (brain && brain->IsLocalPlayer() && PastGuardTime())
        HeartReaction(pairs->_hittedheartb, pairs->_hittedheartrange, 0);
}

void HWeapon::OnStrayBullet(const engine::Vector3& point) {
    // For the local player a stray bullet is a full miss: it moves the heart rate, spends a
    // bullet-time shot, counts for the tasks and alerts pawns that notice the impact point. Other
    // shooters can only cause the whizzing sound.
    if (IsLocalPlayer()) {
        if (const ActorData* pairs = _actordata.get()) HeartReaction(pairs->_missheartb, pairs->_missheartrange, 0);
        SpendBulletTimeShot();
        TaskManager::Instance().OnMissKill(nullptr);
        for (auto& ref : Pawn::AlivedPawns()) {
            Pawn* p = ref.get();
            Wexlo::AIAgent* agent = p ? p->AIAgent() : nullptr;
            if (agent && agent->IsFoundBullet(p, point)) agent->FoundBullet(true);
        }
        return;
    }
    WhizzNearThePlayer();
}

void HWeapon::OnHitBunker(const engine::RaycastHit& /*hit*/, bool /*isCrit*/) {}

void HWeapon::OnMiss(const engine::RaycastHit& /*rst*/, const engine::Vector3& dir) {
    engine::Transform& port = _port ? _port->transform() : transform();
    // OnRayCastHit passes in five times the shot direction, so the tracer ends 50 times that
    // direction away from the port.
    GenerateBulletFlyEffect(port.position() + 10.0f * dir);
    if (_aimer) _aimer->OnMissTarget();
}

void HWeapon::HitZonelessPawn(Pawn* pawn, engine::SceneObject* part, engine::Transform* hitTr, float hurtDistance,
                              const engine::Vector3& point, const engine::Vector3& dir, bool isCrit,
                              bool plainOnPing) {
    finalpawn = pawn;
    pawn->HitTransform(hitTr);
    float factor = plainOnPing && pawn->gameObject()->name().find("ping") != std::string::npos
                       ? 1.0f
                       : GetHurtInfo(hurtDistance, pawn->DefaultBodyType(), isCrit);
    float damage = std::trunc(factor * _damage);
    pawn->OnHit(_owner.get(), damage, point, dir, Wexlo::BodyType::Bunker, part, isCrit);
}

void HWeapon::OnHitPawn(const engine::RaycastHit& hit, const engine::Vector3& dir, bool isCrit) {
    engine::SceneObject* part = hit.gameObject();
    auto* zone = part->GetComponent<Wexlo::HitTriggerAgent>();
    if (!zone) {
        if (Pawn* pawn = part->GetComponent<Pawn>()) {
            HitZonelessPawn(pawn, part, hit.transform(), hit.distance, hit.point, dir, isCrit, true);
            if (IsLocalPlayer()) SpendBulletTimeShot();
        }
        return;
    }
    Pawn* P = zone->GetOwnerPawn();
    auto known = [P](const engine::Ref<Pawn>& r) { return r.get() == P; };
    // A pawn already in the list takes no second damage from this shot, though the heart and
    // energy steps below still run for it.
    bool first = P && std::none_of(HitTargetlist.begin(), HitTargetlist.end(), known);
    if (first) HitTargetlist.emplace_back(P);
    // Only characters and vehicles go further. A zone without an owner also ends here, because
    // casting null gives null, and P is used unchecked from here on.
    if (!dynamic_cast<ActionController*>(P) && !dynamic_cast<VehicleController*>(P)) return;
    finalpawn = P;
    P->HitTransform(hit.transform());
    Wexlo::AIAgent* victim = P->AIAgent();
    Wexlo::AIAgent* shooter = OwnerAgent();
    // In a player-versus-player game, a hit on one's own side stops before any damage, heart
    // reaction or energy.
    if (GlobalMiscData::Instance().isPVPGame() && victim && shooter && victim->Side == shooter->Side) return;
    float damage = std::trunc(_damage);
    // In bullet time the victim's stoic_hurt scales the damage: 40 with 0.5 becomes 20. A value of
    // 0 means no such resistance, and the hit does 9999.
    if (shooter && (shooter->IsLocalPlayer() || shooter->IsOfflinePlayer()) && InBulletTime()) {
        float stoic = P->ConfigData() ? P->ConfigData()->stoic_hurt : 0;
        damage = stoic != 0 ? std::trunc(stoic * damage) : 9999;
    }
    // The special bullets start again from _damage, so their result replaces the bullet-time
    // value.
    if (_WeaponBulletType == ::WeaponBulletType::ArmorPiercing) {
        damage = std::trunc(_damage * armorpiercingDamge);
    } else if (_WeaponBulletType == ::WeaponBulletType::ArmorBursting) {
        damage = std::trunc(_damage * armorburstingDamge);
        zone->bodyType = Wexlo::BodyType::Chest;  // the burst leaves a chest wound for good
    }
    if (first) {
        engine::Trace::Line("battle", "shot " + (_weaponInfo ? _weaponInfo->prefab_name : gameObject()->name()) +
                                          " zone=" + ZoneName(zone->bodyType) +
                                          " damage=" + std::to_string(static_cast<long long>(damage)) + " on " +
                                          P->gameObject()->name() + (isCrit ? " crit" : ""));
        P->OnHit(_owner.get(), damage, hit.point, dir, zone->bodyType, part, isCrit);
        if (IsLocalPlayer()) SpendBulletTimeShot();
    }
    HeartReactionsOfZoneHit(*P, zone->bodyType);
    // Player agents collect no energy from hits. The zone is read after a bursting bullet may have
    // changed it, so such a hit counts as a chest hit here too.
    if (victim && !dynamic_cast<AIPlayerBase*>(victim)) {
        float e = zone->GetLimbEnergy(GetHurtScale(zone->bodyType, isCrit) * _attackInfo.energy_factor);
        victim->collectEnergy(_owner.get(), e);
    }
}

void HWeapon::TriggerEnter(engine::Collider* /*rst*/) {
    if (!_aimer) return;
    engine::Vector3 o(0), d(0, 0, 1);
    _aimer->GetShootOriginAndDirection(o, d, _layermask);
    if (engine::Collider* c = CloseCollider.get()) OnCloseHit(c, o, d, true);
}

void HWeapon::OnCloseHit(engine::Collider* rst, const engine::Vector3& /*origin*/, const engine::Vector3& dir,
                         bool isCrit) {
    int layer = rst->gameObject()->layer();
    Wexlo::AIAgent* agent = OwnerAgent();
    int ownLayer = _owner ? _owner->gameObject()->layer() : -1;
    bool actorHit = false;
    // Layer 8 counts only when the owner is not on it, which keeps pawns of that layer from
    // striking each other at close range. An ownerless weapon has layer -1 and can strike it.
    if (layer == 14 || layer == 16 || (layer == 8 && ownLayer != 8)) {
        OnHitClosePawn(rst, dir, isCrit);
        actorHit = true;
    } else if (layer != 9 && !(agent && agent->IsLocalPlayer())) {
        WhizzNearThePlayer();
    }
    if ((actorHit || layer == 9) && IsLocalPlayer()) {
        PVEUIManager* screen = PVEUIManager::Instance();
        if (screen && screen->crosshairMng) screen->crosshairMng->OnHitTarget();
    }
    if (_aimer) {
        if (actorHit) _aimer->OnHitTarget();
        else _aimer->OnMissTarget();
    }
}

void HWeapon::OnHitClosePawn(engine::Collider* hit, const engine::Vector3& dir, bool isCrit) {
    engine::SceneObject* part = hit->gameObject();
    auto* zone = part->GetComponent<Wexlo::HitTriggerAgent>();
    // A collider carries no impact point, so its own position stands in for one.
    engine::Vector3 at = hit->transform().position();
    if (!zone) {
        if (Pawn* pawn = part->GetComponent<Pawn>())
            HitZonelessPawn(pawn, part, &hit->transform(), 0, at, dir, isCrit, false);
        return;
    }
    // Vehicles end here: unlike OnHitPawn, a close hit reaches characters only.
    auto* P = dynamic_cast<ActionController*>(zone->GetOwnerPawn());
    if (!P) return;
    Wexlo::AIAgent* victim = P->AIAgent();
    Wexlo::AIAgent* shooter = OwnerAgent();
    if (GlobalMiscData::Instance().isPVPGame() && victim && shooter && victim->Side == shooter->Side) return;
    float damage = std::trunc(GetHurtInfo(0, zone->bodyType, isCrit) * _damage);
    P->OnHit(_owner.get(), damage, at, dir, zone->bodyType, part, isCrit);
    if (victim && !dynamic_cast<AIPlayerBase*>(victim)) {
        float e = zone->GetLimbEnergy(GetHurtScale(zone->bodyType, isCrit) * _attackInfo.energy_factor);
        victim->collectEnergy(_owner.get(), e);
    }
}

void HWeapon::GenerateBulletFlyAnimationEffect(const engine::Vector3& /*targetPos*/,
                                               std::function<void()> /*endFuction*/) {
    // The cable cars stop where they stand for the flight.
    if (TaskLevel* level = TaskLevel::Instance())
        for (auto& car : level->vehicles)
            if (car.tweener) car.tweener->Kill();
    for (const auto& pawn : Pawn::AlivedPawns()) {
        // An entry that is gone or is not a character casts to null and is passed over.
        auto* character = dynamic_cast<ActionController*>(pawn.get());
        if (UIAgent* bar = character ? character->SelfUIAgent() : nullptr) bar->dieHidePanel(false);
    }
}

// --- effects ---

void HWeapon::OnFireEffect(bool on) { _weaponEffect.OnFireEffect(on); }

void HWeapon::PlayShootSound() { _weaponEffect.PlayShootSound(); }

void HWeapon::WhizzNearThePlayer() {
    Wexlo::AIAgent* agent = OwnerAgent();
    // The bound 5 is exclusive, so about one stray bullet in five is heard, and only from a
    // shooter that has a target and is not the local player.
    if (!agent || agent->IsLocalPlayer() || !agent->Target() || engine::Random::Range(0, 5) != 0) return;
    ActionController* local = Wexlo::ActorManager::Instance().LocalPlayer();
    if (auto* player = dynamic_cast<AIPlayerBase*>(local ? local->AIAgent() : nullptr))
        player->_playerEffect.PlayZipSound();
}

void HWeapon::GenerateBulletFlyEffect(const engine::Vector3& targetPos) {
    const auto& tracers = _weaponEffect.bulletFlys;
    if (tracers.empty()) return;
    const std::string& path = tracers[engine::Random::Range(0, static_cast<int>(tracers.size()))];
    // An empty entry means no tracer: one empty path among three leaves about a third of the shots
    // without one.
    if (path.empty()) return;
    const engine::Vector3 muzzle = MuzzlePosition();
    engine::SceneObject* tracer = PoolUtils::Spawn(
        path, muzzle, engine::FromToRotation(engine::Vector3(0, 0, 1), targetPos - muzzle), EPoolType::Effect);
    if (!tracer) return;
    auto* fly = tracer->GetComponent<BulletFlyEffect>();
    // A spawned object without the component could not fly, so it goes straight back to its pool
    // and does not stay in the scene.
    if (!fly) {
        engine::Log::Error("tracer " + path + " has no BulletFlyEffect");
        PoolUtils::Despawn(tracer, EPoolType::Effect);
        return;
    }
    fly->SetFlyTrace(muzzle, targetPos);
    PoolUtils::Despawn(tracer, fly->_destroyTime, EPoolType::Effect);
}

// A weapon without a port fires from its own position.
engine::Vector3 HWeapon::MuzzlePosition() const {
    engine::SceneObject* port = _port.get();
    return port ? port->transform().position() : gameObject()->transform().position();
}

void HWeapon::PlayEffectWhenHit(const engine::RaycastHit& hit) { _weaponEffect.PlayEffectWhenHit(hit); }

// --- helpers ---

Wexlo::AIAgent* HWeapon::OwnerAgent() const {
    // Null before an owner is set and once the owner is gone, so callers check the result.
    Pawn* owner = _owner.get();
    return owner ? owner->AIAgent() : nullptr;
}

bool HWeapon::IsLocalPlayer() const {
    Wexlo::AIAgent* agent = OwnerAgent();
    return agent && agent->IsLocalPlayer();
}

// An AIPlayer's weapon measures its fire gap in real time, so slowed game time does not lower its
// rate; weapons of other owners slow down with the game.
bool HWeapon::FiresOnRealTime() const { return dynamic_cast<AIPlayer*>(OwnerAgent()) != nullptr; }

float HWeapon::FireClockNow() const {
    return FiresOnRealTime() ? engine::Time::realtimeSinceStartup() : engine::Time::time();
}
