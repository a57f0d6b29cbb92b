/*
 * Saves clips as resource paths, loads them again from those paths, and picks and starts clips for
 * the actors' sound holders.
 */
#include "battle/actors/companions/ClipFields.h"

#include "engine/assets/Resources.h"
#include "engine/core/Random.h"

namespace actorsound {

void ClipField(engine::Fields& f, const std::string& name, Clip& clip) {
    std::string path = clip ? clip->path() : "";
    f.Asset(name, path);
    // An empty path on reading leaves the clip as it was.
    if (f.reading() && !path.empty()) clip = engine::Resources::Load<engine::AudioClip>(path);
}

void ClipListField(engine::Fields& f, const std::string& name, std::vector<Clip>& clips) {
    std::vector<std::string> paths;
    for (auto& c : clips) paths.push_back(c ? c->path() : "");
    f.Field(name, paths);
    // A list the data does not name keeps its present entries.
    if (!f.reading() || !f.Raw().contains(name)) return;
    clips.clear();
    // An empty path becomes a null entry, so the later clips keep their index.
    for (auto& p : paths)
        clips.push_back(p.empty() ? nullptr : engine::Resources::Load<engine::AudioClip>(p));
}

Clip RandomClip(const std::vector<Clip>& clips) {
    if (clips.empty()) return nullptr;
    return clips[engine::Random::Range(0, static_cast<int>(clips.size()))];
}

void PlayOn(engine::AudioSource* source, const Clip& clip, bool loop) {
    if (!source || !clip) return;
    source->clip = clip;
    source->loop = loop;
    source->Play();
}

}  // namespace actorsound
