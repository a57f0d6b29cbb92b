/*
 * Copies the sign-in fields from a JSON object, checking each one's type first.
 */
#include "lobby/player/UserInfo.h"

#include <nlohmann/json.hpp>

void UserInfo::InitWithData(const nlohmann::json& data) {
    if (!data.is_object()) return;
    // The type is checked because `get` throws on a mismatch: 7 is taken, "7" is ignored.
    if (auto it = data.find("id"); it != data.end() && it->is_number_integer()) id = it->get<int>();
    if (auto it = data.find("token"); it != data.end() && it->is_string()) token = it->get<std::string>();
    headIcon.clear();
}
