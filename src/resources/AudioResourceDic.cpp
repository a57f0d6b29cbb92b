/*
 * Builds the sound table from a data asset's JSON, loading the clips named there as it goes.
 */
#include "resources/AudioResourceDic.h"

#include "engine/assets/Resources.h"
#include "engine/core/JsonInteger.h"
#include "engine/core/Log.h"

std::shared_ptr<AudioResourceDic> AudioResourceDic::FromAsset(
    const std::shared_ptr<engine::DataAsset>& asset) {
    if (!asset || !asset->data.is_object()) return nullptr;
    auto dic = std::make_shared<AudioResourceDic>();
    auto it = asset->data.find("audios");
    // An object without an "audios" array gives an empty table, not null.
    if (it == asset->data.end() || !it->is_array()) return dic;
    try {
        // A field of the wrong type throws, and the catch below then gives up the whole table, not
        // just that sound. Missing fields take their defaults.
        for (auto& a : *it) {
            AudioResourceElement e;
            e.id = a.value("id", std::string());
            e.path = a.value("path", std::string());
            e.maxTrack = engine::IntegerOr(a, "maxTrack", 5);
            e.order = engine::IntegerOr(a, "order", 0);
            std::string clip = a.value("audioClip", std::string());
            if (!clip.empty()) e.audioClip = engine::Resources::Load<engine::AudioClip>(clip);
            dic->audios.push_back(std::move(e));
        }
    } catch (const std::exception& e) {
        engine::Log::Error("audio table " + asset->name() + ": " + e.what());
        return nullptr;
    }
    return dic;
}
