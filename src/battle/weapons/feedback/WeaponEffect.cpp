/*
 * Plays a weapon's sounds and places its visible effects. Init comes first: it binds the audio
 * sources and creates the shell ejection and muzzle flash that later calls only switch on. The
 * weapon's own sounds go through Shot, which applies the sound setting. A ray hit takes another
 * path: NormaliseTag, the tag map and Get turn the surface into a clip and a template, and the
 * spawned effect plays the clip from its own source.
 */
#include "battle/weapons/feedback/WeaponEffect.h"

#include "battle/actors/bases/AIAgent.h"
#include "battle/actors/bases/Pawn.h"
#include "battle/actors/companions/ClipFields.h"
#include "battle/stage/PVELevelManager.h"
#include "battle/weapons/HWeapon.h"
#include "battle/weapons/feedback/MuzzleFlashAnimate.h"
#include "core/Tags.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "resources/PoolUtils.h"
#include "ui/audio/UIAudioManager.h"

namespace {
bool SoundOn_WeaponEffect() {
    return UIAudioManager::Instance().BeEnabled();
}
}  // namespace

WeaponEffect::WeaponEffect() {
    // A tag missing from this table gets no clip, and PlayEffectWhenHit falls back to
    // concreteParticle for it.
    map = {{Tags::mat_wood, HitMaterial::wood},           {Tags::mat_metal, HitMaterial::metal},
           {Tags::boss_mat_metal, HitMaterial::boss_metal}, {Tags::boss_mat_pawn, HitMaterial::boss_pawn},
           {Tags::mat_concrete, HitMaterial::concrete},   {Tags::mat_dirt, HitMaterial::dirt},
           {Tags::mat_pawn, HitMaterial::pawn},           {Tags::mat_zombie, HitMaterial::zombie},
           {Tags::mat_bulletproof, HitMaterial::bulletproof}, {Tags::mat_Snowman, HitMaterial::snowman}};
}

void WeaponEffect::Serialize(engine::Fields& f) {
    using actorsound::ClipField;
    ClipField(f, "ArmorBurstingSound", ArmorBurstingSound);
    ClipField(f, "hitWoodSound", hitWoodSound);
    ClipField(f, "hitMetalSound", hitMetalSound);
    ClipField(f, "hitConcreteSound", hitConcreteSound);
    ClipField(f, "hitBossMatelSound", hitBossMatelSound);
    ClipField(f, "hitBossPawnSound", hitBossPawnSound);
    ClipField(f, "BulletProofSound", BulletProofSound);
    ClipField(f, "hitDirtSound", hitDirtSound);
    ClipField(f, "hitZombie", hitZombie);
    ClipField(f, "Pull_out", Pull_out);
    ClipField(f, "Take_up", Take_up);
    ClipField(f, "shootSound", shootSound);
    f.Field("shootVolume", shootVolume);
    ClipField(f, "openScopeSound", openScopeSound);
    ClipField(f, "closeScopeSound", closeScopeSound);
    ClipField(f, "PushSound", PushSound);
    ClipField(f, "bulletShellSound", bulletShellSound);
    f.Field("bulletShellSoundVolume", bulletShellSoundVolume);
    ClipField(f, "reloadSound", reloadSound);
    f.Field("reloadVolume", reloadVolume);
    f.Asset("woodParticle", woodParticle);
    f.Asset("metalParticle", metalParticle);
    f.Asset("concreteParticle", concreteParticle);
    f.Asset("dirtParticle", dirtParticle);
    f.Asset("hitPawnParticle", hitPawnParticle);
    f.Asset("zombieParticle", zombieParticle);
    f.Asset("bossMetalParticle", bossMetalParticle);
    f.Asset("bossPawnParticle", bossPawnParticle);
    // The key differs from the member's name; it is the key that has to match the template data.
    f.Asset("shellEjectionEffect", bulletParticleTemplate);
    f.Asset("hole", hole);
    f.Field("bulletFlys", bulletFlys);
    f.Asset("_BulletEffctAniamtion", _BulletEffctAniamtion);
    f.Asset("muzzleFlashEffect", muzzleFlashEffect);
    f.Asset("GrabEffect", GrabEffect);
    f.Asset("ArmorBurstingEffect", ArmorBurstingEffect);
    f.Asset("mat_Snowman", mat_Snowman);
    f.Ref("BengDK", BengDK);
}

// --- set-up ---

