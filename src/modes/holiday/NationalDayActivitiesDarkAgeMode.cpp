/*
 * Registers an otherwise empty component by name, through a namespace-scope constant initialised
 * with the program.
 */
#include "modes/holiday/NationalDayActivitiesDarkAgeMode.h"

#include "engine/core/ComponentRegistry.h"

namespace {
const bool registered_NationalDayActivitiesDarkAgeMode =
    engine::ComponentRegistry::Register<NationalDayActivitiesDarkAgeMode>("NationalDayActivitiesDarkAgeMode");
}  // namespace
