/*
 * Looks the database key up in the program settings on every call.
 */
#include "core/CommonConstants.h"

#include "engine/device/ProgramSettings.h"

namespace Wexlo {

std::string CommonConstants::PASSWORD() {
    return engine::ProgramSettings::GetString("db_key", "");
}

}  // namespace Wexlo
