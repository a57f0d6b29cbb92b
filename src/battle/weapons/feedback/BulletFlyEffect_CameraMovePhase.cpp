/*
 * Flies the final-kill camera from muzzle to victim, timing its steps with the real-time clock
 * because the game clock may stand still. OnEnable clears the last flight and freezes the world,
 * SetFlyTrace works out speeds from the distance and sets isMove, and Update then moves the rig
 * until Impact takes over. Impact clears isMove and sets IsMoveCamera, so from then on Update
 * turns the camera instead of flying. OnEnable has to come before SetFlyTrace, since it resets the
 * flags and the launch distance that SetFlyTrace builds on.
 */
#include "battle/weapons/feedback/BulletFlyEffect_CameraMovePhase.h"

#include <cmath>

#include "armory/WeaponData.h"
#include "battle/actors/bases/AIBehaviorAgent.h"
#include "battle/actors/bases/Pawn.h"
#include "battle/actors/companions/ClipFields.h"
#include "battle/actors/units/BotAgent.h"
#include "battle/actors/units/MeleeAgent.h"
#include "battle/interface/PVEUIManager.h"
#include "battle/interface/UIAgent.h"
#include "battle/scripting/objects/BombPawnCtrl.h"
#include "battle/stage/PVELevelManager.h"
#include "battle/stage/SectionManager.h"
#include "data/records/StageRecords.h"
#include "data/records/WeaponRecords.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/media/AudioSource.h"
#include "engine/media/Renderer.h"
#include "progression/UserRoleManager.h"

namespace {
const bool registered_BulletFlyEffect_CameraMovePhase =
    engine::ComponentRegistry::Register<BulletFlyEffect_CameraMovePhase>("BulletFlyEffect_CameraMovePhase");

constexpr int kFirstTutorialStage_BulletFlyEffect_CameraMovePhase = 100001;  // the world keeps running there
// The impact trace line spells this value out as text, so change both together.
constexpr float kImpactTimeScale = 0.3f;
constexpr float kReTimeDelay = 0.5f;  // seconds of game time after the impact
constexpr float kCameraTurn = 3;      // slerp factor per real second
constexpr int kShotgun = 5;

std::string Text_BulletFlyEffect_CameraMovePhase(const engine::Vector3& v) {
    using engine::Format;
    return "(" + Format::General(v.x) + ", " + Format::General(v.y) + ", " + Format::General(v.z) + ")";
}

// Keeps the state and its log name together, so the trace names the state that was really set.
struct Pose {
    AI_STATE state;
    const char* name;
};

// The state a victim with death animations dies in, by the zone of the killing hit.
Pose DeathPose(const Wexlo::AIBehaviorAgent& agent) {
    // The first match wins, so a hit flagged as both head and chest gives HeadDead. All limb hits
    // share LLegDead, and a hit with no zone gets the plain Dead state.
    if (agent.IsHeadshot()) return {AI_STATE::HeadDead, "HeadDead"};
    if (agent.IsLimbashot()) return {AI_STATE::LLegDead, "LLegDead"};
    if (agent.IsChestshot()) return {AI_STATE::ChestDead, "ChestDead"};
    return {AI_STATE::Dead, "Dead"};
}

// The victim must not be null: when the cast fails, Type() is called on it. Impact checks this
// first.
bool Explodes(Pawn* victim) {
    return dynamic_cast<BombPawnCtrl*>(victim) || victim->Type() == SPawnType::UAV;
}

// A reference that is unset or whose object is gone is skipped, so callers need no check of their
// own.
void Show_BulletFlyEffect_CameraMovePhase(const engine::Ref<engine::SceneObject>& obj, bool on) {
    if (engine::SceneObject* o = obj.get()) o->SetActive(on);
}
}  // namespace

BulletFlyEffect_CameraMovePhase::BulletFlyEffect_CameraMovePhase() {
    // Makes the method callable by its name, which is how the rig's animation reaches it.
    RegisterMethod("PlayAudioAddSpeed", [this] { PlayAudioAddSpeed(); });
}

// Keeps what later flights overwrite: SetFlyTrace rescales FirstChangeSpeedDistance in place and
// KillVictim moves the effect under the victim. OnEnable restores both from the copies taken here.
void BulletFlyEffect_CameraMovePhase::Awake() {
    _cacheTransform = &transform();
    for (auto& source : _audioSource) {
        auto* s = gameObject()->AddComponent<engine::AudioSource>();
        s->playOnAwake = false;
        source = s;
    }
    _launchDistance = FirstChangeSpeedDistance;
    if (engine::SceneObject* effect = Effect.get()) _effectHome = effect->transform().parent();
}

