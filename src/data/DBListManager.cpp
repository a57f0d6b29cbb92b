#include "data/DBListManager.h"

#include "core/KeptInstance.h"
#include "data/DBManager.h"
#include "engine/core/Log.h"

namespace {

// "1204" -> "1,204", as the trace prints counts.
std::string Grouped(size_t n) {
    std::string digits = std::to_string(n);
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(static_cast<size_t>(i), ",");
    return digits;
}

// Table names come from the file itself, so they are quoted as identifiers.
std::string QuotedName(const std::string& name) {
    std::string quoted = "\"";
    for (char c : name) {
        quoted += c;
        if (c == '"') quoted += '"';
    }
    return quoted + "\"";
}

}  // namespace

std::map<std::string, Wexlo::Rows>& DBListManager::GameDataObjct() {
    static std::map<std::string, Wexlo::Rows> tables;
    // The rows go with the managers (ResetSingletons), as the records read from them do.
    FrameWork::ClearWithManagers<DBListManager>([] { tables.clear(); });
    return tables;
}

size_t DBListManager::RecordCount() {
    size_t n = 0;
    for (auto& [name, rows] : GameDataObjct()) n += rows.size();
    return n;
}

FrameWork::LoadToken DBListManager::Init() {
    auto& tables = GameDataObjct();
    auto names = DBManager::Instance().execute("SELECT name FROM sqlite_master WHERE type='table'");
    if (!names)
        engine::Log::Error("DBListManager: can not list the configuration tables: " +
                           DBManager::Instance().LastError());
    for (const auto& row : names.value_or(Wexlo::Rows{})) {
        for (const auto& [column, value] : row) {
            std::string name = Wexlo::Cell::ToText(value);
            // A table whose read failed holds no rows: GetAllInfos gives nothing for it rather than
            // an empty list that looks like a readable table without rows.
            auto rows = DBManager::Instance().execute("select * from main." + QuotedName(name));
            if (!rows) {
                engine::Log::Error("DBListManager: can not read the table " + name + ": " +
                                   DBManager::Instance().LastError());
                continue;
            }
            tables[name] = std::move(*rows);
        }
    }
    engine::Trace::Line("db", "DBListManager.Init: " + Grouped(tables.size()) + " tables, " +
                                  Grouped(RecordCount()) + " records");
    return FrameWork::CompletedToken();
}
