#pragma once
// The friend-notification records, read from JSON objects whose keys are the field names. A text
// that is not such an object, or lacks a field or holds a non-32-bit-integer in one, makes nothing.
#include <cstdint>
#include <optional>

#include <nlohmann/json_fwd.hpp>

struct AddFriendNotifyData {
    static std::optional<AddFriendNotifyData> CreateWithJson(const nlohmann::json& json);
    bool operator==(const AddFriendNotifyData&) const = default;

    int32_t player_id = 0;
    int32_t friend_id = 0;
};

struct PvpInviteFriendNotifyData {
    static std::optional<PvpInviteFriendNotifyData> CreateWithJson(const nlohmann::json& json);
    bool operator==(const PvpInviteFriendNotifyData&) const = default;

    int32_t type = 0;
    int32_t room = 0;
    int32_t from_id = 0;  // the inviting player
    int32_t gid = 0;
};

struct GvEInviteFriendNotifyData {
    static std::optional<GvEInviteFriendNotifyData> CreateWithJson(const nlohmann::json& json);
    bool operator==(const GvEInviteFriendNotifyData&) const = default;

    int32_t type = 0;
    int32_t room = 0;
    int32_t from_id = 0;  // the inviting player
    int32_t gid = 0;
    int32_t stage = 0;
};
