/*
 * Spawns particle templates under anchor objects, switches those anchors on and plays one-shot
 * clips. The constructor binds these actions to method names so they can be called by name, and
 * the serialized fields supply the templates, anchors and volume they use.
 */
#include "battle/weapons/effects/PlayEffect.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/media/AudioSource.h"
#include "engine/media/ParticleSystem.h"

namespace {
const bool registered_PlayEffect = engine::ComponentRegistry::Register<PlayEffect>("PlayEffect");
}  // namespace

PlayEffect::PlayEffect() {
    RegisterMethod("AddParticle_1", [this] { AddParticle_1(); });
    RegisterMethod("AddParticle_2", [this] { AddParticle_2(); });
    RegisterMethod("PlayEF_1", [this] { PlayEF_1(); });
    RegisterMethod("PlayEF_2", [this] { PlayEF_2(); });
    RegisterMethod("PlayAudio", [this](const std::any& arg) {
        // The pointer form of any_cast gives null on a type mismatch, so an argument that is not a
        // clip pointer is ignored instead of throwing.
        if (const auto* c = std::any_cast<std::shared_ptr<engine::AudioClip>>(&arg)) PlayAudio(*c);
    });
}

void PlayEffect::Serialize(engine::Fields& f) {
    f.Asset("particleSystem_1", particleSystem_1);
    f.Asset("particleSystem_2", particleSystem_2);
    f.Ref("EffectPos1", EffectPos1);
    f.Ref("EffectPos2", EffectPos2);
    f.Field("Volume", Volume);
}

// An empty name, a template that fails to load or an unset anchor ends the call without spawning
// anything.
void PlayEffect::AddParticle(const std::string& particle, engine::SceneObject* anchor) {
    engine::TemplatePtr tpl = particle.empty() ? nullptr : engine::Templates::Load(particle);
    if (!tpl || !anchor) return;
    engine::SceneObject* fx =
        engine::Instantiate(tpl, anchor->transform().localPosition(), engine::Quaternion(1, 0, 0, 0));
    if (!fx) return;
    // Parenting comes first because the scale and position below are relative to the parent; they
    // put the effect exactly on the anchor at the anchor's own scale.
    fx->transform().SetParent(&anchor->transform());
    fx->transform().setLocalScale(engine::Vector3(1));
    fx->transform().setLocalPosition(engine::Vector3(0));
    if (auto* p = fx->GetComponent<engine::ParticleSystem>()) p->Play(true);
}

// Each call adds its own AudioSource, so a new sound does not replace the clip of one still
// playing.
void PlayEffect::PlayAudio(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!clip) return;
    auto* source = gameObject()->AddComponent<engine::AudioSource>();
    source->clip = clip;
    source->loop = false;
    source->setVolume(Volume);
    source->Play();
}

void PlayEffect::PlayEF_1() {
    if (EffectPos1) EffectPos1->SetActive(true);
}

void PlayEffect::PlayEF_2() {
    if (EffectPos2) EffectPos2->SetActive(true);
}
