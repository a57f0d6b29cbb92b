/*
 * Drives the local player in battle: a state machine picks the pose, and requests from movement,
 * firing, hits and skills reach it through SetNextState. OnBorn leads to weapon creation, whose
 * callback finishes the set-up of skills, hit points and screen controls, so that part has to wait
 * for the weapon. _moveInfo carries the current bunker and the way to the next one between the
 * movement methods. _isStanded turns true some time after a stand begins and decides crosshair,
 * zoom and whether a shot first asks for the Std state. _onPlayWin suppresses reload and bolt
 * animations during the victory pose.
 */
#include "battle/actors/player/AIPlayer.h"

#include <cmath>
#include <string>
#include <glm/geometric.hpp>

#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/actors/bases/Pawn.h"
#include "battle/actors/companions/AniAgent.h"
#include "battle/actors/companions/BuffManager.h"
#include "battle/actors/companions/CharSndEffect.h"
#include "battle/actors/companions/RagdollAgent.h"
#include "battle/actors/player/Bunker.h"
#include "battle/actors/player/PlayerCameraSync.h"
#include "battle/actors/units/BotAgent.h"
#include "battle/scripting/vehicles/VehicleController.h"
#include "battle/interface/BattleControl.h"
#include "battle/interface/BtManager.h"
#include "battle/interface/PVEUIManager.h"
#include "battle/weapons/CrosshairManager.h"
#include "battle/scripting/waypoints/Route.h"
#include "battle/scripting/waypoints/WayPoint.h"
#include "battle/stage/ActorData.h"
#include "battle/stage/PVEGameManager.h"
#include "battle/stage/PVELevelManager.h"
#include "battle/stage/SectionManager.h"
#include "battle/stage/TaskEventData.h"
#include "battle/stage/TaskLevel.h"
#include "battle/stage/TaskManager.h"
#include "battle/weapons/GlobalHitRateManager.h"
#include "battle/weapons/HWeapon.h"
#include "battle/weapons/HWeaponBase.h"
#include "battle/weapons/HeartCD.h"
#include "battle/weapons/HeartChanged.h"
#include "battle/weapons/PVECameraController.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "battle/weapons/melee/Hweapon_grab.h"
#include "common/GlobalMiscData.h"
#include "data/DAO.h"
#include "data/records/ActorRecords.h"
#include "data/records/WeaponRecords.h"
#include "engine/animation/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace {
// The battle screen's crosshairs, or null outside a battle.
CrosshairManager* CrosshairsOfScreen() {
    PVEUIManager* ui = PVEUIManager::Instance();
    return ui ? ui->crosshairMng.get() : nullptr;
}

const bool registered_AIPlayer = engine::ComponentRegistry::Register<AIPlayer>("AIPlayer");

constexpr int kShotgunType = 5;            // WeaponInfo type of shotguns
constexpr int kStageWithoutControls = 100103;
constexpr int kSkillTutorialStage = 100104;
constexpr int kAlertAttack = 2;            // Wexlo.AIState.Attack

// A single turn is added or taken off, so the input has to lie within one turn of the range: 370
// gives 10 and -30 gives 330, while 0 and 360 both stay as they are.
float Wrap360(float a) {
    if (a > 360) a -= 360;
    if (a < 0) a += 360;
    return a;
}

bool IsSnipe(const HWeapon* w) { return w && w->IsSnipeGun(); }

// The weapon's template name ("M24"), as the reload and bolt states are named.
std::string TemplateName(const HWeapon* w) { return w->WeaponInfo() ? w->WeaponInfo()->prefab_name : w->gameObject()->name(); }

std::string Num_AIPlayer(float v) {
    return std::to_string(static_cast<int>(v));
}
}  // namespace

// --- creation ---

void AIPlayer::Awake() {
    _groupId = Wexlo::GROUP_ID::LocalPlayer;
    AIPlayerBase::Awake();
    _moveAgent = gameObject()->GetComponent<PVEMoveAgent>();
    _cameraController = gameObject()->GetComponentInChildren<PVECameraController>();
    if (PVEMoveAgent* move = _moveAgent.get()) move->Init(this);
    _playerEffect.Init(this);
    // These names are the ones Invoke, InvokeRepeating and CancelInvoke pass as strings later on;
    // a name changed here has to change in PlayWin, OnWeaponCreated and StopShowRate too.
    RegisterMethod("PlayWinYes", [this] {
        if (CharSndEffect* snd = _sndEffect.get()) snd->PlayWinYes();
    });
    RegisterMethod("ShowRate", [this] { ShowRate(); });
}

void AIPlayer::Serialize(engine::Fields& f) {
    AIPlayerBase::Serialize(f);
    f.Ref("playerModel", playerModel);
    f.Ref("hatmodel", hatmodel);
    f.Ref("maskmodel", maskmodel);
    f.Field("RiotAttckHeadoffTime", RiotAttckHeadoffTime);
    f.Field("RiotAttckoffTime", RiotAttckoffTime);
    f.Field("PlayerMoveRotateSpeed", PlayerMoveRotateSpeed);
    f.Ref("GasMask", GasMask);
}

Bunker* AIPlayer::CurrentBunker() const { return _moveInfo.curBunker.get(); }

engine::Transform* AIPlayer::TargetForward() const {
    engine::SceneObject* obj = _targetForward.get();
    return obj ? &obj->transform() : nullptr;
}

void AIPlayer::TargetForward(engine::Transform* t) { _targetForward = t ? t->gameObject() : nullptr; }

void AIPlayer::CrossFade(const std::string& state, float seconds) {
    if (::AniAgent* ani = AniAgent()) ani->CrossFade(state, seconds);
}

// --- birth and the weapon set-up ---

void AIPlayer::OnBorn() {
    _onPlayWin = false;
    ActionController* pawn = AcOwner();
    PVEWeaponManager* wm = _weaponManager.get();
    if (!pawn || !wm) return;
    auto tr = [](const engine::Ref<engine::SceneObject>& o) { return o ? &o->transform() : nullptr; };
    wm->Init(pawn, tr(pawn->_hand), tr(pawn->_leftHand), tr(pawn->_back));
    SetUpWeapons();
}

