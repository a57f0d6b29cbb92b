#pragma once
// The account records of the server sign-in. Nothing fills them in this game: `UserInfo` would
// come from the sign-in's reply, `PlayerInfo` stays empty.
#include <nlohmann/json_fwd.hpp>
#include <string>

class UserInfo {
public:
    // "id" and "token" of the reply's object; the head icon stays empty. Missing or mistyped
    // values leave the fields as they were.
    void InitWithData(const nlohmann::json& data);

    int id = 0;
    std::string token;
    std::string headIcon;
};

class PlayerInfo {
public:
    int atServerId = 0;
    int id = 0;
    int lv = 0;
    std::string name;
};
