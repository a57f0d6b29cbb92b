#pragma once
// The sound table, a data asset stored as "Data/AudioConfig": per sound its key, path, track limit,
// order and clip.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"

struct AudioResourceElement {
    std::string id;    // the sound's key
    std::string path;  // resource path of the clip
    int32_t maxTrack = 5;
    int32_t order = 0;
    std::shared_ptr<engine::AudioClip> audioClip;  // loaded from `audioClip` (a clip path) when given
};

class AudioResourceDic {
public:
    static inline const std::string Path = "Data/AudioConfig";  // the built-in data asset

    // The table of a data asset {"audios": [{"id", "path", "maxTrack", "order", "audioClip"}]};
    // none when the asset is missing or not of this kind.
    static std::shared_ptr<AudioResourceDic> FromAsset(const std::shared_ptr<engine::DataAsset>& asset);

    std::vector<AudioResourceElement> audios;
};
