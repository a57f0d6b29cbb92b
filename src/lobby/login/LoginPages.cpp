/*
 * Registers three page classes by name during static initialisation; they add nothing to PageBase,
 * so no other code is needed.
 */
#include "lobby/login/LoginPages.h"

#include "engine/core/ComponentRegistry.h"

namespace {
const bool loadingRegistered = engine::ComponentRegistry::Register<LoginLoadingPage>("LoginLoadingPage");
const bool loginRegistered = engine::ComponentRegistry::Register<LoginPage>("LoginPage");
const bool mainRegistered = engine::ComponentRegistry::Register<mianpage>("mianpage");
}  // namespace
