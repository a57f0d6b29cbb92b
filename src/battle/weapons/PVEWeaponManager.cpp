/*
 * Holds an actor's weapons and skill routines: it loads and builds weapons, moves them between
 * hand and body, and starts, stops and looks up skills. A weapon goes from LoadWeapon through
 * BuildWeapon into the first free slot of _weaponMap, perhaps frames after the request.
 * SwitchWeapon only starts a timed sequence that Update carries out, and weaponChangeState decides
 * which weapon MoveWeapons puts in the hand. Skills are spawned from the pool by CreateSkillById
 * and kept in _skills, where later calls find them by position, id or type. Init has to come
 * first, since weapons and skills are handed the owner or its agent when they are made.
 */
#include "battle/weapons/PVEWeaponManager.h"

#include <string>

#include "armory/StorageManager.h"
#include "armory/WeaponData.h"
#include "armory/WeaponModleControler.h"
#include "battle/actors/bases/AIAgent.h"
#include "battle/actors/bases/Pawn.h"
#include "battle/scripting/skills/EquipSkill.h"
#include "battle/scripting/skills/HSkillRoutine.h"
#include "battle/scripting/skills/player/Medkit.h"
#include "battle/weapons/HWeapon.h"
#include "core/Assert.h"
#include "core/Constant.h"
#include "data/DAO.h"
#include "data/records/ActorRecords.h"
#include "data/records/WeaponRecords.h"
#include "platform/FalcrestSDKMgr.h"
#include "engine/animation/Animation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "resources/PoolUtils.h"
#include "resources/ResMgr.h"

namespace {
const bool registered_PVEWeaponManager =
    engine::ComponentRegistry::Register<PVEWeaponManager>("PVEWeaponManager");

const char* kGunFull = "weaponManager's gun is full, can't add more gun";

// The prefab name is used for both the folder and the file: a name of abc gives abc/weapon_abc
// after the weapon path.
std::string WeaponPath(const Wexlo::WeaponInfo& info) {
    return Assert::Format("{0}{1}/weapon_{2}", {Constant::Path_Weapon, info.prefab_name, info.prefab_name});
}

engine::SceneObject* ObjectOf_PVEWeaponManager(engine::Transform* t) {
    return t ? t->gameObject() : nullptr;
}
}  // namespace

// --- set-up ---

void PVEWeaponManager::Init(Pawn* owner, engine::Transform* defaultHandPoint) {
    _owner = owner;
    _handPoint = ObjectOf_PVEWeaponManager(defaultHandPoint);
}

// Each longer overload calls the shorter one and adds one point. A null transform is stored as a
// null object.
void PVEWeaponManager::Init(Pawn* owner, engine::Transform* defaultHandPoint, engine::Transform* defaultBackPoint) {
    Init(owner, defaultHandPoint);
    _backPoint = ObjectOf_PVEWeaponManager(defaultBackPoint);
}

void PVEWeaponManager::Init(Pawn* owner, engine::Transform* defaultHandPoint, engine::Transform* defultLeftHandPoint,
                            engine::Transform* defaultBackPoint) {
    Init(owner, defaultHandPoint, defaultBackPoint);
    _lefthandPoint = ObjectOf_PVEWeaponManager(defultLeftHandPoint);
}

void PVEWeaponManager::CreateWeapon(int weaponInfoId, WeaponReady done) {
    // Without detail data BuildWeapon loads no part models.
    LoadWeapon(weaponInfoId, nullptr, "can't create prefab with path {0}", std::move(done));
}

void PVEWeaponManager::CreateWeaponByDetail(std::shared_ptr<WeaponData> data, WeaponReady callBack) {
    // The id is read before data is moved into the call. Null data gives id 0, which then has to
    // pass the table check in LoadWeapon.
    int id = data ? data->props.weapon_id : 0;
    LoadWeapon(id, std::move(data), "can't create prefab with path {0} ", std::move(callBack));
}