void AIPlayer::SetUpWeapons() {
    ActionController* pawn = AcOwner();
    PVEWeaponManager* wm = _weaponManager.get();
    const auto& data = pawn ? pawn->ConfigData() : nullptr;
    // Just the first entry of playerWeapons is used. Without data, without entries or with a null
    // first entry, neither this weapon nor the grab weapon is set up, and OnWeaponCreated with its
    // skills and hit points is not reached from here.
    if (!wm || !data || data->playerWeapons.empty() || !data->playerWeapons[0]) return;
    engine::Ref<AIPlayer> self(this);
    wm->CreateWeaponByDetail(data->playerWeapons[0], [self](HWeapon* weapon) {
        if (AIPlayer* me = self.get()) me->OnWeaponCreated(weapon);
    });
    Hweapon_grab::GiveTo(*wm, pawn);
}

void AIPlayer::OnWeaponCreated(HWeapon* weapon) {
    ActionController* pawn = AcOwner();
    PVEWeaponManager* wm = _weaponManager.get();
    if (!weapon || !pawn || !wm) return;
    const auto& data = pawn->ConfigData();
    wm->EnableMaster();
    if (PVEUIManager* ui = PVEUIManager::Instance()) ui->InitWeapons(weapon);
    wm->SetPlayerAndLansWeaponParam(data->reloadSpeedFactor);
    SetUpSkills();
    if (BuffManager* buffs = buffManager.get()) buffs->Init(pawn);
    const float hp = static_cast<float>(data->hp());
    pawn->_defaultHitPoint = hp;
    pawn->_hitPoint.Init(0, hp, hp, hp);
    if (PVEUIManager* ui = PVEUIManager::Instance()) ui->OnPlayerHpChange(hp, hp, 0);
    _moveInfo.MoveSpeed = data->speed;
    if (CrosshairManager* crosshairs = CrosshairsOfScreen()) crosshairs->ChangeWeaponCrosshair(weapon, true);
    const TaskLevel* level = TaskLevel::Instance();
    // Boss stages raise the lower bound to 1. This has to follow the Init above, which sets the
    // range starting from 0 and would undo an earlier minimum.
    if (level && level->bossMode != BossMode::None) pawn->_hitPoint.SetMinValue(1);
    GlobalHitRateManager::GetInstance().InitData();
    InvokeRepeating("ShowRate", 0.5f, 10);
    if (SectionManager::Instance().subLevelId == kStageWithoutControls) {
        if (PVEUIManager* ui = PVEUIManager::Instance()) {
            ui->HideAttackControl(true);
            if (ui->crosshairMng) ui->crosshairMng->gameObject()->SetActive(false);
        }
        CrossFade("Base.Move.MoveUp", 1);
    }
    weapon->SkmShow();
    engine::Trace::Line("battle", "player weapon " + weapon->gameObject()->name() + " hp " +
                                      Num_AIPlayer(hp) +
                                      (pawn->_hitPoint.Min() > 0 ? " (boss stage: at least 1)" : ""));
}

void AIPlayer::SetUpSkills() {
    ActionController* pawn = AcOwner();
    PVEWeaponManager* wm = _weaponManager.get();
    const auto& data = pawn ? pawn->ConfigData() : nullptr;
    if (!wm || !data || !data->skills || data->skills->empty()) return;
    std::vector<const Wexlo::SkillBase*> rows;
    // Null entries and ids without a table row are passed over, so rows can be shorter than the
    // skill list and an index into one need not fit the other. With ids 1, 2 and 3 and no row for
    // 2, rows[1] belongs to the third skill.
    for (const auto& skill : *data->skills) {
        if (!skill) continue;
        const auto* row = Wexlo::DAO<Wexlo::SkillBase>::GetById(skill->skillId);
        if (!row) continue;
        skill->icon = row->szIconName;
        rows.push_back(row);
    }
    wm->InitPlayerSkill(rows, data->propStrength, data->propCdFactor);
    const bool thirdSkillLesson = SectionManager::Instance().subLevelId == kSkillTutorialStage &&
                                  GlobalMiscData::TutorialPhase() == kTutorialSkillThird;
    if (PVEUIManager* ui = PVEUIManager::Instance(); ui && !thirdSkillLesson) ui->InitItems(*data->skills);
}

void AIPlayer::ShowRate() { GlobalHitRateManager::GetInstance().ShowRate(); }

void AIPlayer::StopShowRate() { CancelInvoke("ShowRate"); }

// --- every frame ---

void AIPlayer::Update() {
    // Turning and the stand timer run in Std alone. A turn begun in Std pauses when the state
    // changes, since StartRotate is left as it is, and goes on with the next Std.
    if (StateMech().CurrentState() != AI_STATE::Std) return;
    if (StartRotate) UpdateRotate();
    // The time is measured from the stamp StandWeaponWait writes. With a stamp of 10 and a
    // StandUpTime of 0.5, the player counts as standing in the first Std frame after 10.5.
    if (engine::Time::time() - _startStandTIme > StandUpTime) _isStanded = true;
}

// --- states ---

