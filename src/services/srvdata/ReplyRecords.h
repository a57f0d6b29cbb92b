#pragma once
// Reply records of a game server that the local services never produce; kept as plain data with
// their JSON builders (keys named like the fields).
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"

class BrokerClient;

class ConsumeItemSrvData {
public:
    int id = 0;
    int count = 0;
};

class ConsumeSrvData {
public:
    // From a JSON list of {"id", "count"}.
    static ConsumeSrvData CreateWithSrvJsonData(const nlohmann::json& json);
    std::vector<ConsumeItemSrvData> data;
};

class AccountLoginSrvData {
public:
    static AccountLoginSrvData CreateWithSrvJsonData(const nlohmann::json& json);
    std::string token;
    int type = 0;
    std::string fb_id, gc_id, gp_id;
    int pid = 0;
    std::vector<nlohmann::json> players;  // the player parts as the server sent them
};

class AccountInfo {
public:
    int type = 0;
    std::string token;
};

class DecorationSrvData {
public:
    static DecorationSrvData CreateWithSrvJsonData(const nlohmann::json& json);
    int ID = 0;
    std::string name;
    int Quality = 0;
    int isEquip = 0;
};

class AddMoney {
public:
    AddMoney() = default;
    AddMoney(int gold, int gem) : Gold(gold), Gem(gem) {}
    int Gold = 0;
    int Gem = 0;
};

class ServerInfo {
public:
    int serverId = 0;
    int regionId = 0;
    std::string serverName;
    int serverState = 0;
    int userCount = 0;
};

namespace server {

class ServerManage {
public:
    engine::Ref<BrokerClient> mClient;  // the remote-service channel
};

}  // namespace server