void PVEWeaponManager::LoadWeapon(int id, std::shared_ptr<WeaponData> detail, std::string failure, WeaponReady done) {
    const auto* info = Wexlo::DAO<Wexlo::WeaponInfo>::GetById(id);
    // The row is dereferenced on the next line, so a wrong id has to be stopped here.
    Assert::Be(info != nullptr, "can't find weaponinfo data with id {0}", id);
    std::string path = WeaponPath(*info);
    // The callback may run after this object is gone, so it holds a reference it can test instead
    // of a bare this. Everything else it needs is captured by value for the same reason.
    engine::Ref<PVEWeaponManager> self(this);
    // Cached or built in: done inside the call; from a downloaded bundle: frames later.
    FrameWork::ResMgr::Instance().LoadAsset(
        path, std::nullopt,
        [self, path, id, detail, failure, done](const engine::AssetPtr& asset, const MaybeOptions&) {
            if (!self) return;  // the actor went away during the load
            HWeapon* w = self->BuildWeapon(engine::AsTemplate(asset), path, failure, id, detail);
            // The weapon is placed in its slot before done runs, so the receiver already finds it
            // in the manager.
            self->AddWeapon(w);
            if (done) done(w);
        },
        true);
}

HWeapon* PVEWeaponManager::BuildWeapon(const engine::TemplatePtr& tpl, const std::string& path,
                                       const std::string& failure, int infoId, std::shared_ptr<WeaponData> detail) {
    engine::SceneObject* obj = tpl ? engine::Instantiate(tpl) : nullptr;
    HWeapon* weapon = obj ? obj->GetComponent<HWeapon>() : nullptr;
    // A failed load and a prefab without an HWeapon component both end here, with the caller's
    // message and the path.
    Assert::Be(weapon != nullptr, failure, path);
    const auto* info = Wexlo::DAO<Wexlo::WeaponInfo>::GetById(infoId);
    if (detail) {
        // The part models are put on the bare object before the weapon is initialised. The
        // controller may be absent, and the weapon is then built without them.
        if (auto& storage = StorageManager::Instance(); storage.weaponModleController)
            storage.weaponModleController->LoadBattleWaponPartModel(infoId, obj, detail.get());
    }
    weapon->Init(_owner.get(), this);
    // The detail is handed over last, because the part loading above still reads it.
    weapon->InitWeaponData(info, 0, std::move(detail));
    return weapon;
}

// Puts the weapon exactly on its parent, with zero offset and identity rotation, so nothing is
// left of where it was before.
void PVEWeaponManager::Hold(HWeapon* weapon, engine::Transform* parent, bool active) {
    engine::Transform& t = weapon->transform();
    t.SetParent(parent, false);
    t.setLocalPosition(engine::Vector3(0));
    t.setLocalRotation(engine::Quaternion(1, 0, 0, 0));
    weapon->gameObject()->SetActive(active);
}

// Takes the first empty one of three slots and keeps the weapon hidden under the manager until a
// switch or EnableMaster shows it. Null is ignored.
void PVEWeaponManager::AddWeapon(HWeapon* newWeapon) {
    if (!newWeapon) return;
    int slot = 0;
    while (slot < 3 && _weaponMap[slot]) ++slot;
    // Checked before Hold, so the weapon is not moved or hidden before the check.
    Assert::Be(slot < 3, kGunFull);
    Hold(newWeapon, &transform(), false);
    _weaponMap[slot] = newWeapon;
}

// Only the first two slots are open to this overload, and the weapon is shown at once on the given
// parent. With slots 0 and 1 taken it finds no room, while the other overload would still use slot
// 2.
void PVEWeaponManager::AddWeapon(HWeapon* newWeapon, engine::Transform* parent) {
    if (!newWeapon) return;
    int slot = 0;
    while (slot < 2 && _weaponMap[slot]) ++slot;
    Assert::Be(slot < 2, kGunFull);
    Hold(newWeapon, parent, true);
    _weaponMap[slot] = newWeapon;
}

void PVEWeaponManager::SetPlayerAndLansWeaponParam(float reloadSpeedFactor) {
    for (auto& w : _weaponMap)
        if (w) w->SetReloadSpeedFactor(reloadSpeedFactor);
}

void PVEWeaponManager::ResetWeaponOwner(Pawn* owner, float hitRate) {
    for (HWeapon* w : {MasterWeapon(), SecondWeapon()}) {
        if (!w) continue;
        w->SetOwner(owner);
        // The rate is a fraction and the weapon takes whole percent, cut off: 0.755 becomes 75.
        w->SetBotHitPercent(static_cast<int>(hitRate * 100));
    }
}

// --- weapons ---

HWeapon* PVEWeaponManager::CurrentWeapon() const {
    if (weaponChangeState == 1) return MasterWeapon();
    if (weaponChangeState == 2) return SecondWeapon();
    return nullptr;
}

