#pragma once
// A reset a scene control may offer: wipes the device settings and, on a phone, restores the
// packaged player database. Nothing in the game calls it by itself.
#include <string>

#include "engine/core/Behaviour.h"

class ClearLocalData : public engine::Behaviour {
public:
    // Deletes every device setting, then ClearPlayerData; false when the player file could not be
    // restored.
    bool ClearLocal();
    // On Android and iOS: replaces the player file with the packaged one while the connection is
    // closed, then reopens; elsewhere nothing (true).
    bool ClearPlayerData();
    // Copies package folder + relativePath to data folder + relativePath, overwriting.
    bool CopyFileFromStreamingAssetsToPersistentDataPath(const std::string& relativePath);
};
