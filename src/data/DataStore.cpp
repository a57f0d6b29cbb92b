/*
 * Applies sync blocks to the player tables inside a savepoint and sends the changed rows as events
 * once it is released. The schema has to be loaded first, because rows of tables it does not
 * describe are skipped. A row text is split at its bars, typed by the schema's columns and run
 * through a statement shared by that table's rows of the same operation; a failure on the way
 * undoes the whole block. Rows wait in a list until the release, and may also be noted so that
 * they can be announced again from the file after a caller's rollback.
 */
#include "data/DataStore.h"

#include <charconv>
#include <cstdio>
#include <set>

#include "core/EventDispatcher.h"
#include "data/DBManager.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace {

// Gives one field more than there are bars, so empty fields keep their place: "5||a" becomes "5",
// "" and "a", and an empty text is one empty field. The callers rely on this to match fields to
// columns by position.
std::vector<std::string> SplitFields(const std::string& text) {
    std::vector<std::string> fields;
    size_t start = 0;
    while (true) {
        size_t bar = text.find('|', start);
        fields.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) return fields;
        start = bar + 1;
    }
}

std::string Quoted(const std::string& column) {
    return "\"" + column + "\"";
}

// Compared as a double, so 1 and 1.0 both mean INTEGER. Whatever is not the number 1 or 2, a text
// "1" included, falls through to FLOAT.
const char* TypeName(const nlohmann::ordered_json& code) {
    if (code.is_number() && code.get<double>() == 1) return "INTEGER";
    if (code.is_number() && code.get<double>() == 2) return "TEXT";
    return "FLOAT";
}

// A cell as a row text writes it.
std::string CellText(const std::any& cell) {
    if (auto* v = std::any_cast<int>(&cell)) return std::to_string(*v);
    if (auto* v = std::any_cast<int64_t>(&cell)) return std::to_string(*v);
    if (auto* v = std::any_cast<double>(&cell)) {
        char text[32];
        // 17 significant digits are enough for a double to parse back to the same value, and the
        // longest such text fits the 32 bytes.
        std::snprintf(text, sizeof text, "%.17g", *v);
        return text;
    }
    if (auto* v = std::any_cast<std::string>(&cell)) return *v;
    return "";
}

// The whole text has to be the number. from_chars stops at the first character it can't use, so
// "12x" fails on the end pointer, and "2147483648" fails as an int because it is out of range. An
// empty text, a leading space or a leading "+" fails too.
template <class I>
bool ParseWhole(const std::string& text, I& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && ec == std::errc() && ptr == text.data() + text.size();
}

}  // namespace

DataStore& DataStore::Instance() {
    static DataStore* instance = new DataStore();
    return *instance;
}

bool DataStore::InitPlayerTables() {
    auto text = engine::Resources::Load<engine::TextAsset>("PlayerTableSchame");
    if (!text) {
        _playerTables.clear();
        engine::Log::Error("DataStore: the text asset \"PlayerTableSchame\" is missing");
        return false;
    }
    return InitPlayerTablesFromText(text->text());
}

bool DataStore::InitPlayerTablesFromText(const std::string& text) {
    // Emptied before parsing, so a schema that fails to load leaves no tables rather than the
    // previous ones, and blocks applied after that skip their rows.
    _playerTables.clear();
    // Key order matters: the order of "cols" is the order of every row text.
    auto schema = nlohmann::ordered_json::parse(text, nullptr, false);
    // With exceptions turned off in the parse call, broken JSON comes back as a discarded value
    // instead of being thrown.
    if (schema.is_discarded() || !schema.is_object()) {
        engine::Log::Error("DataStore: \"PlayerTableSchame\" is not valid JSON");
        return false;
    }
    auto data = schema.find("data");
    if (data == schema.end() || !data->is_array()) return true;  // no table described
    // Built aside and moved into the member at the end, so an error in a later element never
    // leaves half a schema in use.
    std::map<std::string, DataDesc> tables;
    for (const auto& element : *data) {
        if (!element.is_object() || !element.contains("tbl") || !element["tbl"].is_string()) {
            engine::Log::Error("DataStore: \"PlayerTableSchame\" has an element without \"tbl\"");
            return false;
        }
        DataDesc desc;
        desc.tableName = element["tbl"].get<std::string>();
        if (auto pk = element.find("pk"); pk != element.end() && pk->is_array()) {
            for (const auto& key : *pk)
                if (key.is_string()) desc.primaryKeys.push_back(key.get<std::string>());
        }
        if (auto cols = element.find("cols"); cols != element.end() && cols->is_object()) {
            for (const auto& [name, code] : cols->items()) desc.columns.emplace_back(name, TypeName(code));
        }
        if (!tables.emplace(desc.tableName, desc).second) {
            engine::Log::Error("DataStore: \"PlayerTableSchame\" describes " + desc.tableName + " twice");
            return false;
        }
    }
    _playerTables = std::move(tables);
    return true;
}