void PVEWeaponManager::HideItem() {
    int item = static_cast<int>(_lastItemType);
    // The item type is used as an array index, so a value outside 0 to 6 is skipped instead of
    // reading past the map.
    if (item >= 0 && item < 7 && _itemMap[item]) _itemMap[item]->SetActive(false);
}

// Both weapons are made active, but only the master goes to the hand; the second hangs on the
// manager's own transform.
void PVEWeaponManager::EnableMaster() {
    if (HWeapon* master = MasterWeapon()) {
        master->gameObject()->SetActive(true);
        master->transform().SetParent(HandPoint(), false);
        HideItem();
    }
    if (HWeapon* second = SecondWeapon()) {
        second->gameObject()->SetActive(true);
        second->transform().SetParent(&transform(), false);
        HideItem();
    }
}

void PVEWeaponManager::SwitchHand(bool isRightHand) {
    HWeapon* master = MasterWeapon();
    Pawn* owner = _owner.get();
    if (!master || !owner) return;
    // Hold point 0 is the right hand and 1 the left.
    engine::Transform* hand = owner->HoldPoints(isRightHand ? 0 : 1);
    if (!hand || hand == HandPoint()) return;
    // The stored hand point and the weapon's parent change together, so that later moves to the
    // hand do not bring the weapon back to the old one.
    _handPoint = hand->gameObject();
    master->transform().SetParent(hand, false);
}

void PVEWeaponManager::ChangeToChaseWeapon(engine::SceneObject* vehicle) {
    HWeapon* master = MasterWeapon();
    // The mounted gun hits as hard as the weapon it replaces (its power against the stage), but it
    // is not that rifle: no bolt, no scope.
    std::shared_ptr<WeaponData> strength = master ? master->Detail() : nullptr;
    if (master) {
        // Hidden at once, so the old weapon is out of sight whenever the destruction takes effect.
        // Its data lives on in strength, which shares ownership.
        master->gameObject()->SetActive(false);
        engine::SceneObject::Destroy(master->gameObject());
    }
    // Emptied before the vehicle is examined: if that has no weapon component, the owner is left
    // without a master weapon.
    _weaponMap[0] = nullptr;
    HWeapon* gun = vehicle ? vehicle->GetComponent<HWeapon>() : nullptr;
    if (!gun) return;
    // It stays on its mount and rides with the vehicle; the owner fires it as the weapon in hand.
    gun->gameObject()->SetActive(true);
    gun->Init(_owner.get(), this);
    // No table row is passed, only the replaced weapon's data, which is null if there was no
    // master.
    gun->InitWeaponData(nullptr, 0, std::move(strength));
    _weaponMap[0] = gun;
    // State 1 makes CurrentWeapon return the master weapon.
    weaponChangeState = 1;
}

void PVEWeaponManager::ShowMasterWeapon() {
    if (HWeapon* master = MasterWeapon()) master->gameObject()->SetActive(true);
}

void PVEWeaponManager::ShowWeaponSkill() {
    int item = static_cast<int>(_lastItemType);
    if (item >= 0 && item < 7 && _weaponSkillsMap[item]) _weaponSkillsMap[item]->SetActive(true);
}

void PVEWeaponManager::OnWeaponEnabled() {
    if (Wexlo::AIAgent* agent = OwnerAgent()) agent->OnWeaponEnabled();
}

bool PVEWeaponManager::checkIsPlayingClosingAnimation() const {
    engine::SceneObject* obj = _weaponSkillsMap[getCurrentWeaponSkillIndex()].get();
    // A missing object or Animation component counts as not playing.
    auto* clip = obj ? obj->GetComponent<engine::Animation>() : nullptr;
    return clip && clip->IsPlaying("open");
}

// --- switching ---

bool PVEWeaponManager::SwitchWeapon() {
    _readyPutDownTimer = 0;
    _phase = SwitchPhase::ReadyPutDown;
    return true;
}