void AIPlayer::OnTaskEnter(AI_STATE state) {
    // A reload or bolt sets the animator to its own speed, so each state entry puts it back to 1
    // before a new pose is faded in.
    if (::AniAgent* ani = AniAgent()) ani->SetSpeed(1);
    if (PVEUIManager* ui = PVEUIManager::Instance()) ui->OnPlayerStateChange(static_cast<int>(state));
    const bool keepsTilt = state == AI_STATE::Std || state == AI_STATE::Move || state == AI_STATE::RiotAttck ||
                           state == AI_STATE::RiotAttckHead || state == AI_STATE::StartGrab ||
                           state == AI_STATE::StartFloat;
    engine::Transform* t = cachedTr();
    // Clearing x and z of the quaternion and normalising it leaves a pure turn about the vertical
    // axis: a pitch of 20 with a yaw of 90 becomes a yaw of 90. The states listed in keepsTilt
    // hold on to their pitch.
    if (!keepsTilt && t) {
        engine::Quaternion q = t->rotation();
        q.x = 0;
        q.z = 0;
        t->setRotation(glm::normalize(q));
    }
    Bunker* bunker = CurrentBunker();
    switch (state) {
        case AI_STATE::Std:
            // StandRoutine plays the pose; StandWeaponWait sends the Stand event and starts the
            // timer that Update reads for _isStanded.
            StartCoroutine(StandRoutine());
            StartCoroutine(StandWeaponWait());
            break;
        case AI_STATE::Hiding:
            CrossFade("Base.Idle", 0);
            // The player faces opposite to PlayerYaw. For yaws between -180 and 180, the sign
            // decides whether half a turn is added or subtracted, so the result stays in that
            // range: 90 gives -90, -30 gives 150 and 0 gives 180. Bunkers with IsRotation set
            // leave the yaw alone.
            if (bunker && !bunker->IsRotation && t) {
                const float yaw = bunker->PlayerYaw > 0 ? bunker->PlayerYaw - 180 : bunker->PlayerYaw + 180;
                const engine::Vector3 e = t->eulerAngles();
                t->setEulerAngles({e.x, yaw, e.z});
            }
            break;
        case AI_STATE::Move:
            if (!bunker) break;
            if (PVEMoveAgent* move = _moveAgent.get()) move->StartMove(_moveInfo);
            CrossFade("Base.Move.MoveUp", 1);
            if (HWeapon* master = _weaponManager ? _weaponManager->MasterWeapon() : nullptr)
                master->_weaponEffect.PlayPullOutSound();
            if (CharSndEffect* snd = _sndEffect.get()) snd->PlayFootStep();
            break;
        case AI_STATE::GoEnd: CrossFade("Move.Idle", 0); break;
        case AI_STATE::Moveing:
            if (bunker) CrossFade("Move.move", 0);
            break;
        case AI_STATE::Dead: CrossFade("Layer1.None", 0); break;
        case AI_STATE::Born: CrossFade("Base.Born.Default", 0.1f); break;
        case AI_STATE::RiotAttck: CrossFade("Base.Shoot.RiotAttck", 0); break;
        case AI_STATE::RiotAttckHead: CrossFade("Base.Shoot.RiotAttckHead", 0); break;
        case AI_STATE::Jump: CrossFade("Base.Move.Jump", 0); break;
        case AI_STATE::StartGrab: CrossFade("Base.Shoot.Grab", 0); break;
        case AI_STATE::StartFloat: CrossFade("Base.Shoot.Float", 0); break;
        case AI_STATE::Hit:
            if (CharSndEffect* snd = _sndEffect.get()) snd->PlayHit();
            CrossFade("Base.Hit", 0);
            break;
        default: break;
    }
}

engine::Routine AIPlayer::StandRoutine() {
    Bunker* bunker = CurrentBunker();
    if (bunker && !bunker->IsChangeScene) {
        CrossFade("Base.Shoot.Rifle.weapon", 0.1f);
        HWeapon* master = _weaponManager ? _weaponManager->MasterWeapon() : nullptr;
        // The flag is tested before it is set, so a stand entered while it is false stays silent
        // and arms the sound for the next one.
        if (master && _IsPlayTake) master->_weaponEffect.PlayTakeUpSound();
        _IsPlayTake = true;
    }
    co_await engine::NextFrame();
}

engine::Routine AIPlayer::StandWeaponWait() {
    PVEWeaponManager* wm = _weaponManager.get();
    engine::Ref<HWeapon> weapon = wm ? wm->CurrentWeapon() : nullptr;
    if (!weapon) co_return;  // a missing weapon is never waited out
    while (!weapon) co_await engine::NextFrame();
    if (!weapon->IsSnipeGun()) {
        PVEUIManager* ui = PVEUIManager::Instance();
        if (CrosshairManager* crosshairs = ui ? ui->crosshairMng.get() : nullptr)
            crosshairs->SetDefaultCrossfireEnable(false);
    }
    SendPlayerEventToAI(PlayerEvent::Stand);
    _startStandTIme = engine::Time::time();
}

void AIPlayer::OnTaskQuit(AI_STATE state) { StartCoroutine(QuitWait(state)); }

engine::Routine AIPlayer::QuitWait(AI_STATE state) {
    while (!(_weaponManager && _weaponManager->CurrentWeapon())) co_await engine::NextFrame();
    // Leaving Std with an ordinary weapon clears _isStanded, so the stand has to be timed afresh.
    // With a snipe gun, or on leaving another state, the routine ends before that and _isStanded
    // keeps its value.
    if (state != AI_STATE::Std || IsSnipe(_weaponManager->CurrentWeapon())) co_return;
    if (CrosshairManager* crosshairs = CrosshairsOfScreen()) crosshairs->SetDefaultCrossfireEnable(false);
    _isStanded = false;
}

engine::Routine AIPlayer::WaitWeapon(engine::Ref<HWeapon> weapon, std::function<void()> callback) {
    if (!weapon) co_return;
    while (!weapon) co_await engine::NextFrame();
    if (callback) callback();
}

// --- movement ---

void AIPlayer::GoLeftBunker() { AIPlayerBase::GoLeftBunker(); }
void AIPlayer::GoRightBunker() { AIPlayerBase::GoRightBunker(); }

void AIPlayer::GotoBunker0(Bunker* bunker) {
    if (!bunker) return;
    // The bunker is stored first because both the Hiding entry and OnMoveEnd look it up through
    // CurrentBunker.
    _moveInfo.curBunker = bunker;
    if (engine::Transform* t = cachedTr()) {
        t->setPosition(bunker->GetCoverPosition());
        if (engine::Transform* forward = TargetForward()) t->setRotation(forward->rotation());
    }
    engine::Trace::Line("battle", "player takes " + bunker->gameObject()->name() + ": Hiding");
    // Hiding is requested here and OnMoveEnd requests Std in the same call, so Std is the last
    // state asked for after a placement.
    StateMech().SetNextState(AI_STATE::Hiding, false);
    OnMoveEnd();
}

void AIPlayer::FindPathToPos(const engine::Vector3& dest, Bunker* appliedBunker) {
    // Destination and type go in before Move is requested, since entering that state hands
    // _moveInfo to the move agent.
    _moveInfo.destPos = dest;
    _moveInfo.type = PVEMoveAgent::MoveType::NAVMESH;
    StateMech().SetNextState(AI_STATE::Move, true);
    ApplyBunker(appliedBunker);
    if (Bunker* cur = CurrentBunker(); cur && cur->sideType == 0) Flip(true);
}

