/*
 * Runs the camera image through one material per effect. Camereffects builds its material from a
 * shader name in Start and sends its values again for each image. CamerGosiBlur and SpeedLIne take
 * theirs as a serialized asset and only blit with it.
 */
#include "battle/weapons/effects/CameraPasses.h"

#include "battle/interface/BattleLocals.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace {
const bool registered_CameraPasses =
    engine::ComponentRegistry::Register<Camereffects>("Camereffects") &&
    engine::ComponentRegistry::Register<CamerGosiBlur>("CamerGosiBlur") &&
    engine::ComponentRegistry::Register<SpeedLIne>("SpeedLIne") &&
    engine::ComponentRegistry::Register<CamerBtEffectShader>("CamerBtEffectShader");
}  // namespace

void Camereffects::Serialize(engine::Fields& f) {
    f.Field("brightness", brightness);
    f.Field("saturation", saturation);
    f.Field("contrast", contrast);
    f.Field("cR", cR);
    f.Field("cG", cG);
    f.Field("cb", cb);
    f.Field("myShader", myShader);
}

void Camereffects::Start() {
    // Made here and not in Awake, because myShader has to be read in first. Until then graphicmat
    // is null and OnRenderImage blits without a material.
    graphicmat = std::make_shared<engine::Material>(myShader);
    graphicmat->shader = myShader;
}

void Camereffects::OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) {
    if (graphicmat) {
        // Sent for each image, so a changed field shows in the next one.
        graphicmat->SetFloat("_Brightness", brightness);
        graphicmat->SetFloat("_Saturation", saturation);
        graphicmat->SetFloat("_Contrast", contrast);
        graphicmat->SetFloat("_CorrectR", cR);
        graphicmat->SetFloat("_CorrectG", cG);
        graphicmat->SetFloat("_CorrectB", cb);
    }
    engine::Graphics::Blit(source, destination, graphicmat.get());
}

void CamerGosiBlur::Serialize(engine::Fields& f) {
    f.Field("_SentiveValue", _SentiveValue);
    battleui::AssetField(f, "graphicmat", graphicmat);
}

void CamerGosiBlur::Start() {
    // These values go to the material once, so a later change of _SentiveValue does not reach it.
    // Without a material there is nothing to set up.
    if (!graphicmat) return;
    graphicmat->SetFloat("_CuOff", -1);
    graphicmat->SetFloat("_Sentive", _SentiveValue);
}

void CamerGosiBlur::OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) {
    engine::Graphics::Blit(source, destination, graphicmat.get());
}

void SpeedLIne::Serialize(engine::Fields& f) { battleui::AssetField(f, "graphicmat", graphicmat); }

void SpeedLIne::OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) {
    engine::Graphics::Blit(source, destination, graphicmat.get());
}

void CamerBtEffectShader::Serialize(engine::Fields& f) { f.Field("show", show); }