void PVEWeaponManager::Update() {
    // Real time: a switch finishes at any time scale, paused or in slow motion.
    const float dt = engine::Time::unscaledDeltaTime();
    Wexlo::AIAgent* agent = OwnerAgent();
    switch (_phase) {
        case SwitchPhase::None: break;
        case SwitchPhase::ReadyPutDown:
            _readyPutDownTimer -= dt;
            // The timer starts at 0 and the test is strict, so the first Update with any time
            // passed goes on to the put-down. From there the weapons change places after about 0.2
            // seconds and the switch ends for the agent after about 0.4. Unless the state is 1,
            // Act follows for another 0.5.
            if (_readyPutDownTimer < 0) {
                _equipWeaponTimer = 0.2f;
                _putDownWeaponTimer = 0.2f;
                _afterEquipTimer = 0.5f;
                // The phase is set before the agent is told, so a SwitchWeapon called from inside
                // that callback is not overwritten.
                _phase = SwitchPhase::PutDown;
                if (agent) agent->OnSwitchWeaponStart();
            }
            break;
        case SwitchPhase::PutDown:
            _putDownWeaponTimer -= dt;
            if (_putDownWeaponTimer < 0) {
                // The weapons are moved between the two timers, when the old one is down and the
                // new one not yet ready.
                MoveWeapons();
                _phase = SwitchPhase::Equip;
            }
            break;
        case SwitchPhase::Equip:
            _equipWeaponTimer -= dt;
            if (_equipWeaponTimer <= 0) {
                // With the master back in hand the sequence is over; otherwise the Act phase still
                // has to run out. As above, the phase is settled before the agent is called.
                _phase = weaponChangeState == 1 ? SwitchPhase::None : SwitchPhase::Act;
                HWeapon* master = MasterWeapon();
                if (agent) agent->OnSwitchWeaponEnd(master && master->CurrAmmo() > 0);
            }
            break;
        case SwitchPhase::Act:
            if (weaponChangeState == 1) break;
            _afterEquipTimer -= dt;
            if (_afterEquipTimer <= 0) _phase = SwitchPhase::None;
            break;
    }
}

void PVEWeaponManager::MoveWeapons() {
    HWeapon* master = MasterWeapon();
    HWeapon* second = SecondWeapon();
    if (weaponChangeState == 1) {
        if (master) {
            master->gameObject()->SetActive(true);
            master->transform().SetParent(HandPoint(), false);
        }
        if (second) second->transform().SetParent(&transform(), false);
        // Repeats the master's placement, and also activates the second weapon and hides the last
        // item.
        EnableMaster();
        return;
    }
    // Without a second weapon the master stays in the hand.
    if (!second) return;
    // The master is only moved off the hand here and keeps its active state.
    if (master) master->transform().SetParent(&transform(), false);
    second->gameObject()->SetActive(true);
    second->transform().SetParent(HandPoint(), false);
}

// --- skills ---

HSkillRoutine* PVEWeaponManager::CreateSkillById(const Wexlo::SkillBase* sb, int skillPower, float minusSkillCDFactor,
                                                 int type) {
    // Null comes back for a missing row, a failed spawn or a prefab without a routine, and the
    // callers then leave the skill out.
    if (!sb) return nullptr;
    engine::SceneObject* obj = PoolUtils::Spawn("Prefabs/Skill/" + sb->szPrefab, EPoolType::Unit);
    if (!obj) return nullptr;
    obj->transform().SetParent(&transform(), false);
    auto* routine = obj->GetComponent<HSkillRoutine>();
    if (!routine) return nullptr;
    routine->InitWithData(OwnerAgent(), sb, static_cast<float>(skillPower), type);
    // Shortens whatever cooldown the routine has after InitWithData, so it must follow that call.
    // A factor of 0.2 turns 10 seconds into 8, and 0 changes nothing.
    routine->_cdTime = (1 - minusSkillCDFactor) * routine->_cdTime;
    return routine;
}

void PVEWeaponManager::InitBotSkill(const std::vector<std::shared_ptr<EquipSkill>>& botSkills, int skillPower) {
    _skills.clear();
    for (std::size_t i = 0; i < botSkills.size(); ++i) {
        const auto& entry = botSkills[i];
        // An id of 0 marks an empty entry and is skipped quietly, while an unknown id fails the
        // check below.
        if (!entry || entry->skillId == 0) continue;
        const auto* row = Wexlo::DAO<Wexlo::SkillBase>::GetById(entry->skillId);
        Assert::Be(row != nullptr, "can't find id {0} in SkillBase table", entry->skillId);
        // A template that spawns nothing leaves its entry out. The index counts skipped zero ids.
        if (HSkillRoutine* r = CreateSkillById(row, skillPower, 0, entry->skillType)) {
            // This is the position in the given list, which can differ from the one in _skills.
            // Ids 5, 0, 7 give the two routines indices 0 and 2, but SkillAt finds them at 0 and
            // 1.
            r->_skillIndex = static_cast<int>(i);
            _skills.emplace_back(r);
        }
    }
}

