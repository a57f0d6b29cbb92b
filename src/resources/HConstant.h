#pragma once
// Settings of the content folder and the downloads.
#include <cstdint>
#include <string>

namespace FrameWork::HotUpdate {

class HConstant {
public:
    // --- fixed names ---
    static inline const std::string GAME_NAME = "Falcrest";
    static inline const std::string PATH_SCENE = "scene/";  // scene bundles under the content folder

    // --- the download address: base + resource version + "/" + platform + "/" + listed path ---
    // The enter page sets both once per run: the base from the host's GetServerUrl (the program
    // setting "download_url"), the version from the "config" list. Until then the base is this
    // build's development server, the program setting "dev_download_url".
    static inline std::string WEB_ASSETS_BUNDLE_URL;  // empty until first read or set
    static inline std::string SERVIER_GAME_VERSION;
    // WEB_ASSETS_BUNDLE_URL, filled from "dev_download_url" while nothing has set it.
    static const std::string& BundleBaseUrl();

    // --- limits of one file transfer ---
    static inline int DOWNLOAD_TIME_OUT = 25;  // seconds for a whole request
    // Failed attempts in a row without progress, and MD5 mismatches, after which a file gives up.
    static inline int DOWNLOAD_MAX_FAILURES = 5;
    // Progress: an attempt takes the part file at least this many bytes past the furthest any
    // attempt reached, or to the file's end (16 KiB in a request's 25 s is about 650 bytes a second).
    static inline int64_t DOWNLOAD_LEAST_GAIN = 16 * 1024;
    // Real seconds before the first retry; each further failure in a row doubles it, up to 30 s.
    static inline float DOWNLOAD_RETRY_DELAY = 1.0f;
};

}  // namespace FrameWork::HotUpdate
