#pragma once
// The texts of a weapon content download: the offer with the content's size, and the progress in
// megabytes. Shared by every screen that offers or follows a weapon download.
#include <cstdint>
#include <optional>
#include <string>

namespace Wexlo {
class WeaponInfo;
}

class WeaponDownloadOffer {
public:
    // The content's bytes from the download size table (under the lower-case model name); none
    // without a readable entry.
    static std::optional<int64_t> SizeBytes(const Wexlo::WeaponInfo* info);
    // The text of "download010", the size in megabytes with two decimals, and "mb"; without a size
    // entry the number is left out.
    static std::string Text(const Wexlo::WeaponInfo* info);
    // "1.50/12.25mb".
    static std::string Progress(int64_t currentBytes, int64_t totalBytes);
    // Bytes as megabytes, two decimals.
    static std::string Megabytes(int64_t bytes);
    // Whether the weapon's model heads the weapon downloads under way (waiting or running), so a
    // screen follows it instead of offering it again.
    static bool IsComing(const Wexlo::WeaponInfo* info);
};
