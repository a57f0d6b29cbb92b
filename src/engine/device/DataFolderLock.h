#pragma once
// One run at a time on a data folder: two runs writing the same player file, settings and clock would
// each lose the other's writes. The run holds a lock on "<folder>/longshot.lock" for its whole length;
// the system lets it go when the process ends, however it ends, so a killed run leaves no stale lock.
#include <string>

namespace engine {

class DataFolderLock {
public:
    // Takes the folder (which must exist) for this process; false, with why in `error`, when another
    // run holds it or the lock file cannot be opened or is anything but a regular file (a link, a
    // FIFO, a folder). Nothing in the folder is changed but the lock file made when it is missing.
    static bool Hold(const std::string& folder, std::string& error);
    static void Release();  // tests: lets the folder go
    static std::string LockFile(const std::string& folder);
};

}  // namespace engine
