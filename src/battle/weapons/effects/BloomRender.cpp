/*
 * Blends a blurred quarter-size copy of the camera image back over it, with colours chosen by
 * scene. Awake copies the values of the current scene's entry and enables the effect only if there
 * is one. OnRenderImage then hands the values to the material and runs its four passes. A static
 * list of the live instances lets BeEnable switch them together.
 */
#include "battle/weapons/effects/BloomRender.h"

#include <algorithm>

#include "battle/stage/debug/CheatManager.h"
#include "battle/interface/BattleLocals.h"
#include "battle/weapons/effects/SceneLightSet.h"
#include "core/KeptInstance.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "ui/navigation/PageManager.h"

namespace {
const bool registered_BloomRender = engine::ComponentRegistry::Register<BloomRender>("BloomRender");
}  // namespace

BloomRender::BloomRender() { _bloomList.push_back(this); }

// The list holds plain pointers, so an instance has to leave it before it is gone.
BloomRender::~BloomRender() { std::erase(_bloomList, this); }

void BloomRender::BeEnable(bool on) {
    _beEnable = on;
    FrameWork::ClearWithManagers<BloomRender>([] { _beEnable = true; });  // tests: a fresh run blooms
    // This sets every listed bloom directly, whether or not its scene has an entry.
    for (BloomRender* b : _bloomList) b->setEnabled(on);
}

void BloomRender::Serialize(engine::Fields& f) {
    f.Field("agonyTint", agonyTint);
    f.Field("colorMix", colorMix);
    f.Field("colorMixBlend", colorMixBlend);
    f.Field("Intensity", Intensity);
    f.Field("colorScale", colorScale);
    f.Asset("_sceneLightSet", _sceneLightSet);
    battleui::AssetField(f, "apply", apply);
}

void BloomRender::Awake() {
    findIt = false;
    const std::string scene = PageManager::Instance().GetCurSceneName();
    if (auto set = SceneLightSet::Load(_sceneLightSet)) {
        // The loop runs on after a match, so the last of several entries for one scene wins.
        // Without a match the serialized values stay.
        for (const auto& d : set->_details) {
            if (d.cfgName != scene) continue;
            agonyTint = d.agonyTint;
            colorMix = d.colorMix;
            colorMixBlend = d.colorMixBlend;
            Intensity = d.Intensity;
            colorScale = d.colorScale;
            findIt = true;
        }
    }
    setEnabled(findIt);
    engine::Trace::Line("battle", "bloom " + std::string(findIt ? "on" : "off") + " in " + scene);
}

void BloomRender::OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) {
    if (CheatManager::_enableBloom) {
        // The panel's values overwrite the fields themselves, so they remain after the panel's
        // switch goes off. Only the alpha of colorMix is kept.
        colorScale = CheatManager::_colorScale;
        agonyTint = CheatManager::_agonyTint;
        Intensity = CheatManager::Intensity;
        colorMix = {CheatManager::_red, CheatManager::_green, CheatManager::_blue, colorMix.a};
    }
    const int w = source ? source->width / 4 : 0, h = source ? source->height / 4 : 0;
    engine::RenderTexture* first = engine::RenderTexture::GetTemporary(w, h);
    engine::RenderTexture* second = engine::RenderTexture::GetTemporary(w, h);
    engine::Material* m = apply.get();
    if (m) {
        m->SetColor("_ColorMix", colorMix);
        m->SetFloat("_ColorScale", colorScale);
        // The defaults give x = -0.4 * 0.25 = -0.1 and w = 1 - 0.5 - 1 = -0.5.
        const engine::Vector4 parameter(colorMixBlend * 0.25f, 0, 0, 1 - Intensity - agonyTint);
        m->SetVector("_Parameter", parameter);
        // Traced on change only, or the log would get a line per frame.
        if (parameter != _tracedParameter) {
            _tracedParameter = parameter;
            engine::Trace::Line("battle", "bloom _Parameter (" + engine::Format::General(parameter.x) + ", 0, 0, " +
                                              engine::Format::General(parameter.w) + ")");
        }
    }
    // The two buffers take turns as source and target, so the result of pass 3 ends up in first.
    // Pass 4 reads "_Bloom", which must therefore be set before it.
    engine::Graphics::Blit(source, first, m, 1);
    engine::Graphics::Blit(first, second, m, 2);
    engine::Graphics::Blit(second, first, m, 3);
    if (m) {
        if (!_bloomImage) _bloomImage = std::make_shared<engine::Texture>("bloom");
        _bloomImage->width = w;
        _bloomImage->height = h;
        m->SetTexture("_Bloom", _bloomImage);
    }
    engine::Graphics::Blit(source, destination, m, 4);
    engine::RenderTexture::ReleaseTemporary(first);
    engine::RenderTexture::ReleaseTemporary(second);
}