void AIPlayer::OnNotifyMove() {
    PVEWeaponManager* wm = _weaponManager.get();
    if (HWeapon* master = wm ? wm->MasterWeapon() : nullptr) master->StopFire(false);
    if (PVEUIManager* ui = PVEUIManager::Instance()) ui->ReleaseFireButton();
    Bunker* cur = CurrentBunker();
    // Without a current bunker both arguments are null: the route is then empty and the stored
    // bunker stays as it is.
    MoveAlongRoute(cur, cur ? cur->NextStageStart() : nullptr);
    if (GlobalMiscData::Instance().isChallengeGame())
        if (CharSndEffect* snd = _sndEffect.get()) snd->PlayWinGo();
}

void AIPlayer::MoveAlongRoute(Bunker* from, Bunker* next) {
    auto list = std::make_shared<PVEMoveAgent::WayPointList>();
    if (::Route* route = from ? from->RouteOf() : nullptr)
        for (const auto& wp : route->PathWayPoints()) list->push_back(wp);
    _moveInfo.type = PVEMoveAgent::MoveType::BUNKER_PATH;
    _moveInfo.wayPoints = list;
    // The destination replaces the current bunker at the start of the move, not on arrival, so
    // OnMoveEnd finds the new one. The route has already been taken from the old one above.
    if (next) _moveInfo.curBunker = next;
    if (PVEMoveAgent* move = _moveAgent.get()) move->StartMove(_moveInfo);
}

// This hook and the next two follow a move through its phases: Moveing while under way, GoEnd on
// arrival, which also stops the footsteps begun on entering Move, and Std after the turn.
void AIPlayer::OnStartMoveAni() { StateMech().SetNextState(AI_STATE::Moveing, false); }

bool AIPlayer::OnGoEnd() {
    if (CharSndEffect* snd = _sndEffect.get()) snd->StopFootStep();
    StateMech().SetNextState(AI_STATE::GoEnd, false);
    return true;
}

bool AIPlayer::OnRtateEnd() {
    StateMech().SetNextState(AI_STATE::Std, false);
    return true;
}

bool AIPlayer::OnMoveEnd() {
    ActionController* local = Wexlo::ActorManager::Instance().LocalPlayer();
    // Arrival ends the protection that OnHit honours through god, except in the tutorial phase for
    // the second skill. The flag is cleared on the local player found through ActorManager, not
    // necessarily on this object.
    if (auto* me = local ? dynamic_cast<AIPlayerBase*>(local->AIAgent()) : nullptr;
        me && GlobalMiscData::TutorialPhase() != kTutorialSkillSecond)
        me->god = false;
    if (BattleControl* controls = BattleControl::Instance()) {
        if (controls->FalcrestSlider) controls->FalcrestSlider->setEnabled(true);
        if (controls->ShadeLayer) controls->ShadeLayer->SetActive(false);
        controls->ShowTouchlayer();
        if (PVEUIManager* root = PVEUIManager::Instance()) root->ShowBattleControl();
        if (engine::Button* pause = controls->Pause()) pause->gameObject()->SetActive(true);
    }
    if (PVECameraController* camera = _cameraController.get()) camera->UnLockCamera();
    StateMech().SetNextState(AI_STATE::Std, false);
    Bunker* bunker = CurrentBunker();
    if (bunker) engine::Trace::Line("battle", "player move end at " + bunker->gameObject()->name() + ": Std");
    if (bunker && bunker->IsInitPoint) ApplyBunker(bunker);
    if (PVEUIManager* ui = PVEUIManager::Instance()) ui->OnMoveToBunker(bunker);
    PVEWeaponManager* wm = local && local->AIAgent() ? local->AIAgent()->_weaponManager.get() : nullptr;
    engine::Ref<HWeapon> master = wm ? wm->MasterWeapon() : nullptr;
    StartCoroutine(WaitWeapon(master, [master] {
        if (HWeapon* w = master.get()) w->ChangeshowMoveState(false);
        if (BattleControl* controls = BattleControl::Instance()) controls->AutoSetSliderZero = false;
    }));
    return true;
}

void AIPlayer::BeginSlide() {
    Bunker* cur = CurrentBunker();
    if (!cur) return;
    if (cur->sideType == 0) Flip(true);
    using D = PVEMoveAgent::MoveDirectionType;
    const D dir = _moveInfo.MoveDirection;
    // Slide_2 is used when direction and side agree: RIGHT on sideType 1, or LEFT on a side other
    // than 1. RIGHT on sideType 0 and LEFT on sideType 1 give Slide_1, as does a direction that is
    // neither.
    if (dir == D::LEFT || dir == D::RIGHT)
        CrossFade((dir == D::RIGHT) == (cur->sideType == 1) ? "Base.Move.Slide_2" : "Base.Move.Slide_1", 0.1f);
    else
        CrossFade("Base.Move.Slide_1", 0.1f);
}

void AIPlayer::Flip(bool flip) {
    if (::AniAgent* ani = AniAgent()) ani->Flip(flip);
}

void AIPlayer::Crouch() { AIPlayerBase::Crouch(); }

void AIPlayer::SetForward() {
    engine::Transform* t = cachedTr();
    if (engine::Transform* forward = TargetForward(); t && forward) t->setEulerAngles(forward->eulerAngles());
}

bool AIPlayer::IsInSwitchBunker() const {
    // Moves of type NAVMESH or BUNKER_PATH do not count, so this stays false for those begun by
    // FindPathToPos and MoveAlongRoute.
    return StateMech().CurrentState() == AI_STATE::Move && _moveInfo.type == PVEMoveAgent::MoveType::BUNKER;
}

// --- events to the enemy AI ---

void AIPlayer::SendPlayerEventToAI(PlayerEvent event) {
    if (TaskLevel* level = PVEGameManager::Instance().gameLevel.get()) level->OnPlayerEvent(this, event);
}

// --- the turn toward an enemy ---

void AIPlayer::StartRote() {
    if (StartRotate) return;
    Pawn* first = nullptr;
    for (const auto& p : Pawn::AlivedPawns())
        if (p) {
            first = p.get();
            break;
        }
    engine::Transform* t = cachedTr();
    if (!first || !t) return;
    // The position is copied once, so the turn ends facing where the enemy stood when it began,
    // even if the enemy has moved since.
    TargetPosition = first->transform().position();
    // The value middle means that no direction has been chosen yet; UpdateRotate picks one and
    // keeps it for the whole turn. RateAngle holds the starting angles, from which the turning
    // rate is derived.
    _rotateType = _rotateTypeX = RotateType::middle;
    const engine::Vector3 e = t->eulerAngles();
    moveDesiredYaw = e.y;
    moveDesiredPitch = e.x;
    RateAngle = e;
    StartRotate = true;
}

