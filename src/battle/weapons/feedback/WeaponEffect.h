#pragma once
// The audible and visible feedback of one weapon, set on the weapon's template as the field group
// "_weaponEffect": shot, reload, bolt, scope, pull-out, take-up and shell sounds, the muzzle flash, the
// shell ejection, and the impact effect, sound and hole of every ray that meets a surface.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"

class HWeapon;
class MuzzleFlashAnimate;
namespace engine {
class AudioSource;
class SceneObject;
struct RaycastHit;
}

class WeaponEffect {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;
    enum class HitMaterial {
        wood = 0, metal = 1, concrete = 2, dirt = 3, sand = 4, water = 5, pawn = 6, zombie = 7,
        soldier = 8, boss_metal = 9, boss_pawn = 10, bulletproof = 11, snowman = 12,
    };

    WeaponEffect();

    // --- set-up ---
    // Binds the weapon and its source, adds the second source, and places the shell ejection and
    // the muzzle flash on the weapon.
    void Init(HWeapon* wp, engine::AudioSource* src, float fireRate);
    // The grab weapon's effect under its muzzle; none without a template.
    engine::SceneObject* InitGrabEffect(HWeapon* wp);

    // --- sounds (nothing without the source or with the sound setting off) ---
    void PlayShootSound();
    void PlayReloadSound(float speed);
    void PlayerBoltSound(float Speed);
    void PlayBulletShellSound();
    void PlayeOpenScopeSound();
    void PlayerCloseScopeSound();
    void PlayOneShot(const Clip& clip, float volumn);
    void PlayPullOutSound();
    void PlayTakeUpSound();

    // --- effects ---
    void PlayMuzzleFlash();
    void OnFireEffect(bool isActive);
    // The impact of one ray hit: effect and sound by the surface's tag, and a hole.
    void PlayEffectWhenHit(const engine::RaycastHit& hit);
    // The impact clip and effect template of a material ("" / none where there is none).
    std::pair<Clip, std::string> Get(HitMaterial material) const;
    void ShowBoomdk();
    // The tag as the impact table knows it ("boss_mat_metal" reads as "mat_metal").
    static std::string NormaliseTag(const std::string& tag);

    void Serialize(engine::Fields& f);

    // --- clips ---
    Clip ArmorBurstingSound, hitWoodSound, hitMetalSound, hitConcreteSound, hitBossMatelSound, hitBossPawnSound,
        BulletProofSound, hitDirtSound, hitZombie, Pull_out, Take_up, shootSound;
    float shootVolume = 0.4f;  // shot, pull-out and take-up
    Clip openScopeSound, closeScopeSound, PushSound, bulletShellSound;
    float bulletShellSoundVolume = 1;
    float bulletShellSoundDelay = 0.1f;  // seconds between a shot and its shell sound
    Clip reloadSound;
    float reloadVolume = 0.4f;

    // --- templates (resource paths; "" none) ---
    std::string woodParticle, metalParticle, concreteParticle, dirtParticle, hitPawnParticle, zombieParticle,
        bossMetalParticle, bossPawnParticle;
    std::string bulletParticleTemplate;  // "shellEjectionEffect": the shell ejection
    std::string hole;
    std::vector<std::string> bulletFlys;  // tracer templates; an empty entry draws no tracer
    std::string _BulletEffctAniamtion;    // the final-kill bullet camera's template
    std::string muzzleFlashEffect;        // carries a MuzzleFlashAnimate
    std::string GrabEffect;
    std::string ArmorBurstingEffect;
    std::string mat_Snowman;

    // --- run time ---
    engine::Ref<engine::SceneObject> bulletParticle;  // the spawned shell ejection
    engine::Ref<MuzzleFlashAnimate> muzzleFlash;
    engine::Ref<engine::SceneObject> BengDK;
    std::map<std::string, HitMaterial> map;  // surface tag -> material
    engine::Ref<engine::AudioSource> audio;   // the weapon object's own source
    engine::Ref<engine::AudioSource> audio2;  // added by Init
    engine::Ref<HWeapon> weapon;

private:
    // A one-shot on `source` at that pitch; `stopFirst` cuts what it played before.
    static void Shot(engine::AudioSource* source, const Clip& clip, float volume, float pitch, bool stopFirst);
};
