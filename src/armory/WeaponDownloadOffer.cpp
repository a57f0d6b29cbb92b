/*
 * Turns a weapon's model name into the strings a download prompt shows. Text asks SizeBytes for
 * the size and formats it through Megabytes, as Progress does, while IsComing reads the download
 * manager's queue. Nothing is cached here, so each call reflects the manager's current tables.
 */
#include "armory/WeaponDownloadOffer.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>

#include "data/Localization.h"
#include "data/records/WeaponRecords.h"
#include "resources/DownloadMgr.h"

std::optional<int64_t> WeaponDownloadOffer::SizeBytes(const Wexlo::WeaponInfo* info) {
    if (!info) return std::nullopt;
    std::string key = info->prefab_name;
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    const auto& sizes = FrameWork::HotUpdate::DownloadMgr::Instance().DownloadResourceSizeDic;
    auto it = sizes.find(key);
    if (it == sizes.end()) return std::nullopt;
    int64_t bytes = 0;
    const std::string& text = it->second;
    // from_chars stops quietly at the first foreign character: "12x" parses as 12 with end short
    // of the text, so the test below needs both ec and end.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), bytes);
    // A damaged entry shows no number rather than a wrong one.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return bytes;
}

std::string WeaponDownloadOffer::Text(const Wexlo::WeaponInfo* info) {
    const auto bytes = SizeBytes(info);
    return Wexlo::Localization::GetText("download010") + " " + (bytes ? Megabytes(*bytes) : std::string()) +
           "mb";
}

std::string WeaponDownloadOffer::Progress(int64_t currentBytes, int64_t totalBytes) {
    return Megabytes(currentBytes) + "/" + Megabytes(totalBytes) + "mb";
}

std::string WeaponDownloadOffer::Megabytes(int64_t bytes) {
    char text[32];
    // Dividing as double keeps the fraction: 12845056 bytes give 12.25.
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(bytes) / 1024 / 1024);
    return text;
}

bool WeaponDownloadOffer::IsComing(const Wexlo::WeaponInfo* info) {
    // The manager drops a download from its waiting queue the moment it starts; the weapon list
    // keeps it while it runs.
    const auto& queue = FrameWork::HotUpdate::DownloadMgr::Instance().TestDownloadQueue;
    // Only the front entry counts, and the name is compared in its stored case, unlike the size
    // lookup.
    return info && !queue.empty() && queue.front() && queue.front()->AssetName() == info->prefab_name;
}