void AIPlayer::UpdateRotate() {
    engine::Transform* t = cachedTr();
    if (!t) return;
    // PlayerMoveRotateSpeed is a divisor, so a larger value turns more slowly; it is roughly the
    // number of seconds the turn takes and has to be above zero. The step comes from the full
    // angle since the start: for 90 degrees, a value of 0.5 and a frame of 0.02 s, it is 90 / 0.5
    // * 0.02 = 3.6 degrees.
    const float speed = PlayerMoveRotateSpeed;
    const float dt = engine::Time::deltaTime();
    moveDesiredYaw = Wrap360(moveDesiredYaw);
    const engine::Vector3 look = engine::EulerAngles(engine::LookRotation(TargetPosition - t->position()));
    const float a = look.y;
    // Both differences are measured from the starting angles and wrapped, which makes c the
    // clockwise angle of the turn: from 350 to 10 it is -340, wrapped to 20.
    const float b = Wrap360(look.x - RateAngle.x);
    const float c = Wrap360(look.y - RateAngle.y);
    const float d = b > 180 ? 360 - b : b;
    const auto pitchFollows = [&] {
        // Pitch moves toward level: values up to 180 fall toward 0 and values above rise toward
        // 360. The direction taken first is kept in _rotateTypeX, so once the pitch has passed
        // level neither branch applies and it stays there while the yaw goes on turning.
        if (moveDesiredPitch > 0 && moveDesiredPitch <= 180 &&
            (_rotateTypeX == RotateType::down || _rotateTypeX == RotateType::middle)) {
            _rotateTypeX = RotateType::down;
            moveDesiredPitch -= d / speed * dt;
        } else if (moveDesiredPitch > 180 && moveDesiredPitch < 360 &&
                   (_rotateTypeX == RotateType::middle || _rotateTypeX == RotateType::up)) {
            _rotateTypeX = RotateType::up;
            moveDesiredPitch += b / speed * dt;
        }
        t->setEulerAngles({moveDesiredPitch, moveDesiredYaw, t->eulerAngles().z});
    };
    // Right is taken when the target lies within half a turn clockwise. From 350 to 20 the test
    // 350 > 200 holds; after wrapping, the yaw is below 20 and still turns right. Once it passes
    // 20 this test fails and _rotateType bars the left branch, so the final branch is reached.
    if ((moveDesiredYaw < a || moveDesiredYaw > a + 180) &&
        (_rotateType == RotateType::middle || _rotateType == RotateType::right)) {
        _rotateType = RotateType::right;
        moveDesiredYaw += c / speed * dt;
        pitchFollows();
    } else if ((moveDesiredYaw > a || a >= moveDesiredYaw + 180) &&
               (_rotateType == RotateType::middle || _rotateType == RotateType::left)) {
        // Since c is the clockwise angle, a left turn takes the rest of the circle: from 100 to
        // 40, c is 300 and the step is based on 60.
        _rotateType = RotateType::left;
        moveDesiredYaw -= (c > 180 ? 360 - c : c) / speed * dt;
        pitchFollows();
    } else {
        // The turn ends by snapping the yaw to the exact target angle, which removes the overshoot
        // of the last step; the pitch remains where it got to. Directions and starting angles are
        // reset for the next turn.
        _rotateType = _rotateTypeX = RotateType::middle;
        const engine::Vector3 e = t->eulerAngles();
        t->setEulerAngles({e.x, a, e.z});
        moveDesiredYaw = a;
        moveDesiredPitch = t->eulerAngles().x;
        RateAngle = t->eulerAngles();
        if (PVECameraController* camera = _cameraController.get()) {
            camera->SetBaseCameraRotation(playercamera::Signed(a), 0);
            camera->PreUpdateStandedPlayer(playercamera::Signed(a), -playercamera::Signed(moveDesiredPitch));
            camera->SetBaseCameraRotation(playercamera::Signed(t->eulerAngles().y), 0);
        }
        StartRotate = false;
    }
}

// --- firing ---

void AIPlayer::StartFire() {
    PVEWeaponManager* wm = _weaponManager.get();
    if (!wm) return;
    HWeapon* master = wm->MasterWeapon();
    if ((master && master->IsReloading()) || wm->Phase() != PVEWeaponManager::SwitchPhase::None) return;
    if (!_isStanded) {
        if (StateMech().CurrentState() != AI_STATE::Std) StateMech().SetNextState(AI_STATE::Std, false);
        // The scoped rifle's shot waits for the stand.
        if (IsSnipe(master)) return;
    }
    // The events below go out once per burst: a call repeated while the weapon is firing ends
    // here.
    if (master && master->IsFiring()) return;
    TaskEventData fire;
    fire.victim = this;
    TaskManager::Instance().OnFire(&fire);
    // Every living pawn with an agent hears the shot, whereas StartShootting below goes just to
    // the one being aimed at, after the weapon in hand has been told to fire.
    for (const auto& p : Pawn::AlivedPawns())
        if (Wexlo::AIAgent* agent = p ? p->AIAgent() : nullptr) agent->OnPlayerEvent(this, PlayerEvent::ShootingSound);
    if (HWeapon* w = WeaponInHand()) w->StartFire();
    if (auto* target = dynamic_cast<ActionController*>(Target()))
        if (Wexlo::AIAgent* agent = target->AIAgent()) agent->OnPlayerEvent(this, PlayerEvent::StartShootting);
}

// Unlike the base, in any state.
void AIPlayer::StartFireGrab() { FireGrabWeapon(); }

void AIPlayer::ReloadAmmo() {
    if (HWeapon* w = WeaponInHand()) w->Reload();
}

void AIPlayer::OnFireAmmo(int cur, int total) {
    // The ammunition display is updated in every state. The firing pose is for Std alone, so that
    // it does not replace the pose of a move, a hit or a finisher.
    if (PVEUIManager* ui = PVEUIManager::Instance()) ui->OnFireAmmo(cur, total);
    if (StateMech().CurrentState() != AI_STATE::Std) return;
    PVEWeaponManager* wm = _weaponManager.get();
    const HWeapon* master = wm ? wm->MasterWeapon() : nullptr;
    const bool shotgun = master && master->WeaponInfo() && master->WeaponInfo()->type == kShotgunType;
    CrossFade(shotgun ? "Shoot.ShortGun" : "Base.Shoot.Rifle.weapon", 0.1f);
}