void PVEWeaponManager::InitPlayerSkill(const std::vector<const Wexlo::SkillBase*>& playerSkills, int skillPower,
                                       float minusSkillCDFactor) {
    _skills.clear();
    for (std::size_t i = 0; i < playerSkills.size(); ++i)
        if (HSkillRoutine* r = CreateSkillById(playerSkills[i], skillPower, minusSkillCDFactor, 0)) {
            // Here too the index counts entries that produced no routine.
            r->_skillIndex = static_cast<int>(i);
            _skills.emplace_back(r);
        }
}

void PVEWeaponManager::AddPlayerSkill(const Wexlo::SkillBase* sb, int skillPower, float minusSkillCDFactor) {
    if (HSkillRoutine* r = CreateSkillById(sb, skillPower, minusSkillCDFactor, 0)) {
        _skills.emplace_back(r);
        // Set after the append, so it equals the routine's position in _skills, unlike the list
        // positions used by the two Init methods.
        r->_skillIndex = static_cast<int>(_skills.size()) - 1;
    }
}

// These go into a list of their own, so the lookups by id, type or index and StopAllSkill do not
// reach them.
void PVEWeaponManager::AddTutorialSkill(const Wexlo::SkillBase* sb, int skillPower, float minusSkillCDFactor) {
    if (HSkillRoutine* r = CreateSkillById(sb, skillPower, minusSkillCDFactor, 0)) tutorial_skills.emplace_back(r);
}

// The index is a position in _skills. Anything out of range gives null, and so does an entry whose
// routine no longer exists, so callers need just one test.
HSkillRoutine* PVEWeaponManager::SkillAt(int index) const {
    return index >= 0 && index < static_cast<int>(_skills.size()) ? _skills[index].get() : nullptr;
}

// The first match wins if an id occurs twice.
HSkillRoutine* PVEWeaponManager::SkillWithId(int skillId) const {
    for (const auto& s : _skills)
        if (s && s->_id == skillId) return s.get();
    return nullptr;
}

HSkillRoutine* PVEWeaponManager::SkillWithType(SkillType skillType) const {
    for (const auto& s : _skills)
        if (s && s->_skillType == static_cast<int>(skillType)) return s.get();
    return nullptr;
}

float PVEWeaponManager::UseSkillById(int skillId, engine::SceneObject* /*target*/) {
    // The rangefinder and the medkit are bought with gems: each use reports what was spent.
    if (skillId == 1 || skillId == 3) {
        const bool medkit = skillId == 3;
        SDK::FalcrestSDKMgr::GetInstance().gaManager.NewResourceEvent(GAManager::GAResourceFlowType::sink, "Gems", 50,
                                                                     medkit ? "Medkit" : "Rangefinder",
                                                                     medkit ? "200003" : "200001");
    }
    HSkillRoutine* s = SkillWithId(skillId);
    if (!s) return 0;
    // Cast also has a form that takes a position, so the null is typed to choose the one for
    // objects.
    s->Cast(static_cast<engine::SceneObject*>(nullptr));
    // The caller gets the length of the skill; 0 is also the answer when no such skill was found.
    return s->TotalDuration();
}

float PVEWeaponManager::UseSkillByIdAndSetTarget(int skillId, engine::SceneObject* target) {
    HSkillRoutine* s = SkillWithId(skillId);
    if (!s) return 0;
    s->Cast(target);
    return s->TotalDuration();
}

float PVEWeaponManager::UseSkillByType(SkillType skillType, engine::SceneObject* target) {
    HSkillRoutine* s = SkillWithType(skillType);
    if (!s) return 0;
    s->Cast(target);
    return s->TotalDuration();
}

// Unlike the calls by id and type, this one passes the target's position at the moment of the call
// and not the target itself.
float PVEWeaponManager::UseSkillByIndex(int skillIndex, engine::SceneObject* target) {
    HSkillRoutine* s = SkillAt(skillIndex);
    if (!s) return 0;
    // Without a target there is no point to cast toward: a cast with no target object instead.
    if (target)
        s->Cast(target->transform().position());
    else
        s->Cast(static_cast<engine::SceneObject*>(nullptr));
    return s->TotalDuration();
}

