/*
 * Reads a data asset's JSON into a new set of per-scene light entries.
 */
#include "battle/weapons/effects/SceneLightSet.h"

#include "battle/stage/FieldRecords.h"
#include "engine/assets/Resources.h"
#include "engine/core/Fields.h"

void SceneLightSet::SceneLightDetail::Serialize(engine::Fields& f) {
    f.Field("cfgName", cfgName);
    f.Field("agonyTint", agonyTint);
    f.Field("colorMix", colorMix);
    f.Field("colorMixBlend", colorMixBlend);
    f.Field("Intensity", Intensity);
    f.Field("colorScale", colorScale);
}

std::shared_ptr<SceneLightSet> SceneLightSet::Load(const std::string& path) {
    auto asset = path.empty() ? nullptr : engine::Resources::Load<engine::DataAsset>(path);
    if (!asset) return nullptr;
    auto set = std::make_shared<SceneLightSet>();
    // Fields works on this copy, so the loaded asset's own JSON stays untouched.
    nlohmann::json data = asset->data;
    engine::Fields f(data, nullptr, true, path);
    // Each Load fills a fresh set, so changing one caller's entries does not affect another's.
    FieldRecords(f, "_details", set->_details);
    return set;
}