// --- aim tracking ---

Pawn* AIPlayer::GetCurrentAimed() {
    PVEWeaponManager* wm = _weaponManager.get();
    HWeapon* master = wm ? wm->MasterWeapon() : nullptr;
    if (!master) return nullptr;
    // The weapon's present aim is compared with the stored target and events are sent on changes
    // only, so calling this each frame with the same target sends nothing.
    Pawn* cur = master->GetCurAimed();
    Pawn* previous = Target();
    auto endAiming = [this](Pawn* p) {
        if (auto* ac = dynamic_cast<ActionController*>(p))
            if (Wexlo::AIAgent* agent = ac->AIAgent()) agent->OnPlayerEvent(this, PlayerEvent::AimingEnd);
    };
    if (!cur) {
        // When the aim is lost, an ActionController is told AimingEnd, while other pawns, which
        // get no events, have their bar hidden.
        if (previous) {
            if (dynamic_cast<ActionController*>(previous)) endAiming(previous);
            else previous->HideHPBar();
        }
        Target(nullptr);
        return nullptr;
    }
    if (cur != previous) {
        if (previous) {
            endAiming(previous);
            previous->HideHPBar();
        }
        Target(cur);
        master->SetTarget(cur->gameObject());
        if (auto* ac = dynamic_cast<ActionController*>(cur)) {
            if (Wexlo::AIAgent* agent = ac->AIAgent()) agent->OnPlayerEvent(this, PlayerEvent::AimingStart);
        } else if (dynamic_cast<VehicleController*>(cur) && cur->IsAlived()) {
            cur->ShowHPBar();
        }
    }
    return cur;
}

// --- reload, bolt and weapon switch ---

namespace {

void SetShown_AIPlayer(engine::SceneObject* obj, bool on) {
    if (obj) obj->SetActive(on);
}

engine::SceneObject* SliderObject_AIPlayer(BattleControl& c) {
    return c.FalcrestSlider ? c.FalcrestSlider->gameObject() : nullptr;
}

engine::SceneObject* ButtonObject(engine::Behaviour* b) { return b ? b->gameObject() : nullptr; }

// The controls while a reload or a bolt cycle runs: no zoom, no fire, no reload button, the scope
// closed, the reload indicator up; a bolt cycle leaves the skills in place.
void ControlsForCycle(HWeapon* weapon, bool isReload) {
    if (HeartChanged* gauge = HeartChanged::Instance()) SetShown_AIPlayer(gauge->Heart.get(), false);
    BattleControl* c = BattleControl::Instance();
    if (!c) return;
    if (HeartCD* heart = HeartCD::instance(); heart && heart->isbx) c->EndBreathIcon();
    if (!isReload) SetShown_AIPlayer(SliderObject_AIPlayer(*c), false);
    c->OnCloseScopr();
    SetShown_AIPlayer(SliderObject_AIPlayer(*c), false);
    SetShown_AIPlayer(ButtonObject(c->Fire()), false);
    SetShown_AIPlayer(ButtonObject(c->Reload()), false);
    if (isReload && c->bottom.node_Skill) SetShown_AIPlayer(c->bottom.node_Skill->gameObject(), false);
    if (PVEUIManager* ui = PVEUIManager::Instance())
        if (CrosshairManager* crosshairs = ui->crosshairMng.get()) crosshairs->ShowReloadIndicator(weapon);
}

void HideAdrenalineButton(bool onPlayWin) {
    BattleControl* c = BattleControl::Instance();
    // OnReloadOver undoes this with PlayerReloadHideBtn(true) under the same IsShowbtbtn test. The
    // button is left alone here during the victory pose.
    if (c && !onPlayWin && BtManager::IsShowbtbtn()) c->PlayerReloadHideBtn(false);
}

}  // namespace

void AIPlayer::OnReloadStart(HWeapon* weapon) {
    if (!weapon) return;
    // The controls are adjusted even in the victory pose, but the animation, its speed and the
    // sound are left out then.
    ControlsForCycle(weapon, true);
    HideAdrenalineButton(_onPlayWin);
    if (_onPlayWin) return;
    const float time = weapon->CurrReloadTime();
    // Animation and sound share one speed, so both follow the weapon's reload time: 2.2 s gives
    // 3.3 / 2.2 = 1.5. A time of zero gives 1 and leaves the animator's speed as it is.
    const float speed = time > 0 ? 3.3f / time : 1;
    if (::AniAgent* ani = AniAgent(); ani && time > 0) ani->SetSpeed(speed);
    CrossFade("Layer1.reload_" + TemplateName(weapon), 0.2f);
    weapon->_weaponEffect.PlayReloadSound(speed);
}

void AIPlayer::OnBoltStart(HWeapon* weapon) {
    if (!weapon) return;
    ControlsForCycle(weapon, false);
    HideAdrenalineButton(_onPlayWin);
    if (_onPlayWin) return;
    const float rate = weapon->FireDelay();
    // A fire delay of 1.5 s gives 3 / 1.5 = 2. The arms, the gun's own animator and the sound all
    // use this value, which keeps them in step.
    const float speed = rate > 0 ? 3 / rate : 1;
    if (::AniAgent* ani = AniAgent(); ani && rate > 0) ani->SetSpeed(speed);
    CrossFade("Layer1.Plug_" + TemplateName(weapon), 0.2f);
    // The rifle's own bolt moves with the arms that work it.
    if (auto* gun = dynamic_cast<HWeaponBase*>(weapon))
        if (engine::Animator* animator = gun->_WeaponAniator.get()) {
            animator->setSpeed(speed);
            animator->CrossFadeInFixedTime("Base.Plug", 0.2f);
        }
    weapon->_weaponEffect.PlayerBoltSound(speed);
}

