/*
 * Plays a lightning strike by driving two particle systems and a thunder source that sounds
 * shortly after. Start runs one strike by itself and books its end, while ShowLighting runs one on
 * request with an optional extra clip. Both go through Thunder and Flash, which tolerate missing
 * references, so a partly wired scene still gets what it can show.
 */
#include "battle/stage/ambient/SceneLighting.h"

#include <any>

#include "battle/stage/PVELevelManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/media/AudioSource.h"
#include "engine/media/ParticleSystem.h"

namespace {
const bool registered_SceneLighting = engine::ComponentRegistry::Register<SceneLighting>("SceneLighting");
constexpr float kThunderDelay = 0.3f;  // seconds after the flash
}  // namespace

SceneLighting::SceneLighting() {
    // The cast matches the exact type only: an empty argument or one of another type gives null,
    // and the strike then runs without the extra clip.
    RegisterMethod("ShowLighting", [this](const std::any& arg) {
        if (const auto* clip = std::any_cast<std::shared_ptr<engine::AudioClip>>(&arg)) ShowLighting(*clip);
        else ShowLighting(nullptr);
    });
    RegisterMethod("LightingDisapper", [this] { LightingDisapper(); });
    RegisterMethod("RainSoundStart", [this] { RainSoundStart(); });
    RegisterMethod("DelayDestroy", [this] { DelayDestroy(); });
}

void SceneLighting::Serialize(engine::Fields& f) {
    f.Ref("Lighting", Lighting);
    f.Ref("Lighting1", Lighting1);
    f.Ref("Lighting2", Lighting2);
}

void SceneLighting::Start() {
    // Looked up before the rain source is added, so that it cannot pick up that new source by
    // mistake.
    ShowADS = gameObject()->GetComponent<engine::AudioSource>();
    RainShound = gameObject()->AddComponent<engine::AudioSource>();
    RainShound->playOnAwake = false;
    // The automatic strike needs all three references, whereas ShowLighting asks for Lighting
    // alone.
    if (!Lighting || !Lighting1 || !Lighting2) return;
    Flash(true);
    Thunder();
    // Goes by the name registered in the constructor, so the two strings must stay equal.
    // ShowLighting books no such stop.
    Invoke("LightingDisapper", 3);
}

void SceneLighting::ShowLighting(const std::shared_ptr<engine::AudioClip>& audio) {
    if (!Lighting) return;
    Thunder();
    Flash(true);
    if (ShowADS && audio) {
        ShowADS->PlayOneShot(audio, 1);
        ShowADS->setVolume(0.5f);
    }
}

void SceneLighting::LightingDisapper() { Flash(false); }

void SceneLighting::RainSoundStart() {
    if (auto* level = PVELevelManager::Instance()) level->PlayRain();
}

void SceneLighting::DelayDestroy() {
    if (Lighting) engine::SceneObject::Destroy(Lighting.get());
}

void SceneLighting::Thunder() {
    if (auto* thunder = Lighting ? Lighting->GetComponent<engine::AudioSource>() : nullptr)
        thunder->PlayDelayed(kThunderDelay);
}

void SceneLighting::Flash(bool on) {
    for (auto* p : {Lighting1.get(), Lighting2.get()}) {
        if (!p) continue;
        if (on) p->Play();
        else p->Stop();
    }
    if (on) engine::Trace::Line("battle", "lightning flashes");
}