// The effect pool hands the same rig to the next battle's final kill without waking it again, so
// every spawn sets it up as new.
void BulletFlyEffect_CameraMovePhase::OnEnable() {
    speed = 0;
    // Without this the scaling would add up over reuses: two flights of 150 m would turn a 10 m
    // stretch into 5 m and then 2.5 m.
    FirstChangeSpeedDistance = _launchDistance;
    isMove = IsMoveCamera = Out = false;
    IsCSpeed = true;
    _TargetyPawn = nullptr;
    // Impact switched the animator off at the end of the last flight.
    if (engine::Animator* animator = _Animator.get()) animator->setEnabled(true);
    // After a kill the effect may still hang on the last victim, so it is brought back under the
    // rig.
    engine::SceneObject* effect = Effect.get();
    if (effect && _effectHome && effect->transform().parent() != _effectHome)
        effect->transform().SetParent(_effectHome, false);

    for (auto& ref : Pawn::AlivedPawns())
        if (Pawn* pawn = ref.get(); pawn && pawn->IsAlived())
            if (UIAgent* panel = pawn->SelfUIAgent()) panel->dieHidePanel(false);
    Show_BulletFlyEffect_CameraMovePhase(Effect, false);
    Show_BulletFlyEffect_CameraMovePhase(ExplodeEffect, false);
    // The flight goes on at time scale 0 because its steps come from the real clock. Impact sets
    // the scale to 0.3 in every stage, this tutorial stage included.
    if (SectionManager::Instance().subLevelId != kFirstTutorialStage_BulletFlyEffect_CameraMovePhase)
        engine::Time::setTimeScale(0);
    Play(1, Closeup_01);
    if (PVELevelManager* level = PVELevelManager::Instance()) level->StopBgMusic();
    // Has to come before ApplyHolidaySkin, which reads this weapon, as do FlyingModel and
    // SpinsModel during the flight.
    if (auto& role = UserRoleManager::Instance().userRoleInfo) PlayerMaterWeaponData = role->GetPrimaryWeapon();
    // All models stay hidden until SetFlyTrace shows the one that fits the weapon.
    ShowBulletModels(false);
    ApplyHolidaySkin();
}

void BulletFlyEffect_CameraMovePhase::SetFlyTrace(const engine::Vector3& start, const engine::Vector3& end,
                                                  std::function<void()> endFuction, Pawn* _pawn) {
    // The base gets its own copy of endFuction here. The move into ExcuteFunction has to stay
    // below this call, or the base would receive an emptied function.
    BulletFlyEffect::SetFlyTrace(start, end, endFuction, _pawn);
    // Impact sets this back to false when the flight ends.
    if (PVELevelManager* level = PVELevelManager::Instance()) level->IsBulletFlyTime(true);
    EffectPostion = end;
    IsPlay = true;
    const float d = engine::Distance(start, end);
    // The launch stretch keeps its share of the flight. With the defaults, a 150 m shot gives 10 *
    // 150 / 300 = 5 m of launch and a top speed of 150 / 1 = 150 m/s.
    FirstChangeSpeedDistance = d * FirstChangeSpeedDistance / StandardDistance;
    MostSpeed = d / _BeMiTime;
    // Takes the roll out of the rig and keeps its heading and pitch.
    const engine::Vector3 angles = _cacheTransform->eulerAngles();
    _cacheTransform->setEulerAngles(engine::Vector3(angles.x, angles.y, 0));
    ShowAimDisplays(false);
    if (PVEUIManager* ui = PVEUIManager::Instance()) {
        ui->HideAttackControl(true);
        Show_BulletFlyEffect_CameraMovePhase(ui->ShootEffectImage, true);
    }
    ExcuteFunction = std::move(endFuction);
    isMove = true;
    // With no pawn the reference stays null from OnEnable, and Impact then shows the effect at the
    // end point.
    if (_pawn) _TargetyPawn = _pawn;
    Play(0, Closeup_02);
    // Starts the clock for Update, so the first step covers only the time since launch.
    curtime = engine::Time::realtimeSinceStartup();
    if (engine::SceneObject* model = FlyingModel()) model->SetActive(true);
    engine::Trace::Line("battle", "final kill: bullet camera from " +
                                      Text_BulletFlyEffect_CameraMovePhase(start) + " to " +
                                      Text_BulletFlyEffect_CameraMovePhase(end) + ", victim " +
                                      (_pawn ? _pawn->gameObject()->name() : std::string("none")));
}

