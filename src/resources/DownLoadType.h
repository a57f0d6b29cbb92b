#pragma once
// The kinds of content download and the network notices their listeners receive.
#include <string>

namespace FrameWork::HotUpdate {

enum class DownLoadType { None = 0, Chapter = 1, Weapon = 2 };

// Listeners receive the value's name ("NetworkSpeedTolower", "NetworkNormal").
enum class DownloadFaildCode { NetworkSpeedTolower = 0, NetworkNormal = 1 };

inline std::string ToString(DownloadFaildCode code) {
    return code == DownloadFaildCode::NetworkSpeedTolower ? "NetworkSpeedTolower" : "NetworkNormal";
}

}  // namespace FrameWork::HotUpdate
