#pragma once
// Writes the "sync" block of a service reply into the player tables, all or nothing, and then
// announces every changed row on the event bus under its table's name.
#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/Options.h"
#include "data/DBSession.h"
#include "data/DataDesc.h"
#include "data/RowMap.h"

class DataStore {
public:
    struct NotifyItem {
        std::string tbl;
        int type = 0;  // 0 row written, 1 row deleted
        Wexlo::RowMap data;
    };

    static DataStore& Instance();

    // --- schema ---
    // (Re)loads the schema text asset "PlayerTableSchame"; false (with an engine log line) when
    // it is missing, unparsable or names a table twice.
    bool InitPlayerTables();
    // The same from a given text.
    bool InitPlayerTablesFromText(const std::string& text);
    const std::map<std::string, DataDesc>& PlayerTables() const { return _playerTables; }

    // --- sync blocks ---
    // Applies {update: [...], delete: [...]} in one transaction and sends one event per row once
    // _initialized is set. A failing statement or a malformed item rolls the whole block back and
    // sends nothing: false. A null json is nothing to do: true.
    // `clearFirst`: tables emptied of every row inside the same transaction before the writes (a
    // restore replaces whole tables, and a failed write must bring the old rows back).
    bool handleDataSync(const nlohmann::json& json, const std::vector<std::string>& clearFirst = {});
    // The same without events.
    bool NotRefreshhandleDataSync(const nlohmann::json& json,
                                  const std::vector<std::string>& clearFirst = {});

    // --- putting the managers back after a rollback ---
    // While on, every row a block announces is also noted (by table and key); turning it on
    // forgets what was noted before.
    void NoteAnnounced(bool on);
    // Announces each noted row again as the file holds it now (a deleted row where the file has
    // none), so the managers that heard writes a caller has since rolled back hold what the file
    // holds; then forgets them.
    void AnnounceNotedAgain();

    // --- direct SQL (no events) ---
    std::optional<Wexlo::Rows> Query(const std::string& sql, const Options& options = {});

    // A sync value typed by its column: 64-bit integers only in "player_money" updates.
    static std::optional<std::any> getColumnValue(const std::string& type, const std::string& value,
                                                  const std::string& tblName, bool inUpdate);

    // Whether table events are sent; set by the lobby's enter page, never cleared.
    bool _initialized = false;

protected:
    DataStore() = default;
    virtual ~DataStore() = default;

private:
    bool Apply(const nlohmann::json& json, bool notify, const std::vector<std::string>& clearFirst);
    // `announce`: the row goes on the event list too.
    bool WriteRow(const nlohmann::json& item, bool announce);
    bool DeleteRow(const nlohmann::json& item, bool announce);
    bool Rollback(const std::string& why);
    // The block's statement for a table's writes or deletes, prepared from sql() on first use.
    Wexlo::DBSession::Statement BlockStatement(const std::string& key, const std::function<std::string()>& sql);
    void FinalizeBlockStatements();

    std::map<std::string, DataDesc> _playerTables;  // table name -> description
    std::vector<NotifyItem> _notifyList;            // events of the block being applied
    std::optional<std::vector<NotifyItem>> _noted;  // rows announced while noting is on
    // "REPLACE <table>" / "DELETE <table>" -> its statement, for the block being applied.
    std::map<std::string, Wexlo::DBSession::Statement> _blockStatements;
};

// The direct-SQL writer of the services.
class DataStoreSinge : public DataStore {
public:
    static DataStoreSinge& DataStore_Instance();
    // Runs one complete statement; false when it failed.
    bool excuteSql(const std::string& sql);
};
