#pragma once
// The typed table reader. Configuration records come from the rows preloaded at start and are
// shared for the run (const T*); live queries run against the open connection and hand out new
// values each call, which is how player tables are read.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Assert.h"
#include "core/Options.h"
#include "core/Singleton.h"
#include "data/DBListManager.h"
#include "data/DBManager.h"
#include "data/SqlDataBase.h"

namespace Wexlo {

template <class T>
class DAO {
public:
    // --- preloaded configuration (T::ClassName names the table) ---
    // The record with that id, or null; a duplicated id keeps its first row.
    static const T* GetById(int id);
    // A new list of the shared records of a preloaded table read as T; nothing when the table
    // was not preloaded.
    static std::optional<std::vector<const T*>> GetAllInfos(const std::string& tableName);

    // --- live queries ---
    // options: column, value, column, value ...; values are bound, never written into the SQL.
    static std::optional<T> GetInfoWithCondition(const std::string& tableName, const Options& options);
    // Nothing when no row matches.
    static std::optional<std::vector<T>> GetInfosWithCondition(const std::string& tableName,
                                                               const Options& options);
    static std::optional<T> GetInfoWithSql(const std::string& sql);
    // Nothing when there are no rows.
    static std::optional<std::vector<T>> GetInfosWithSql(const std::string& sql);
    static std::optional<T> GetInfoWithSqlPrepare(const std::string& sql, const Options& options);
    // An empty list when there are no rows.
    static std::vector<T> GetInfosWithSqlPrepare(const std::string& sql, const Options& options);

private:
    using IdMap = std::map<int, std::unique_ptr<T>>;
    // T's class name -> its id map (at most one entry).
    static std::map<std::string, IdMap>& TableTDDictionary() {
        static std::map<std::string, IdMap> dictionary;
        return dictionary;
    }
    // Table name -> the records of that table read as T.
    static std::map<std::string, std::vector<std::unique_ptr<T>>>& TableListDic() {
        static std::map<std::string, std::vector<std::unique_ptr<T>>> lists;
        return lists;
    }
    // The caches are read from the preloaded rows, so they go with the managers (ResetSingletons).
    static void Cached() {
        static bool tracked = false;
        if (tracked) return;
        tracked = true;
        FrameWork::detail::Track([] {
            TableTDDictionary().clear();
            TableListDic().clear();
            tracked = false;
        });
    }
    static std::string ConditionSql(const std::string& tableName, const Options& options, Options& values);
    static std::vector<T> Read(const std::string& sql, const Options& options, bool firstOnly);
};

template <class T>
const T* DAO<T>::GetById(int id) {
    const std::string className(T::ClassName);
    auto& dictionary = TableTDDictionary();
    auto found = dictionary.find(className);
    if (found == dictionary.end()) {
        IdMap map;
        auto& tables = DBListManager::GameDataObjct();
        if (auto table = tables.find(className); table != tables.end()) {
            for (const RowMap& row : table->second) {
                auto record = std::make_unique<T>();
                record->InitWithAttributes(row);
                int key = 0;
                if (auto cell = row.find("id"); cell != row.end() && !Cell::ToInt32(cell->second, key))
                    key = 0;
                map.try_emplace(key, std::move(record));  // "SameKey": the first row wins
            }
        }
        found = dictionary.emplace(className, std::move(map)).first;
        Cached();
    }
    auto it = found->second.find(id);
    return it == found->second.end() ? nullptr : it->second.get();
}

template <class T>
std::optional<std::vector<const T*>> DAO<T>::GetAllInfos(const std::string& tableName) {
    auto& lists = TableListDic();
    auto cached = lists.find(tableName);
    if (cached == lists.end()) {
        auto& tables = DBListManager::GameDataObjct();
        auto table = tables.find(tableName);
        if (table == tables.end()) return std::nullopt;
        std::vector<std::unique_ptr<T>> records;
        records.reserve(table->second.size());
        for (const RowMap& row : table->second) {
            auto record = std::make_unique<T>();
            record->InitWithAttributes(row);
            records.push_back(std::move(record));
        }
        cached = lists.emplace(tableName, std::move(records)).first;
        Cached();
    }
    std::vector<const T*> result;
    result.reserve(cached->second.size());
    for (const auto& record : cached->second) result.push_back(record.get());
    return result;
}

template <class T>
std::string DAO<T>::ConditionSql(const std::string& tableName, const Options& options, Options& values) {
    Assert::Be(options.size() % 2 == 0, "[DAO GetInfoFromTable] options error.");
    std::string sql = "select * from " + tableName + " where ";
    for (size_t i = 0; i < options.size(); i += 2) {
        if (i > 0) sql += " and ";
        sql += Cell::ToText(options[i]) + "=?";
        values.push_back(options[i + 1]);
    }
    return sql;
}

template <class T>
std::vector<T> DAO<T>::Read(const std::string& sql, const Options& options, bool firstOnly) {
    Assert::Be(!sql.empty(), "[DAO GetInfoWithSql] sql cant be null or empty");
    std::vector<T> records;
    auto rows = DBManager::Instance().execute(sql, options);
    if (!rows) return records;  // a failing statement counts as no rows
    for (const RowMap& row : *rows) {
        T record;
        record.InitWithAttributes(row);
        records.push_back(std::move(record));
        if (firstOnly) break;
    }
    return records;
}

template <class T>
std::optional<T> DAO<T>::GetInfoWithCondition(const std::string& tableName, const Options& options) {
    Options values;
    std::string sql = ConditionSql(tableName, options, values);
    return GetInfoWithSqlPrepare(sql, values);
}

template <class T>
std::optional<std::vector<T>> DAO<T>::GetInfosWithCondition(const std::string& tableName,
                                                            const Options& options) {
    Options values;
    std::string sql = ConditionSql(tableName, options, values);
    auto records = GetInfosWithSqlPrepare(sql, values);
    if (records.empty()) return std::nullopt;
    return records;
}

template <class T>
std::optional<T> DAO<T>::GetInfoWithSql(const std::string& sql) {
    auto records = Read(sql, {}, true);
    if (records.empty()) return std::nullopt;
    return std::move(records.front());
}

template <class T>
std::optional<std::vector<T>> DAO<T>::GetInfosWithSql(const std::string& sql) {
    auto records = Read(sql, {}, false);
    if (records.empty()) return std::nullopt;
    return records;
}

template <class T>
std::optional<T> DAO<T>::GetInfoWithSqlPrepare(const std::string& sql, const Options& options) {
    auto records = Read(sql, options, true);
    if (records.empty()) return std::nullopt;
    return std::move(records.front());
}

template <class T>
std::vector<T> DAO<T>::GetInfosWithSqlPrepare(const std::string& sql, const Options& options) {
    return Read(sql, options, false);
}

}  // namespace Wexlo