void BulletFlyEffect_CameraMovePhase::Update() {
    if (Out) return;
    const float now = engine::Time::realtimeSinceStartup();
    const float dt = now - curtime;
    // curtime is left as it was, so a very short step is not lost but counted in the next one.
    if (dt <= 0.0001f) return;
    curtime = now;
    if (isMove) {
        const engine::Vector3 position = _cacheTransform->position();
        const engine::Vector3 toEnd = _end - position;
        const float flown = engine::Distance(position, _start);
        // The launch stretch is flown at constant speed, 5 m in 1 s for a 150 m shot. After it
        // each step adds a tenth of MostSpeed: 5, 20, 35 and so on up to 155, then held at 150.
        if (flown < FirstChangeSpeedDistance) speed = FirstChangeSpeedDistance / _BeTime;
        else if (IsCSpeed) speed = speed < MostSpeed ? speed + MostSpeed / 10 : MostSpeed;
        // The rig follows its own forward axis and does not steer towards _end, so it must already
        // face the end point when the flight starts.
        _cacheTransform->setPosition(position + _cacheTransform->forward() * (speed * dt));
        // The roll uses unscaled time, since scaled time gives no rotation while the world is
        // frozen.
        if (engine::SceneObject* model = FlyingModel(); model && SpinsModel())
            model->transform().Rotate(engine::Vector3(0, 0, 1), AdddRotationFactor * engine::Time::unscaledDeltaTime());
        // Ends the flight within one and a half top-speed steps of the end, so that the rig does
        // not jump past it between frames. At 150 m/s and 60 frames a second that is 150 / 60 *
        // 1.5 = 3.75 m. toEnd was measured before this step's move.
        if (std::sqrt(engine::SqrMagnitude(toEnd)) < dt * MostSpeed * 1.5f) Impact(toEnd);
    }
    // Also runs in the frame of the impact, because Impact has just set IsMoveCamera. The check
    // matters: TurnCameraToVictim uses the victim without testing it.
    if (IsMoveCamera && _TargetyPawn) TurnCameraToVictim(engine::Time::unscaledDeltaTime());
}

// Runs once per flight, as it clears the isMove that leads to it. The end action comes before the
// victim is looked up, so a victim removed by that action is treated as gone.
void BulletFlyEffect_CameraMovePhase::Impact(const engine::Vector3& toEnd) {
    IsCSpeed = false;
    IsMoveCamera = true;
    // The animator's object is the camera, so a running animation would compete with the turn
    // towards the victim.
    if (engine::Animator* animator = _Animator.get()) animator->setEnabled(false);
    // The delay counts game time, so at scale 0.3 the half second lasts about 1.7 real seconds.
    Invoke("ReTime", kReTimeDelay);
    isMove = false;
    engine::Time::setTimeScale(kImpactTimeScale);
    engine::Trace::Line(
        "battle", "final kill: impact at " + Text_BulletFlyEffect_CameraMovePhase(_end) + ", time scale 0.3");

    if (ExcuteFunction) ExcuteFunction();
    PVELevelManager* level = PVELevelManager::Instance();
    // Brings back the stage music that OnEnable stopped.
    if (level && SectionManager::Instance().stageLevel) level->PlayBackGround(SectionManager::Instance().stageLevel->music);
    if (PVEUIManager* ui = PVEUIManager::Instance()) {
        ui->Show();
        ui->HideAttackControl(true);
        Show_BulletFlyEffect_CameraMovePhase(ui->ShootEffectImage, false);
    }

    Pawn* victim = _TargetyPawn.get();
    // Exploding victims get the explosion in place of the hit effect, and neither a death pose nor
    // a ragdoll.
    if (victim && Explodes(victim)) {
        PlayImpactClip(Closeup_05);
        Show_BulletFlyEffect_CameraMovePhase(ExplodeEffect, true);
        Show_BulletFlyEffect_CameraMovePhase(Effect, false);
        engine::Trace::Line("battle", "final kill: " + victim->gameObject()->name() + " explodes");
    } else if (victim) {
        KillVictim(victim, toEnd);
    } else if (engine::SceneObject* effect = Effect.get()) {
        // The victim is gone (or the weapon had hit nobody): the hit shows where the flight ended.
        effect->transform().setPosition(EffectPostion);
        effect->SetActive(true);
        PlayImpactClip(Closeup_04);
        engine::Trace::Line("battle", "final kill: the victim is gone");
    } else {
        PlayImpactClip(Closeup_04);
        engine::Trace::Line("battle", "final kill: the victim is gone");
    }
    // Every impact ends the flight for the pause and hold-breath checks, however the victim ended.
    if (level) level->IsBulletFlyTime(false);
    ShowBulletModels(false);
}

