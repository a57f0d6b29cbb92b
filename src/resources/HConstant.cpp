/*
 * Supplies the base address for downloads: a value already set wins, otherwise the development
 * setting is read and kept in the shared static.
 */
#include "resources/HConstant.h"

#include "core/KeptInstance.h"
#include "engine/core/Log.h"
#include "engine/device/ProgramSettings.h"

namespace FrameWork::HotUpdate {

const std::string& HConstant::BundleBaseUrl() {
    if (WEB_ASSETS_BUNDLE_URL.empty()) {
        WEB_ASSETS_BUNDLE_URL = engine::ProgramSettings::GetString("dev_download_url");
        // While the setting stays empty each call reads it again, but the error is logged once.
        static bool told = false;
        if (WEB_ASSETS_BUNDLE_URL.empty() && !told) {
            told = true;
            FrameWork::ClearWithManagers<HConstant>([] { told = false; });  // tests: said again in a fresh run
            engine::Log::Error("downloads: no address before the enter page sets one; set \"dev_download_url\"");
        }
    }
    return WEB_ASSETS_BUNDLE_URL;
}

}  // namespace FrameWork::HotUpdate