// nullopt means the text does not fit its column, which makes the callers in a sync block roll
// back. "3000000000" is accepted for an INTEGER column in a player_money update and refused
// elsewhere, as it exceeds int. Listeners have to cast accordingly: int64_t for those cells, int
// for other INTEGER ones. TEXT takes anything, the empty text included.
std::optional<std::any> DataStore::getColumnValue(const std::string& type, const std::string& value,
                                                  const std::string& tblName, bool inUpdate) {
    if (type == "INTEGER") {
        if (inUpdate && tblName == "player_money") {
            int64_t v = 0;
            if (!ParseWhole(value, v)) return std::nullopt;
            return std::any(v);
        }
        int v = 0;
        if (!ParseWhole(value, v)) return std::nullopt;
        return std::any(v);
    }
    if (type == "FLOAT") {
        double v = 0;
        if (!ParseWhole(value, v)) return std::nullopt;
        return std::any(v);
    }
    return std::any(value);
}

bool DataStore::handleDataSync(const nlohmann::json& json, const std::vector<std::string>& clearFirst) {
    return Apply(json, true, clearFirst);
}

bool DataStore::NotRefreshhandleDataSync(const nlohmann::json& json,
                                         const std::vector<std::string>& clearFirst) {
    return Apply(json, false, clearFirst);
}

bool DataStore::Apply(const nlohmann::json& json, bool notify, const std::vector<std::string>& clearFirst) {
    // A null block returns before the savepoint, so the clearFirst tables are not emptied either.
    if (json.is_null()) return true;
    _notifyList.clear();
    auto& db = DBManager::Instance();
    if (!json.is_object()) {
        engine::Log::Error("DataStore: a sync block that is not an object was not applied");
        return false;
    }
    // Decided once for the whole block, so its rows are either all queued for announcing or none
    // are.
    const bool announce = notify && _initialized;
    {
        // Each table's rows go through one statement, finalized when the block ends either way.
        struct Finalizer {
            DataStore& store;
            // The enclosing scope ends before the events go out, so a listener that applies
            // another block finds the statement map empty and prepares its own.
            ~Finalizer() { store.FinalizeBlockStatements(); }
        } finalizer{*this};
        // A savepoint rather than BEGIN: a block may run inside a caller's own transaction (a
        // purchase's grant and its order record) and then commits with it.
        if (!db.executeUpdate("SAVEPOINT sync_block")) {
            engine::Log::Error("DataStore: can not begin the sync block: " + db.LastError());
            return false;
        }
        // Table names come from the caller's own list, never from the block.
        for (const std::string& table : clearFirst)
            if (!db.executeUpdate("delete from " + table))
                return Rollback("can not clear " + table + ": " + db.LastError());
        // Updates run before deletes whatever their order in the JSON, so a row named in both
        // lists ends up deleted.
        for (const char* list : {"update", "delete"}) {
            auto items = json.find(list);
            if (items == json.end() || items->is_null()) continue;
            if (!items->is_array()) return Rollback(std::string("\"") + list + "\" is not a list");
            for (const auto& item : *items) {
                bool ok = list[0] == 'u' ? WriteRow(item, announce) : DeleteRow(item, announce);
                if (!ok) return false;  // rolled back already
            }
        }
        if (!db.executeUpdate("RELEASE sync_block")) return Rollback("commit failed: " + db.LastError());
    }
    if (!announce) {
        _notifyList.clear();
        return true;
    }
    // A listener may apply another reply while we send: each block sends from its own copy.
    std::vector<NotifyItem> queue = std::move(_notifyList);
    // A moved-from vector has no guaranteed content; clearing it makes sure a nested block starts
    // from an empty list.
    _notifyList.clear();
    // Has to come before the loop below, which moves each row's data out of the queue.
    if (_noted) _noted->insert(_noted->end(), queue.begin(), queue.end());
    for (auto& item : queue) {
        std::any table(item.tbl);
        // Listeners get the table name, the type (0 written, 1 deleted) and the row, in that
        // order.
        EventDispatcher::SendEvent(item.tbl,
                                   Options{std::move(table), std::any(item.type), std::any(std::move(item.data))});
    }
    return true;
}