// Death states are used only for a BotAgent or MeleeAgent with _hasDeadAni set. Everyone else
// falls as a ragdoll, including a victim with no agent, because the cast of null stays null.
void BulletFlyEffect_CameraMovePhase::KillVictim(Pawn* victim, const engine::Vector3& toEnd) {
    auto* agent = dynamic_cast<Wexlo::AIBehaviorAgent*>(victim->AIAgent());
    const bool poses = agent && agent->_hasDeadAni && (dynamic_cast<BotAgent*>(agent) || dynamic_cast<MeleeAgent*>(agent));
    if (poses) {
        const Pose pose = DeathPose(*agent);
        agent->StateMech().SetNextState(pose.state, false);
        engine::Trace::Line("battle", "final kill: " + victim->gameObject()->name() + " takes death pose " + pose.name);
    } else {
        FallAsRagdoll(victim, toEnd, _cacheTransform->position());
        engine::Trace::Line("battle", "final kill: " + victim->gameObject()->name() + " falls as a ragdoll");
    }
    if (engine::SceneObject* effect = Effect.get()) {
        // The effect is placed at the end point first and then hung on the hit part, or on the
        // pawn itself when none is set, so that it moves with the body.
        effect->transform().setPosition(EffectPostion);
        effect->SetActive(true);
        engine::SceneObject* at = victim->hitTransform ? victim->hitTransform.get() : victim->gameObject();
        effect->transform().SetParent(&at->transform(), true);
    }
    PlayImpactClip(Closeup_04);
}

// Needs a live victim. The target is read anew every frame, so the camera follows the body as it
// falls.
void BulletFlyEffect_CameraMovePhase::TurnCameraToVictim(float dt) {
    engine::Animator* animator = _Animator.get();
    Pawn* victim = _TargetyPawn.get();
    if (!animator) {
        IsMoveCamera = false;
        return;
    }
    engine::Transform& camera = animator->transform();
    engine::SceneObject* at = victim->hitTransform ? victim->hitTransform.get() : victim->gameObject();
    const engine::Quaternion target = engine::LookRotation(at->transform().position() - camera.position());
    const engine::Vector3 before = camera.eulerAngles();
    // Turns by a share of the angle still left, 3 / 60 = 5 % per frame at 60 frames a second, so
    // the turn starts fast and eases out.
    camera.setRotation(engine::Slerp(camera.rotation(), target, kCameraTurn * dt));
    const engine::Vector3 after = camera.eulerAngles();
    // The turn is over once a step changes no angle by more than 0.0001 degrees.
    if (std::abs(after.x - before.x) <= 0.0001f && std::abs(after.y - before.y) <= 0.0001f &&
        std::abs(after.z - before.z) <= 0.0001f)
        IsMoveCamera = false;
}

void BulletFlyEffect_CameraMovePhase::PlayAudioAddSpeed() {
    // IsPlay is used up only when the clip really plays, and only SetFlyTrace sets it again.
    if (!Closeup_03 || !IsPlay || !SoundOn()) return;
    IsPlay = false;
    Play(2, Closeup_03);
}

void BulletFlyEffect_CameraMovePhase::OnApplicationPause(bool paused) {
    engine::Animator* animator = _Animator.get();
    if (paused) {
        Out = true;
        // Remembered because after the impact the animator is off on purpose and must stay off
        // when the application resumes.
        _animatorWasOn = animator && animator->enabled();
        if (_animatorWasOn) animator->setEnabled(false);
        return;
    }
    Out = false;
    // Without this the whole pause would count as one step: 10 s at 150 m/s would throw the rig
    // 1500 m forward.
    curtime = engine::Time::realtimeSinceStartup();
    if (animator && _animatorWasOn) animator->setEnabled(true);
}

engine::SceneObject* BulletFlyEffect_CameraMovePhase::FlyingModel() const {
    // The leading :: is needed because the method BulletType hides the enum of that name. A
    // shotgun with any bullet type but Warhead flies the shell.
    if (WeaponType() == kShotgun)
        return (BulletType() == static_cast<int>(::BulletType::Warhead) ? BulletDuGameObj : BulletLuGameObj).get();
    return BulletGameObj.get();
}

bool BulletFlyEffect_CameraMovePhase::SpinsModel() const {
    // Only the shotgun's shell flies without a roll.
    return WeaponType() != kShotgun || BulletType() == static_cast<int>(::BulletType::Warhead);
}

void BulletFlyEffect_CameraMovePhase::ShowBulletModels(bool on) {
    Show_BulletFlyEffect_CameraMovePhase(BulletGameObj, on);
    Show_BulletFlyEffect_CameraMovePhase(BulletLuGameObj, on);
    Show_BulletFlyEffect_CameraMovePhase(BulletDuGameObj, on);
}