void AIPlayer::OnReloadOver(HWeapon* weapon) {
    if (HeartChanged* gauge = HeartChanged::Instance(); gauge && gauge->Heart && gauge->ProcessImage) {
        // A full gauge hides the heart. One that is not full brings it back after ControlsForCycle
        // hid it, unless IsInBt holds.
        const bool full = gauge->ProcessImage->fillAmount() == 1;
        if (full) gauge->Heart->SetActive(false);
        else if (!BtManager::IsInBt()) gauge->Heart->SetActive(true);
    }
    BattleControl* c = BattleControl::Instance();
    if (!c) return;
    if (BtManager::IsShowbtbtn()) c->PlayerReloadHideBtn(true);
    SetShown_AIPlayer(SliderObject_AIPlayer(*c), true);
    // In the victory pose the skills stay hidden and the scope is not reopened; the slider and the
    // button above have already been restored.
    if (_onPlayWin) return;
    if (c->bottom.node_Skill) SetShown_AIPlayer(c->bottom.node_Skill->gameObject(), true);
    ActionController* local = Wexlo::ActorManager::Instance().LocalPlayer();
    PVEWeaponManager* wm = local && local->AIAgent() ? local->AIAgent()->_weaponManager.get() : nullptr;
    HWeapon* master = wm ? wm->MasterWeapon() : nullptr;
    PVEUIManager* root = PVEUIManager::Instance();
    if (!master || !root) return;
    root->OnCurrentWeaponReloadOver(weapon, StateMech().CurrentState() != AI_STATE::Std);
    if (master->CanShowMove()) c->MoveCloseScopr();
    else c->OtherStaOpenScope();
}

void AIPlayer::OnSwitchWeaponStart() {
    ActionController* pawn = AcOwner();
    if (!pawn || !pawn->IsAlived()) return;
    CrossFade("Layer1.ChangeWeapon", 0.3f);
    CrossFade("Base.Shoot.Rifle.weapon", 0.1f);
    if (HWeapon* master = _weaponManager ? _weaponManager->MasterWeapon() : nullptr)
        master->_weaponEffect.PlayTakeUpSound();
}

void AIPlayer::OnWeaponEnabled() {
    BattleControl* c = BattleControl::Instance();
    HWeapon* weapon = WeaponInHand();
    if (!c || !weapon || !PVEUIManager::Instance()) return;
    c->OnEquipWeapon(weapon->WeaponInfo() ? weapon->WeaponInfo()->id : 0, weapon->CurrAmmo(), weapon->CurrAmmoTotal());
}
void AIPlayer::OnSwitchWeaponEnd(bool /*hasAmmo*/) {
    ActionController* pawn = AcOwner();
    HWeapon* master = _weaponManager ? _weaponManager->MasterWeapon() : nullptr;
    // Just a snipe gun gets its crosshair here, at the end of the switch; other weapons get theirs
    // in OnSwitchWeapon.
    if (!pawn || !pawn->IsAlived() || !IsSnipe(master)) return;
    if (CrosshairManager* crosshairs = CrosshairsOfScreen()) crosshairs->ChangeWeaponCrosshair(master, !_isStanded);
}

void AIPlayer::OnSwitchWeapon() {
    if (_isStanded)
        if (PVECameraController* camera = _cameraController.get()) camera->ChangeFOV(camera->StandFOV, false, 1);
    CrosshairManager* crosshairs = CrosshairsOfScreen();
    if (!crosshairs) return;
    HWeapon* master = _weaponManager ? _weaponManager->MasterWeapon() : nullptr;
    if (master && !IsSnipe(master)) {
        crosshairs->ChangeWeaponCrosshair(master, !_isStanded);
        return;
    }
    // What follows covers a snipe gun or a missing master weapon. While standing, all crosshairs
    // go; otherwise the default crosshair is switched off unless the current weapon is a snipe
    // gun.
    crosshairs->HideReloadIndicator();
    if (_isStanded) crosshairs->HideAllCrosshairs();
    else if (!IsSnipe(_weaponManager ? _weaponManager->CurrentWeapon() : nullptr))
        crosshairs->SetDefaultCrossfireEnable(false);
}

// --- skills and close combat ---

void AIPlayer::OnPrepareSkill(int type) {
    switch (static_cast<SkillType>(type)) {
        case SkillType::Grenade: SendPlayerEventToAI(PlayerEvent::ThrowGrenade); break;
        case SkillType::RPG: SendPlayerEventToAI(PlayerEvent::LaunchRocket); break;
        case SkillType::Lightning: SendPlayerEventToAI(PlayerEvent::LaunchLightning); break;
        default: break;
    }
}

engine::Routine AIPlayer::TimedCall(float seconds, Callback callback) {
    co_await engine::WaitSeconds(seconds);
    if (callback) callback();
}

void AIPlayer::Finisher(AI_STATE state, const std::string& clip, float attackAfter, float succAfter, Callback attack,
                        Callback succ) {
    StateMech().SetNextState(state, true);
    // Both waits count from the clip's length, and an offset below zero brings the call forward.
    // For StartGrab and a clip of 2 s, attack comes after 1.4 s and succ after 2 s. Without an
    // animation agent the length is 0.
    const float length = AniAgent() ? AniAgent()->GetPlayTimeLength(clip) : 0;
    if (attack) StartCoroutine(TimedCall(length + attackAfter, std::move(attack)));
    if (succ) StartCoroutine(TimedCall(length + succAfter, std::move(succ)));
}

// The base writers overwrite the current state first, so the quit hook sees the new state.
void AIPlayer::RiotAttck(Callback attack, Callback succ) {
    // The base gets null callbacks because Finisher schedules the real ones; passing them to both
    // could run them twice.
    AIPlayerBase::RiotAttck(nullptr, nullptr);
    Finisher(AI_STATE::RiotAttck, "skill_02_02", -RiotAttckoffTime, 0, std::move(attack), std::move(succ));
}

void AIPlayer::RiotAttckHead(Callback attack, Callback succ, float time) {
    AIPlayerBase::RiotAttckHead(nullptr, nullptr, time);
    // The time argument delays attack and not succ: with a 2 s clip, a RiotAttckHeadoffTime of 0.5
    // and a time of 0.3, attack comes after 1.8 s and succ after 2.2 s.
    Finisher(AI_STATE::RiotAttckHead, "skill_02_01", -RiotAttckHeadoffTime + time, 0.2f, std::move(attack),
             std::move(succ));
}

void AIPlayer::StartGrab(Callback attack, Callback succ) {
    AIPlayerBase::StartGrab(nullptr, nullptr);
    Finisher(AI_STATE::StartGrab, "skill_02", -0.6f, 0, std::move(attack), std::move(succ));
}