// The operation is part of the key, so one table's REPLACE and DELETE stay apart. A failed prepare
// gives null and is not stored. The handles are valid until the block's scope ends.
Wexlo::DBSession::Statement DataStore::BlockStatement(const std::string& key,
                                                      const std::function<std::string()>& sql) {
    auto it = _blockStatements.find(key);
    if (it != _blockStatements.end()) return it->second;
    auto handle = DBManager::Instance().prepareKept(sql());
    if (handle) _blockStatements.emplace(key, handle);
    return handle;
}

void DataStore::FinalizeBlockStatements() {
    for (auto& [key, handle] : _blockStatements) DBManager::Instance().finalizeKept(handle);
    _blockStatements.clear();
}

// ROLLBACK TO undoes the work but leaves the savepoint open, so the RELEASE is needed to remove
// it; a caller's surrounding transaction stays open. It returns false so that callers can return
// its result directly. They build the reason before the call, which reads LastError before the two
// statements here run.
bool DataStore::Rollback(const std::string& why) {
    DBManager::Instance().executeUpdate("ROLLBACK TO sync_block");
    DBManager::Instance().executeUpdate("RELEASE sync_block");
    _notifyList.clear();
    engine::Log::Error("DataStore: sync block rolled back: " + why);
    return false;
}

bool DataStore::WriteRow(const nlohmann::json& item, bool announce) {
    if (!item.is_object() || !item.contains("tbl") || !item["tbl"].is_string() || !item.contains("data") ||
        !item["data"].is_string())
        return Rollback("an update item without \"tbl\" and \"data\" texts");
    const std::string tbl = item["tbl"].get<std::string>();
    auto desc = _playerTables.find(tbl);
    // Counts as success, so the rest of the block still goes in.
    if (desc == _playerTables.end()) return true;  // a table the schema does not describe
    auto fields = SplitFields(item["data"].get<std::string>());
    const auto& columns = desc->second.columns;
    // The counts must be equal, since fields find their columns by position alone. A bar inside a
    // text value also splits it and so changes the count.
    if (fields.size() != columns.size())
        return Rollback(tbl + ": the row text has " + std::to_string(fields.size()) + " values for " +
                        std::to_string(columns.size()) + " columns");
    Options values;
    values.reserve(columns.size());
    for (size_t i = 0; i < columns.size(); ++i) {
        const auto& [column, type] = columns[i];
        auto value = getColumnValue(type, fields[i], tbl, true);
        if (!value) return Rollback(tbl + ": column " + column + " is not a " + type);
        values.push_back(std::move(*value));
    }
    // For columns id and name the text is REPLACE INTO t ("id","name") VALUES (?,?), and the row
    // "7|Bob" binds 7 and "Bob". REPLACE removes an existing row with the same key first, so
    // columns the schema leaves out don't keep their old values.
    auto statement = BlockStatement("REPLACE " + tbl, [&] {
        std::string names, marks;
        for (size_t i = 0; i < columns.size(); ++i) {
            names += (i ? "," : "") + Quoted(columns[i].first);
            marks += i ? ",?" : "?";
        }
        return "REPLACE INTO " + tbl + " (" + names + ") VALUES (" + marks + ")";
    });
    auto& db = DBManager::Instance();
    if (!statement || !db.runKept(statement, values)) return Rollback(tbl + ": " + db.LastError());
    if (announce) {
        Wexlo::RowMap row;
        // The values may be moved out just because the statement has already run with them.
        for (size_t i = 0; i < columns.size(); ++i) row[columns[i].first] = std::move(values[i]);
        _notifyList.push_back({tbl, 0, std::move(row)});
    }
    return true;
}

