/*
 * Turns the JSON text of a lighting scenario into a LightingScenarioData and produces the texture
 * names for saving it. FromJson reads the fields through small helpers that keep array positions
 * and fall back to defaults, and it returns either a filled object or null. Texture references
 * leave it only marked present or absent, with no texture attached. GetTextName works the other
 * way and rebuilds the names from attached textures, so it belongs after they have been loaded.
 */
#include "resources/LightingScenarioData.h"

#include "core/Debug.h"
#include "engine/core/JsonInteger.h"

namespace LightMaps {
namespace {

using nlohmann::json;

bool Present_LightingScenarioData(const json& ref) {
    if (ref.is_null()) return false;
    if (ref.is_object() && ref.contains("instanceID")) return ref["instanceID"] != 0;
    return true;
}

// Absent references are kept as entries because the position is the lightmap slot: [{"instanceID":
// 5}, null, {"instanceID": 7}] gives three entries, the middle one not present. A missing key or a
// value that is no array gives an empty list.
std::vector<TextureRef> Refs(const json& j, const char* key) {
    std::vector<TextureRef> out;
    if (auto it = j.find(key); it != j.end() && it->is_array())
        for (auto& r : *it) out.push_back({Present_LightingScenarioData(r), nullptr});
    return out;
}

std::vector<std::string> Texts_LightingScenarioData(const json& j, const char* key) {
    std::vector<std::string> out;
    // An element that is not text becomes an empty name instead of being dropped, so the later
    // names keep their positions.
    if (auto it = j.find(key); it != j.end() && it->is_array())
        for (auto& t : *it) out.push_back(t.is_string() ? t.get<std::string>() : std::string());
    return out;
}

// A missing or non-numeric value gives the fallback. This is milder than json's own value(), which
// throws when the key exists with the wrong type.
float Num_LightingScenarioData(const json& j, const char* key, float fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}

}  // namespace

const char* LightMapTypeName(E_LightMapType type) {
    switch (type) {
        case E_LightMapType::Day:
            return "Day";
        case E_LightMapType::Night:
            return "Night";
        case E_LightMapType::DayFog:
            return "DayFog";
        default:
            return "Default";
    }
}

std::shared_ptr<LightingScenarioData> LightingScenarioData::FromJson(const std::string& text) {
    json j = json::parse(text, nullptr, false);
    // Parsing runs with exceptions off, so malformed text gives a discarded value, which is no
    // object and ends here like an array or a bare number would.
    if (!j.is_object()) return nullptr;
    auto d = std::make_shared<LightingScenarioData>();
    try {
        if (auto it = j.find("rendererInfos"); it != j.end() && it->is_array()) {
            for (auto& r : *it) {
                RendererInfo info;
                info.rendererPath = r.value("rendererPath", std::string());
                info.lightmapIndex = engine::IntegerOr(r, "lightmapIndex", -1);
                // Components left out keep scale 1 and offset 0: {"z": 0.5} gives (1, 1, 0.5, 0).
                if (auto os = r.find("lightmapOffsetScale"); os != r.end() && os->is_object())
                    info.lightmapOffsetScale = engine::Vector4(
                        Num_LightingScenarioData(*os, "x", 1), Num_LightingScenarioData(*os, "y", 1),
                        Num_LightingScenarioData(*os, "z", 0), Num_LightingScenarioData(*os, "w", 0));
                d->rendererInfos.push_back(std::move(info));
            }
        }
        d->lightmaps = Refs(j, "lightmaps");
        d->lightmapsNames = Texts_LightingScenarioData(j, "lightmapsNames");
        d->lightmapsDir = Refs(j, "lightmapsDir");
        d->lightmapsDirNames = Texts_LightingScenarioData(j, "lightmapsDirNames");
        d->lightmapsShadow = Refs(j, "lightmapsShadow");
        d->lightmapsShadowNames = Texts_LightingScenarioData(j, "lightmapsShadowNames");
        d->lightmapsMode = engine::IntegerOr(j, "lightmapsMode", 0);
        if (auto it = j.find("lightProbes"); it != j.end() && it->is_array()) {
            for (auto& p : *it) {
                SphericalHarmonics sh;
                // A probe without a coefficient array keeps its 27 zeros and is still added, so
                // the order of the probes holds. Text among the numbers throws and rejects the
                // scenario.
                if (auto c = p.find("coefficients"); c != p.end() && c->is_array())
                    sh.coefficients = c->get<std::vector<float>>();
                d->lightProbes.push_back(std::move(sh));
            }
        }
        // Without a fog object the defaults of Fog stay; the fallbacks below repeat them for
        // single missing fields, so both must change together.
        if (auto f = j.find("fog"); f != j.end() && f->is_object()) {
            d->fog.Enable = f->value("Enable", false);
            if (auto c = f->find("Color"); c != f->end() && c->is_object())
                d->fog.Color =
                    engine::Color{Num_LightingScenarioData(*c, "r", 1), Num_LightingScenarioData(*c, "g", 1),
                                  Num_LightingScenarioData(*c, "b", 1), Num_LightingScenarioData(*c, "a", 1)};
            d->fog.Mode = engine::IntegerOr(*f, "Mode", 3);
            d->fog.Start = Num_LightingScenarioData(*f, "Start", 0);
            d->fog.End = Num_LightingScenarioData(*f, "End", 300);
            d->fog.Density = Num_LightingScenarioData(*f, "Density", 0.01f);
        }
        d->nodeInfoParentName = j.value("nodeInfoParentName", std::string());
        if (auto it = j.find("nodeInfos"); it != j.end() && it->is_array())
            for (auto& n : *it)
                d->nodeInfos.push_back({n.value("NodePath", std::string()), n.value("Active", true)});
    } catch (const std::exception& e) {
        // One wrongly typed field, such as a number for "rendererPath", ends up here and discards
        // the whole scenario, so callers never receive a half-filled one.
        Debug::LogError(std::string("lighting scenario: ") + e.what());
        return nullptr;
    }
    return d;
}

std::vector<std::string> LightingScenarioData::GetNameFromTexture(const std::vector<TextureRef>& textures) {
    std::vector<std::string> names;
    // An entry without a loaded texture gives an empty name, so names and textures share their
    // indices.
    for (auto& t : textures) names.push_back(t.texture ? t.texture->name() : std::string());
    return names;
}

void LightingScenarioData::GetTextName() {
    // Only a non-empty texture list replaces its names. Called right after FromJson, when no
    // texture is attached yet, this would overwrite the names just read with empty ones.
    if (!lightmaps.empty()) lightmapsNames = GetNameFromTexture(lightmaps);
    if (!lightmapsDir.empty()) lightmapsDirNames = GetNameFromTexture(lightmapsDir);
    if (!lightmapsShadow.empty()) lightmapsShadowNames = GetNameFromTexture(lightmapsShadow);
}

}  // namespace LightMaps