void AIPlayer::StartFloat(Callback attack, Callback succ) {
    Finisher(AI_STATE::StartFloat, "skill_01", -2, 0, std::move(attack), std::move(succ));
}

// --- hits and death ---

bool AIPlayer::InGuardTime() const {
    const TaskLevel* level = TaskLevel::Instance();
    const PVELevelManager* lm = PVELevelManager::Instance();
    if (!level || !lm) return false;
    // CurEventID serves as an index into waves, so it is checked against both ends first. The
    // guard then holds for waves with UseGlobalHitRate up to and including Guardtime: a start at
    // 100 and a guard of 5 cover times through 105.
    const int wave = level->CurEventID;
    return wave >= 0 && wave < static_cast<int>(level->waves.size()) && level->waves[wave].UseGlobalHitRate &&
           engine::Time::time() - lm->GameStartTime() <= lm->Guardtime();
}

void AIPlayer::OnHit(Pawn* attacker, float damage, const engine::Vector3& /*point*/,
                     const engine::Vector3& /*direction*/, Wexlo::BodyType /*zone*/, engine::SceneObject* /*part*/,
                     bool /*critical*/, StrikeType /*strike*/, float /*addStrike*/, bool /*lockBlood*/) {
    if (InGuardTime()) return;
    ActionController* pawn = AcOwner();
    if (!pawn || !pawn->IsAlived() || god || BtManager::IsInBt()) return;
    PVEWeaponManager* wm = _weaponManager.get();
    const HWeapon* master = wm ? wm->MasterWeapon() : nullptr;
    // A hit interrupts the player with the Hit state unless the master weapon is aiming; an aiming
    // player still takes the damage below but is not moved out of the current state here.
    if (!master || !master->IsAiming()) StateMech().SetNextState(AI_STATE::Hit, true);
    PVEUIManager* ui = PVEUIManager::Instance();
    if (ui) ui->ShowAIState(kAlertAttack);
    // The fraction is dropped, so 12.7 costs 12 and 0.8 costs nothing. The amount is passed on as
    // a negative change.
    const float d = std::trunc(damage);
    pawn->TakeDamage(attacker, -d);
    for (const auto& p : Pawn::AlivedPawns())
        if (auto* bot = p ? dynamic_cast<BotAgent*>(p->AIAgent()) : nullptr) bot->ResetTime();
    if (ui) ui->OnPlayerBeHit(attacker, pawn);
    const float recordHp = pawn->ConfigData() ? static_cast<float>(pawn->ConfigData()->hp()) : 0;
    if (ui) ui->OnPlayerHpChange(pawn->_hitPoint.Value(), recordHp, -d);
    engine::Trace::Line("battle",
                        "player hit " + Num_AIPlayer(-d) + " hp " + Num_AIPlayer(pawn->_hitPoint.Value()));
    if (!pawn->IsAlived()) OnDie(false);
}

void AIPlayer::OnDie(bool /*isSuicide*/) {
    // One death per life: a second report (a scripted kill after a lethal hit) must not end the
    // stage twice.
    if (StateMech().LockState) return;
    if (PVEMoveAgent* move = _moveAgent.get()) move->StopMove(true);
    StateMech().SetNextState(AI_STATE::Dead, false);
    if (CrosshairManager* crosshairs = CrosshairsOfScreen()) crosshairs->HideAllCrosshairs();
    if (PVECameraController* camera = _cameraController.get()) camera->ChangeFOV(camera->StandFOV, false, 1);
    // The lock doubles as the mark of death tested at the top, and Reborn clears it, which is what
    // lets a later death be handled again.
    StateMech().LockState = true;
    engine::Trace::Line("battle", "player dead");
    TaskEventData kill;
    kill.victim = AcOwner();
    TaskManager::Instance().OnKill(&kill);
}

void AIPlayer::Reborn() {
    if (PVECameraController* camera = _cameraController.get()) camera->Init(0);
    GotoBunker0(CurrentBunker());
    _playerEffect.PlayReborn();
    _playerEffect.PlayInvisible();
    if (PVEWeaponManager* wm = _weaponManager.get()) {
        if (HWeapon* w = wm->MasterWeapon()) w->FastReload();
        if (HWeapon* w = wm->SecondWeapon()) w->FastReload();
    }
    ActionController* pawn = AcOwner();
    if (RagdollAgent* ragdoll = pawn ? pawn->_ragdollAgent.get() : nullptr) ragdoll->ResetRagdoll();
    if (::AniAgent* ani = AniAgent()) ani->Reable();
    StateMech().LockState = false;
    if (!pawn) return;
    const float hp = pawn->ConfigData() ? std::max(0.0f, static_cast<float>(pawn->ConfigData()->hp())) : 0;
    pawn->_hitPoint.Value(hp);
    if (PVEUIManager* ui = PVEUIManager::Instance()) ui->OnPlayerHpChange(hp, hp, 0);
    pawn->SetInvincible(true, 3);
}

// --- the victory pose and visibility ---

void AIPlayer::PlayWin() {
    // Set before the pose, so a reload or bolt that starts during it still changes the controls
    // but does not replace the animation.
    _onPlayWin = true;
    if (engine::Transform* t = cachedTr()) {
        // The yaw is the camera's Rotation().x less 35 degrees, so 90 gives 55; without a camera
        // controller the body's own yaw is used. Pitch and roll go to zero, which keeps the figure
        // upright.
        const float yaw = _cameraController ? _cameraController->Rotation().x : t->eulerAngles().y;
        t->setEulerAngles({0, yaw - 35, 0});
    }
    CrossFade("Layer1.None", 0.1f);
    CrossFade("Base.Win", 0.1f);
    Invoke("PlayWinYes", 1);
}

void AIPlayer::SetVisible(bool visible) {
    // The weapons are separate objects, so they are switched below along with body, hat and mask;
    // parts that are not set are skipped.
    for (auto* model : {playerModel.get(), hatmodel.get(), maskmodel.get()})
        if (model) model->SetActive(visible);
    if (PVEWeaponManager* wm = _weaponManager.get()) {
        if (HWeapon* w = wm->MasterWeapon()) w->gameObject()->SetActive(visible);
        if (HWeapon* w = wm->SecondWeapon()) w->gameObject()->SetActive(visible);
    }
}
