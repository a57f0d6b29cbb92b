#pragma once
// Reads every table of the configuration database once at start; the typed reader (DAO) builds
// its records from these rows for the rest of the run.
#include <map>
#include <string>

#include "core/AsyncLoadProcess.h"
#include "core/Singleton.h"
#include "data/RowMap.h"

class DBListManager : public FrameWork::Singleton<DBListManager> {
public:
    // Preloads every table of the configuration database and returns a completed token.
    FrameWork::LoadToken Init();

    // Table name -> its rows in table order; filled once by Init, never changed afterwards.
    static std::map<std::string, Wexlo::Rows>& GameDataObjct();
    // Total rows preloaded (for the trace).
    static size_t RecordCount();
};
