#pragma once
// Build settings the game reads: version, folder and database file names.
#include <string>

namespace Wexlo {

class CommonConstants {
public:
    static inline const std::string STRING_GAME_VERSION = "1.0.4";
    // Name of the game's folder inside the persistent data folder.
    static inline const std::string GAME_NAME = "falcrest";
    // Nothing turns it on: the databases and language texts always come from the application package.
    static inline const bool isHotUpdata = false;

    // --- database files ---
    static inline const std::string SINGLE_DATA_DB = "/DB/data.db";
    static inline const std::string SINGLE_DATA_DB_LOCK = "/DB/data_lock.db";
    static inline const std::string PLAYER_DB = "player.db";
    static inline const std::string PLAYER_DB_LOCK = "player_lock.db";
    // The key of the keyed database files: the program setting "db_key", never a literal here.
    static std::string PASSWORD();

    // The boot scene loads the next scene directly.
    static bool AndroidOBBSupport() { return false; }
};

}  // namespace Wexlo
