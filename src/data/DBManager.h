#pragma once
// Owns the one connection of the run: the configuration database opened with its key and the
// player database attached to it as schema "player". Every statement of the game goes through
// execute / executeUpdate on the main thread.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/AsyncLoadProcess.h"
#include "core/Options.h"
#include "core/Singleton.h"
#include "data/DBSession.h"
#include "data/RowMap.h"

class DBManager : public FrameWork::Singleton<DBManager> {
public:
    // --- start-up ---
    // Copies the files into the data folder, opens and attaches. The token completes on
    // success; on failure the error goes to the engine log, Failed() turns true (the start
    // sequence shows the notice) and the token stays pending, so the start stops here instead
    // of running on without data.
    FrameWork::LoadToken Init();
    bool Failed() const { return !_failure.empty(); }
    const std::string& FailureReason() const { return _failure; }  // "" when none
    // The files the last Init opened with the key, in order, once per opening: each opening
    // derives the key again, a good part of the start's time.
    const std::vector<std::string>& KeyedFiles() const { return _keyedFiles; }
    // Opens the configuration file and attaches the player file; a player file with a damaged page,
    // without every table of the packaged one (a copy cut short), or one that cannot be written, is
    // refused and left untouched. An older file gains the late tables it lacks.
    bool Open();
    bool Attach();
    void OnDestroy();

    // --- statements ---
    // All result rows (empty for statements without rows); nothing when the statement could not
    // be prepared, bound or stepped to its end.
    std::optional<Wexlo::Rows> execute(const std::string& sql, const Options& options = {});
    // Runs a statement once; false when it could not be prepared, bound or stepped.
    bool executeUpdate(const std::string& sql, const Options& options = {});
    // A statement prepared once and run many times, reset and rebound per run (a sync block
    // writes each table through one); null when it could not be prepared. Finalize it before
    // the connection closes.
    Wexlo::DBSession::Statement prepareKept(const std::string& sql);
    bool runKept(Wexlo::DBSession::Statement handle, const Options& values);
    void finalizeKept(Wexlo::DBSession::Statement handle);
    // The connection's last error text (no values, never the key).
    std::string LastError() const;

    // --- files ---
    bool CreateMultipleStageDB();
    // Whole or not at all: a failed copy leaves the data folder's file as it was.
    bool CopyFileFromStreamingAssetsToPersistentDataPath(const std::string& relativePath);
    // The same, with why it failed ("No space left on device", ...) in `error`.
    bool CopyFileFromStreamingAssetsToPersistentDataPath(const std::string& relativePath, std::string& error);
    const std::string& GetSystemDBPath() const { return _systemDBPath; }
    const std::string& GetPlayerDBPath() const { return _systemPlayerPath; }
    bool BackupPlayer() { return true; }

private:
    bool Fail(const std::string& message);
    bool AttachAs(const std::string& file, const std::string& schema);
    // Sets the failure for a player file refused as damaged; false.
    bool Damaged(const std::string& why);
    // Checks every page of the attached player file without writing to it; false, with the failure
    // set, when one is damaged or missing.
    bool PagesAreWhole();
    // Judges the attached player file without writing to it: the statements creating the late
    // tables it lacks, the way the packaged file has them (table -> statement); nothing, with the
    // failure set, when it lacks any other table of the packaged file.
    std::optional<std::map<std::string, std::string>> LateTablesToAdd();
    // Table names of an attached schema.
    std::optional<std::set<std::string>> TablesIn(const std::string& schema);
    // Table name -> creating statement of a file attached for the look only.
    std::optional<std::map<std::string, std::string>> PackagedTables(const std::string& file);

    std::unique_ptr<Wexlo::DBSession> _session;
    std::string _dataDBName;        // configuration file relative to the folder, "/DB/..."
    std::string _systemDBPath;      // configuration file that is opened
    std::string _systemPlayerPath;  // player file that is attached
    std::string _playerDBDir;       // folder of the player file, ending in "/"
    std::string _playerDBName;
    std::string _rootPath;  // the package folder
    int _encrpted = 1;      // 1 keyed files, 0 plain files
    std::string _password;  // the key from the settings; never logged
    std::string _failure;   // why the last Init or Open could not open the databases; "" when it could
    std::vector<std::string> _keyedFiles;  // opened with the key by the last Init
};