bool DataStore::DeleteRow(const nlohmann::json& item, bool announce) {
    if (!item.is_object() || !item.contains("tbl") || !item["tbl"].is_string() || !item.contains("data") ||
        !item["data"].is_string())
        return Rollback("a delete item without \"tbl\" and \"data\" texts");
    const std::string tbl = item["tbl"].get<std::string>();
    auto desc = _playerTables.find(tbl);
    if (desc == _playerTables.end()) return true;
    auto fields = SplitFields(item["data"].get<std::string>());
    const auto& keys = desc->second.primaryKeys;
    // Extra fields are allowed, as the key columns lead the text: with the one key id, "7|Bob"
    // deletes the row where id is 7. A table without keys is refused, because its WHERE would have
    // no condition.
    if (keys.empty() || fields.size() < keys.size())
        return Rollback(tbl + ": the key text has fewer values than the table has key columns");
    Options values;
    for (size_t i = 0; i < keys.size(); ++i) {
        // Applies when the key column is not listed among the table's columns.
        std::string type = "TEXT";
        for (const auto& [column, columnType] : desc->second.columns)
            if (column == keys[i]) type = columnType;
        auto value = getColumnValue(type, fields[i], tbl, false);
        if (!value) return Rollback(tbl + ": key " + keys[i] + " is not a " + type);
        values.push_back(std::move(*value));
    }
    auto statement = BlockStatement("DELETE " + tbl, [&] {
        std::string conditions;
        for (size_t i = 0; i < keys.size(); ++i) conditions += (i ? " AND " : "") + Quoted(keys[i]) + "=?";
        return "DELETE FROM " + tbl + " WHERE " + conditions;
    });
    auto& db = DBManager::Instance();
    if (!statement || !db.runKept(statement, values)) return Rollback(tbl + ": " + db.LastError());
    if (announce) {
        Wexlo::RowMap row;
        // The event for a deleted row carries its key columns and nothing else.
        for (size_t i = 0; i < keys.size(); ++i) row[keys[i]] = std::move(values[i]);
        _notifyList.push_back({tbl, 1, std::move(row)});
    }
    return true;
}

void DataStore::NoteAnnounced(bool on) {
    if (on)
        _noted.emplace();
    else
        _noted.reset();
}

// Call it after the rollback, since it reads the rows as they stand at that moment. Noting ends
// before the first event is sent, so blocks that listeners apply in response are not noted.
void DataStore::AnnounceNotedAgain() {
    if (!_noted) return;
    std::vector<NotifyItem> noted = std::move(*_noted);
    _noted.reset();
    std::set<std::string> done;  // table and key, each row once
    for (const NotifyItem& item : noted) {
        auto desc = _playerTables.find(item.tbl);
        if (desc == _playerTables.end() || desc->second.primaryKeys.empty()) continue;
        std::string conditions, key = item.tbl;
        Options keys;
        for (const std::string& column : desc->second.primaryKeys) {
            auto value = item.data.find(column);
            // Leaves keys shorter than the primary key, which the check after the loop turns into
            // a skip.
            if (value == item.data.end()) break;
            conditions += (conditions.empty() ? "" : " AND ") + Quoted(column) + "=?";
            keys.push_back(value->second);
            key += "|" + CellText(value->second);
        }
        // A row with key 7 in table t gives "t|7", so one that was written three times is read and
        // announced once.
        if (keys.size() != desc->second.primaryKeys.size() || !done.insert(key).second) continue;
        auto rows = DBManager::Instance().execute("SELECT * FROM " + item.tbl + " WHERE " + conditions, keys);
        if (!rows) continue;
        Wexlo::RowMap row;
        int type = 1;
        if (rows->empty()) {
            for (size_t i = 0; i < keys.size(); ++i) row[desc->second.primaryKeys[i]] = keys[i];
        } else {
            // Typed as a sync block types it, so the listeners read what they read from a reply.
            type = 0;
            for (const auto& [column, columnType] : desc->second.columns) {
                auto cell = rows->front().find(column);
                // An absent or empty cell becomes "", which fails for INTEGER and FLOAT and leaves
                // that column out of the row, while TEXT keeps it as an empty text. An integer
                // cell 5 in a FLOAT column is announced as the double 5.
                auto value = getColumnValue(columnType, cell == rows->front().end() ? "" : CellText(cell->second),
                                            item.tbl, true);
                if (value) row[column] = std::move(*value);
            }
        }
        EventDispatcher::SendEvent(item.tbl, Options{std::any(item.tbl), std::any(type), std::any(std::move(row))});
    }
}

std::optional<Wexlo::Rows> DataStore::Query(const std::string& sql, const Options& options) {
    return DBManager::Instance().execute(sql, options);
}

// A separate object from DataStore::Instance(), with its own schema map, notes and _initialized
// flag. Loading the schema on one does not load it on the other, though both write through the
// same DBManager.
DataStoreSinge& DataStoreSinge::DataStore_Instance() {
    static DataStoreSinge* instance = new DataStoreSinge();
    return *instance;
}

// Opens no savepoint of its own and queues no row, so listeners do not learn of the change.
bool DataStoreSinge::excuteSql(const std::string& sql) {
    return DBManager::Instance().executeUpdate(sql);
}