void WeaponEffect::Init(HWeapon* wp, engine::AudioSource* src, float fireRate) {
    audio = engine::Ref<engine::AudioSource>(src);
    weapon = engine::Ref<HWeapon>(wp);
    // The source is bound before this check, so without a weapon the sounds on audio still work,
    // while the second source, the shells and the flash are left out.
    if (!wp) return;
    // Pull-out and take-up sounds stop their source before playing; a source of their own keeps
    // that from cutting a shot or reload. Each Init adds another source and creates the effects
    // again.
    audio2 = wp->gameObject()->AddComponent<engine::AudioSource>();
    audio2->playOnAwake = false;
    // The clamp keeps the delay between 0.5 and 1 s and rules out a division by zero: a rate of
    // 0.5 gives 1 s, 1.6 gives 0.625 s and 5 gives 0.5 s.
    bulletShellSoundDelay = 1 / std::clamp(fireRate, 1.0f, 2.0f);
    if (!bulletParticleTemplate.empty()) {
        if (engine::SceneObject* shells = PoolUtils::Spawn(bulletParticleTemplate, EPoolType::Default)) {
            bulletParticle = shells;
            shells->transform().setPosition({0, 0, -0.2f});
            if (wp->_clip) {
                shells->transform().SetParent(&wp->_clip->transform(), false);
                // Repeats the offset relative to the clip object; the position set above counts
                // when the weapon has no _clip.
                shells->transform().setLocalPosition({0, 0, -0.2f});
            }
        }
    }
    if (!muzzleFlashEffect.empty()) {
        engine::TemplatePtr tpl = engine::Templates::Load(muzzleFlashEffect);
        engine::SceneObject* flash =
            tpl ? engine::Instantiate(tpl, engine::Vector3(0), engine::Quaternion(1, 0, 0, 0)) : nullptr;
        if (flash) {
            // If the template carries no MuzzleFlashAnimate, this reference stays empty and
            // PlayMuzzleFlash does nothing.
            muzzleFlash = flash->GetComponent<MuzzleFlashAnimate>();
            if (wp->_port) flash->transform().SetParent(&wp->_port->transform(), false);
            flash->transform().setLocalPosition(engine::Vector3(0));
            flash->transform().setLocalRotation(engine::Quaternion(1, 0, 0, 0));
        }
    }
}

engine::SceneObject* WeaponEffect::InitGrabEffect(HWeapon* wp) {
    if (GrabEffect.empty() || !wp) return nullptr;
    engine::TemplatePtr tpl = engine::Templates::Load(GrabEffect);
    if (!tpl) return nullptr;
    // Falls back to the weapon's own object when there is no port. The instance is returned and
    // not kept here, so the caller has to hold on to it.
    engine::SceneObject* parent = wp->_port ? wp->_port.get() : wp->gameObject();
    return engine::Instantiate(tpl, parent);
}

// --- sounds ---

void WeaponEffect::Shot(engine::AudioSource* source, const Clip& clip, float volume, float pitch, bool stopFirst) {
    // Comes before any change, so with sound off the source is neither stopped nor repitched. The
    // clip is checked last: with stopFirst set, a missing clip still silences what was playing.
    if (!source || !SoundOn_WeaponEffect()) return;
    if (stopFirst) source->Stop();
    source->pitch = pitch;
    if (!clip) return;
    source->PlayOneShot(clip, volume);
}

void WeaponEffect::PlayShootSound() {
    // Stopping first cuts whatever still sounds on the shared source, such as a reload or bolt
    // clip.
    Shot(audio.get(), shootSound, shootVolume, 1, true);
    if (shootSound && audio && SoundOn_WeaponEffect())
        engine::Trace::Line("battle", "sound " + shootSound->name());
}
// The speed serves as the pitch, so a faster reload is also heard faster. The pitch stays on the
// source until the next Shot sets it, which is why the other sounds pass 1 explicitly.
void WeaponEffect::PlayReloadSound(float speed) { Shot(audio.get(), reloadSound, reloadVolume, speed, false); }
void WeaponEffect::PlayerBoltSound(float Speed) { Shot(audio.get(), PushSound, 1, Speed, false); }
void WeaponEffect::PlayBulletShellSound() {
    Shot(audio.get(), bulletShellSound, bulletShellSoundVolume, 1, false);
}
void WeaponEffect::PlayeOpenScopeSound() { Shot(audio.get(), openScopeSound, 1, 1, false); }
void WeaponEffect::PlayerCloseScopeSound() { Shot(audio.get(), closeScopeSound, 1, 1, false); }
void WeaponEffect::PlayOneShot(const Clip& clip, float volumn) { Shot(audio.get(), clip, volumn, 1, false); }
void WeaponEffect::PlayPullOutSound() { Shot(audio2.get(), Pull_out, shootVolume, 1, true); }
void WeaponEffect::PlayTakeUpSound() { Shot(audio2.get(), Take_up, shootVolume, 1, true); }

// --- effects ---

void WeaponEffect::PlayMuzzleFlash() {
    if (!muzzleFlash) return;
    muzzleFlash->play();
    // Every gun flashes; only the player's own is worth a line.
    Pawn* owner = weapon ? weapon->Owner() : nullptr;
    Wexlo::AIAgent* agent = owner ? owner->AIAgent() : nullptr;
    if (agent && agent->IsLocalPlayer()) engine::Trace::Line("battle", "muzzle flash");
}

void WeaponEffect::OnFireEffect(bool isActive) {
    if (bulletParticle) bulletParticle->SetActive(isActive);
}

void WeaponEffect::ShowBoomdk() {
    if (BengDK) BengDK->SetActive(true);
}

