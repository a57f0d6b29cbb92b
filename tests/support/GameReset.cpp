// The game's part of the reset between tests (TestReset.h), linked into every game test program.
#include "app/GameRoot.h"
#include "core/EventDispatcher.h"
#include "core/Singleton.h"
#include "support/TestReset.h"

namespace testsupport {
namespace {

const bool kAdded = [] {
    AddReset([] {
        FrameWork::ResetSingletons();
        EventDispatcher::Reset();
        GameRoot::isQuiting = false;  // set by the old root's OnDestroy
    });
    return true;
}();

}  // namespace
}  // namespace testsupport
