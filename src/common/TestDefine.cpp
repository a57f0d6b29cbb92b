/*
 * Registers the component under its name during static initialisation, and logs two fixed lines
 * when it starts.
 */
#include "common/TestDefine.h"

#include "core/Debug.h"
#include "engine/core/ComponentRegistry.h"

namespace {
const bool registered_TestDefine = engine::ComponentRegistry::Register<TestDefine>("TestDefine");
}  // namespace

void TestDefine::Start() {
    Debug::LogError("TestDefine: start");
    Debug::LogError("TestDefine: build defines read");
}