// Applies only to a weapon whose bullet value is 1 and whose type is listed below. Other weapons
// keep the texture they have.
void BulletFlyEffect_CameraMovePhase::ApplyHolidaySkin() {
    const WeaponData* weapon = PlayerMaterWeaponData.get();
    if (!weapon || !weapon->weaponInfo || weapon->weaponInfo->bullet != 1) return;
    std::string texture, child;
    switch (weapon->weaponInfo->type) {
        case 2:
        case 6:
            texture = "bullet/normal/Christmas";
            child = "Animation01/AniNode/tuowei/zidan/zi_dan_tou2";
            break;
        case kShotgun:
            if (BulletType() == static_cast<int>(::BulletType::Bomb)) {
                texture = "bullet/ludan/Christmas";
                child = "Animation01/AniNode/tuowei/zidan_ludan/LuDan_002";
            } else if (BulletType() == static_cast<int>(::BulletType::Warhead)) {
                texture = "bullet/dutoudan/Christmas";
                child = "Animation01/AniNode/tuowei/zidan_dudan/DuDan_001";
            }
            break;
        default: break;
    }
    if (texture.empty()) return;
    // The path has to match the rig's object tree. If the part, its renderer or its material is
    // not found, the model keeps its look and the flight goes on.
    engine::Transform* part = transform().Find(child);
    engine::MeshRenderer* mesh = part ? part->gameObject()->GetComponent<engine::MeshRenderer>() : nullptr;
    std::shared_ptr<engine::Material> material = mesh ? mesh->material() : nullptr;
    if (!material) return;
    material->SetTexture("_MainTex", engine::Resources::Load<engine::Texture>(texture));
}

// The source must be an index from 0 to 4. Source 0 carries the flight and then the impact, 1 the
// music and 2 the speed-up clip.
void BulletFlyEffect_CameraMovePhase::Play(int source, const std::shared_ptr<engine::AudioClip>& clip) {
    if (!clip || !SoundOn()) return;
    actorsound::PlayOn(_audioSource[source].get(), clip, false);
}

void BulletFlyEffect_CameraMovePhase::PlayImpactClip(const std::shared_ptr<engine::AudioClip>& clip) {
    // Without a clip, or with sound off, this returns before anything is stopped.
    if (!clip || !SoundOn()) return;
    for (int i : {1, 2})
        if (engine::AudioSource* s = _audioSource[i].get()) s->Stop();
    Play(0, clip);
}

int BulletFlyEffect_CameraMovePhase::WeaponType() const {
    const WeaponData* weapon = PlayerMaterWeaponData.get();
    // Type 0 stands for no weapon data. It is not kShotgun, so the ordinary bullet flies.
    return weapon && weapon->weaponInfo ? weapon->weaponInfo->type : 0;
}

int BulletFlyEffect_CameraMovePhase::BulletType() const {
    const WeaponData* weapon = PlayerMaterWeaponData.get();
    // Callers ask for this only after WeaponType() or the type switch gave kShotgun, so the 0 for
    // a missing weapon never picks a model.
    return weapon ? weapon->_BulletType() : 0;
}

// Lists only what the template sets; speeds, flags and the victim are worked out for each flight.
// The strings are the keys of the data, so their spelling has to stay even if a member is renamed.
void BulletFlyEffect_CameraMovePhase::Serialize(engine::Fields& f) {
    BulletFlyEffect::Serialize(f);
    f.Field("FirstChangeSpeedDistance", FirstChangeSpeedDistance);
    f.Field("StandardDistance", StandardDistance);
    f.Field("AdddRotationFactor", AdddRotationFactor);
    f.Field("_BeTime", _BeTime);
    f.Field("_BeMiTime", _BeMiTime);
    f.Ref("Effect", Effect);
    f.Ref("ExplodeEffect", ExplodeEffect);
    f.Ref("BulletGameObj", BulletGameObj);
    f.Ref("BulletLuGameObj", BulletLuGameObj);
    f.Ref("BulletDuGameObj", BulletDuGameObj);
    f.Ref("_Animator", _Animator);
    actorsound::ClipField(f, "Closeup_01", Closeup_01);
    actorsound::ClipField(f, "Closeup_02", Closeup_02);
    actorsound::ClipField(f, "Closeup_03", Closeup_03);
    actorsound::ClipField(f, "Closeup_04", Closeup_04);
    actorsound::ClipField(f, "Closeup_05", Closeup_05);
}
