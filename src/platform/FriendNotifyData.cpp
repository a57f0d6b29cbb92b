/*
 * Turns JSON objects into friend-notification records, all or nothing. Each CreateWithJson lists
 * its keys beside pointers to the fields of a local record, ReadFields fills them in that order,
 * and Made_FriendNotifyData returns the record only if every field was read. Extra keys in the
 * object are ignored.
 */
#include "platform/FriendNotifyData.h"

#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

namespace {

using Field_FriendNotifyData = std::pair<const char*, int32_t*>;

// Fills every field or reports that the object cannot make the record.
bool ReadFields(const nlohmann::json& json, std::initializer_list<Field_FriendNotifyData> fields) {
    if (!json.is_object()) return false;
    for (const auto& [key, out] : fields) {
        auto it = json.find(key);
        // Unsigned numbers count as integers here, but 3.0 and "3" do not and fail the record.
        if (it == json.end() || !it->is_number_integer()) return false;
        // Values above INT64_MAX are capped before the signed read. Otherwise 18446744073709551615
        // would turn into -1 and pass the 32-bit check below; capped, it is refused.
        const int64_t value = it->is_number_unsigned() && it->get<uint64_t>() > uint64_t(INT64_MAX)
                                  ? std::numeric_limits<int64_t>::max()
                                  : it->get<int64_t>();
        if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
            return false;
        *out = static_cast<int32_t>(value);
    }
    return true;
}

// ReadFields may stop halfway with some fields already written, so an incomplete record is thrown
// away here.
template <class T>
std::optional<T> Made_FriendNotifyData(T record, bool complete) {
    if (!complete) return std::nullopt;
    return record;
}

}  // namespace

std::optional<AddFriendNotifyData> AddFriendNotifyData::CreateWithJson(const nlohmann::json& json) {
    AddFriendNotifyData d;
    const bool complete = ReadFields(json, {{"player_id", &d.player_id}, {"friend_id", &d.friend_id}});
    return Made_FriendNotifyData(d, complete);
}

std::optional<PvpInviteFriendNotifyData> PvpInviteFriendNotifyData::CreateWithJson(const nlohmann::json& json) {
    PvpInviteFriendNotifyData d;
    const bool complete =
        ReadFields(json, {{"type", &d.type}, {"room", &d.room}, {"from_id", &d.from_id}, {"gid", &d.gid}});
    return Made_FriendNotifyData(d, complete);
}

std::optional<GvEInviteFriendNotifyData> GvEInviteFriendNotifyData::CreateWithJson(const nlohmann::json& json) {
    GvEInviteFriendNotifyData d;
    const bool complete = ReadFields(
        json, {{"type", &d.type}, {"room", &d.room}, {"from_id", &d.from_id}, {"gid", &d.gid}, {"stage", &d.stage}});
    return Made_FriendNotifyData(d, complete);
}