// The first matching word wins, so a tag containing both "metal" and "wood" reads as metal. The
// search is case-sensitive, and a tag with none of the words comes back unchanged.
std::string WeaponEffect::NormaliseTag(const std::string& tag) {
    auto has = [&](const char* word) { return tag.find(word) != std::string::npos; };
    if (has("metal")) return Tags::mat_metal;
    if (has("wood")) return Tags::mat_wood;
    if (has("concrete")) return Tags::mat_concrete;
    if (has("zombie")) return Tags::mat_zombie;
    if (has("boss_Armed")) return "boss_" + tag;
    return tag;
}

std::pair<WeaponEffect::Clip, std::string> WeaponEffect::Get(HitMaterial material) const {
    // Armour-bursting ammunition overrides every material, but only for tags found in the map,
    // since PlayEffectWhenHit does not ask for others.
    if (weapon && weapon->_WeaponBulletType == ::WeaponBulletType::ArmorBursting)
        return {ArmorBurstingSound, ArmorBurstingEffect};
    switch (material) {
    case HitMaterial::wood: return {hitWoodSound, woodParticle};
    case HitMaterial::metal: return {hitMetalSound, metalParticle};
    case HitMaterial::concrete: return {hitConcreteSound, concreteParticle};
    case HitMaterial::dirt: return {hitDirtSound, dirtParticle};
    case HitMaterial::pawn: return {nullptr, hitPawnParticle};
    case HitMaterial::zombie: return {hitZombie, zombieParticle};
    case HitMaterial::boss_metal: return {hitBossMatelSound, bossMetalParticle};
    case HitMaterial::boss_pawn: return {hitBossPawnSound, bossPawnParticle};
    // Shares the metal particle but has its own clip, so a change to metalParticle shows on both
    // surfaces; snowman borrows the wood clip in the same way.
    case HitMaterial::bulletproof: return {BulletProofSound, metalParticle};
    case HitMaterial::snowman: return {hitWoodSound, mat_Snowman};
    // Sand, water and soldier end here, with neither clip nor effect.
    default: return {nullptr, ""};
    }
}

void WeaponEffect::PlayEffectWhenHit(const engine::RaycastHit& hit) {
    engine::SceneObject* target = hit.gameObject();
    if (!target) return;
    const engine::Vector3 position = hit.point;
    // Turns the effect's up axis onto the surface normal, so it faces away from the surface; on
    // level ground, normal (0, 1, 0), nothing is rotated.
    const engine::Quaternion rotation = engine::FromToRotation({0, 1, 0}, hit.normal);
    const std::string tag = NormaliseTag(target->tag());
    if (tag == Tags::mat_zombie) {
        // Zombies rising during the stage's guard time take no marks.
        const PVELevelManager* level = PVELevelManager::Instance();
        // With a start time of 10 s and a guard time of 5 s, zombie hits up to and including 15 s
        // leave no effect, hole or sound. Without a level there is no guard time.
        if (level && engine::Time::time() - level->GameStartTime() <= level->Guardtime()) return;
    }
    Clip clip;
    std::string effect;
    if (auto it = map.find(tag); it != map.end()) std::tie(clip, effect) = Get(it->second);
    // Also covers a known material whose template is empty; the clip found for it is kept and can
    // still play on the concrete effect.
    if (effect.empty()) effect = concreteParticle;
    engine::SceneObject* fx =
        effect.empty() ? nullptr : PoolUtils::Spawn(effect, position, rotation, EPoolType::Effect);
    const int layer = target->layer();
    // Anything on the player or enemy layer gets no hole. This runs before the check on fx, so a
    // surface without an impact effect can still be marked.
    if (layer != engine::LayerMask::NameToLayer("player") && layer != engine::LayerMask::NameToLayer("enemy") &&
        !hole.empty()) {
        if (engine::SceneObject* mark = PoolUtils::Spawn(hole, position, rotation, EPoolType::Effect))
            PoolUtils::Despawn(mark, 0.5f, EPoolType::Effect);
    }
    engine::Trace::Line("battle", "impact " + (tag.empty() ? std::string("untagged") : tag) + " " +
                                      (fx ? fx->name() : std::string("none")));
    if (!fx) return;
    // Makes the effect follow a moving target until it is despawned after 2 s.
    fx->transform().SetParent(hit.transform());
    engine::SpawnPool* pool = PoolUtils::GetPool(EPoolType::Effect);
    PoolUtils::Despawn(fx, 2, pool ? pool->gameObject() : nullptr, EPoolType::Effect);
    engine::AudioSource* source = fx->GetComponent<engine::AudioSource>();
    // The sound needs a clip, a source on the effect and a draw of 0, so only some of the hits are
    // heard while each keeps its visible effect.
    if (!clip || !source || engine::Random::Range(0, 3) != 0 || !SoundOn_WeaponEffect()) return;
    source->pitch = engine::Random::Range(0.7f, 1.3f);
    const float volume = engine::Random::Range(0.3f, 0.6f);
    source->PlayOneShot(clip, volume);
}
