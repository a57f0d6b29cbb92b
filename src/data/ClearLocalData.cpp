#include "data/ClearLocalData.h"

#include "core/CommonConstants.h"
#include "data/DBManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/Paths.h"
#include "engine/device/Settings.h"

namespace {

const bool registered_ClearLocalData = engine::ComponentRegistry::Register<ClearLocalData>("ClearLocalData");

// "/DB/" + the player file the data layer attaches: keyed or plain, as the build opens it.
std::string PlayerFile() {
    const std::string attached = DBManager::Instance().GetPlayerDBPath();
    const std::string data = engine::Paths::DataFolder();
    if (!attached.empty() && attached.rfind(data, 0) == 0) return attached.substr(data.size());
    return "/DB/" + Wexlo::CommonConstants::PLAYER_DB_LOCK;
}

}  // namespace

bool ClearLocalData::ClearLocal() {
    engine::Settings::DeleteAll();
    return ClearPlayerData();
}

bool ClearLocalData::ClearPlayerData() {
    const engine::Platform platform = engine::Device::Platform();
    if (platform != engine::Platform::Android && platform != engine::Platform::IPhonePlayer) return true;
    auto& db = DBManager::Instance();
    const bool wasOpen = !db.GetPlayerDBPath().empty();
    const std::string file = PlayerFile();
    // The file is attached to the one connection: replacing it underneath would corrupt it.
    db.OnDestroy();
    bool restored = CopyFileFromStreamingAssetsToPersistentDataPath(file);
    if (!restored) engine::Log::Error("ClearLocalData: can not restore " + file);
    if (wasOpen && !db.Init()->IsDone()) {
        engine::Log::Error("ClearLocalData: the databases did not reopen");
        restored = false;
    }
    return restored;
}

bool ClearLocalData::CopyFileFromStreamingAssetsToPersistentDataPath(const std::string& relativePath) {
    // The start-up copy: whole or not at all.
    return DBManager::Instance().CopyFileFromStreamingAssetsToPersistentDataPath(relativePath);
}
