/*
 * Restarts a ripple on request and, for each rendered image, hands its settings and current radius
 * to the shader before blitting.
 */
#include "battle/weapons/effects/WaterWaveEffect.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"

namespace {
const bool registered_WaterWaveEffect =
    engine::ComponentRegistry::Register<WaterWaveEffect>("WaterWaveEffect");
}  // namespace

void WaterWaveEffect::Serialize(engine::Fields& f) {
    PostEffectBase::Serialize(f);
    f.Field("distanceFactor", distanceFactor);
    f.Field("timeFactor", timeFactor);
    f.Field("totalFactor", totalFactor);
    f.Field("waveWidth", waveWidth);
    f.Field("waveSpeed", waveSpeed);
}

// Consumes the request flag, so several requests before one Update start a single ripple, and a
// request during a ripple restarts it.
void WaterWaveEffect::Update() {
    if (!sss) return;
    startPos = {0.5f, 0.5f, 0, 0};
    waveStartTime = engine::Time::time();
    sss = false;
}

void WaterWaveEffect::OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) {
    engine::Material* m = _Material();
    if (m) {
        m->SetFloat("_distanceFactor", distanceFactor);
        m->SetFloat("_timeFactor", timeFactor);
        m->SetFloat("_totalFactor", totalFactor);
        m->SetFloat("_waveWidth", waveWidth);
        // The travelled distance grows with game time: at a speed of 0.3, two seconds after the
        // start it is 0.6.
        m->SetFloat("_curWaveDis", (engine::Time::time() - waveStartTime) * waveSpeed);
        m->SetVector("_startPos", startPos);
    }
    // The blit runs even when the shader gave no material, so the destination is still written.
    engine::Graphics::Blit(source, destination, m);
}
