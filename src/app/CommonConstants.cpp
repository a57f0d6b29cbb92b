/*
 * Reads the db_key program setting afresh on each call, without caching it.
 */
#include "app/CommonConstants.h"

#include "engine/ProgramSettings.h"

namespace Wexlo {

std::string CommonConstants::PASSWORD() {
    return engine::ProgramSettings::GetString("db_key", "");
}

}  // namespace Wexlo
