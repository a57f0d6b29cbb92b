/*
 * Builds plain records from JSON field by field, so one bad field falls back to its default
 * without losing the others. A tree of the wrong overall kind yields a default record, and the
 * caller gets no error.
 */
#include "services/srvdata/ReplyRecords.h"

namespace {

template <class T>
T Value_ReplyRecords(const nlohmann::json& json, const char* key, T fallback) {
    auto it = json.find(key);
    if (it == json.end() || it->is_null()) return fallback;
    try {
        // Number kinds convert, so 2.7 reads as 2 for an int, while the text "2" throws and gives
        // the fallback.
        return it->get<T>();
    } catch (const nlohmann::json::exception&) {
        return fallback;  // a value of another type reads as absent
    }
}

}  // namespace

ConsumeSrvData ConsumeSrvData::CreateWithSrvJsonData(const nlohmann::json& json) {
    ConsumeSrvData record;
    if (!json.is_array()) return record;
    for (const auto& item : json) {
        // Other entries are dropped, so data may be shorter than the list; an empty object still
        // adds an item of zeros.
        if (!item.is_object()) continue;
        record.data.push_back({Value_ReplyRecords(item, "id", 0), Value_ReplyRecords(item, "count", 0)});
    }
    return record;
}

AccountLoginSrvData AccountLoginSrvData::CreateWithSrvJsonData(const nlohmann::json& json) {
    AccountLoginSrvData record;
    if (!json.is_object()) return record;
    // The type is spelled out because "" alone would make T a const char*.
    record.token = Value_ReplyRecords<std::string>(json, "token", "");
    record.type = Value_ReplyRecords(json, "type", 0);
    record.fb_id = Value_ReplyRecords<std::string>(json, "fb_id", "");
    record.gc_id = Value_ReplyRecords<std::string>(json, "gc_id", "");
    record.gp_id = Value_ReplyRecords<std::string>(json, "gp_id", "");
    record.pid = Value_ReplyRecords(json, "pid", 0);
    if (auto players = json.find("players"); players != json.end() && players->is_array())
        record.players.assign(players->begin(), players->end());
    return record;
}

DecorationSrvData DecorationSrvData::CreateWithSrvJsonData(const nlohmann::json& json) {
    DecorationSrvData record;
    if (!json.is_object()) return record;
    record.ID = Value_ReplyRecords(json, "ID", 0);
    record.name = Value_ReplyRecords<std::string>(json, "name", "");
    record.Quality = Value_ReplyRecords(json, "Quality", 0);
    record.isEquip = Value_ReplyRecords(json, "isEquip", 0);
    return record;
}