// Casts again, by id and without a target, the first skill that is running, then stops, so one
// call starts one skill at most.
void PVEWeaponManager::UseOnReadySkill() {
    for (const auto& s : _skills)
        if (s && s->IsRunning()) {
            UseSkillById(s->_id, nullptr);
            return;
        }
}

// Acts on the given agent's own manager, which need not be this one, and only for the local
// player.
void PVEWeaponManager::useAllSkill(Wexlo::AIAgent* agent) {
    if (!agent || !agent->IsLocalPlayer()) return;
    if (PVEWeaponManager* wm = agent->_weaponManager.get()) wm->UseOnReadySkill();
}

bool PVEWeaponManager::CanUseSkillById(int skillId) const {
    Pawn* owner = _owner.get();
    // A dead owner can use nothing. A manager without an owner goes on to ask the skill itself.
    if (owner && !owner->IsAlived()) return false;
    HSkillRoutine* s = SkillWithId(skillId);
    return s && s->CanUse();
}

// The first skill of the type decides alone: if it is not ready, a later one of the same type is
// not asked. The owner's life is not checked here, nor in the version by index.
bool PVEWeaponManager::CanUseSkillByType(SkillType skillType) const {
    for (const auto& s : _skills)
        if (s && s->SType() == skillType) return s->CanUse();
    return false;
}

bool PVEWeaponManager::CanUseSkillByIndex(int skillIndex) const {
    HSkillRoutine* s = SkillAt(skillIndex);
    return s && s->CanUse();
}

void PVEWeaponManager::StopAllSkill() {
    for (const auto& s : _skills)
        if (s && s->IsRunning()) s->Cancel();
}

// Cancels every skill with this id, running or not, whereas StopAllSkill touches only running
// ones.
void PVEWeaponManager::StopSkillById(int skillId) {
    for (const auto& s : _skills)
        if (s && s->_id == skillId) s->Cancel();
}

void PVEWeaponManager::StopSkillByIndex(int skillIndex) {
    if (HSkillRoutine* s = SkillAt(skillIndex)) s->Cancel();
}

void PVEWeaponManager::ClearAllSkillCD() {
    for (const auto& s : _skills)
        if (s) s->ClearCD();
}

bool PVEWeaponManager::IsInSkillState() const {
    for (const auto& s : _skills)
        if (s && s->IsRunning()) return true;
    return false;
}

void PVEWeaponManager::ResetSkillParam(int skillIndex, float preDuration, float duration) {
    if (HSkillRoutine* s = SkillAt(skillIndex)) {
        s->_prepareDuration = preDuration;
        s->_duration = duration;
    }
}

// Only the preparation time changes; the overload by index also sets the duration.
void PVEWeaponManager::ResetSkillParam(SkillType skillType, float preDuration) {
    if (HSkillRoutine* s = SkillWithType(skillType)) s->_prepareDuration = preDuration;
}

float PVEWeaponManager::GetSkillRangeByIndex(int skillIndex) const {
    HSkillRoutine* s = SkillAt(skillIndex);
    return s ? s->_range : 0;
}

float PVEWeaponManager::GetSkillRange(int skillIndex) const {
    HSkillRoutine* s = SkillAt(skillIndex);
    return s ? s->_range : 0;
}

// A result of 0 means no skill, in line with InitBotSkill, which never creates one for id 0.
int PVEWeaponManager::GetSkillId(int skillIndex) const {
    HSkillRoutine* s = SkillAt(skillIndex);
    return s ? s->_id : 0;
}

bool PVEWeaponManager::HasSkill(int skillId) const { return SkillAt(skillId) != nullptr; }

Wexlo::AIAgent* PVEWeaponManager::OwnerAgent() const {
    Pawn* owner = _owner.get();
    return owner ? owner->AIAgent() : nullptr;
}

void PVEWeaponManager::ShowMedkitEffect(engine::SceneObject* target) {
    // The target has to carry a Pawn, since the medkit effect is applied to that.
    Pawn* pawn = target ? target->GetComponent<Pawn>() : nullptr;
    if (!pawn) return;
    // A routine must be both a Medkit and have id 1106 to take part. The cast gives null for an
    // emptied reference or another kind of skill, so no separate test is needed.
    for (const auto& ref : _skills)
        if (auto* medkit = dynamic_cast<Medkit*>(ref.get()); medkit && medkit->_id == 1106)
            medkit->OnMedicKit(pawn, true);
}
