// The game's part of the reset between tests (TestReset.h), linked into every game test program.
#include "app/GameRoot.h"
#include "core/EventDispatcher.h"
#include "core/Singleton.h"
#include "support/TestReset.h"
#include "ui/navigation/PageManager.h"
#include "ui/popups/HudManager.h"

namespace testsupport {
namespace {

const bool kAdded = [] {
    AddReset([] {
        FrameWork::ResetSingletons();
        EventDispatcher::Reset();
        // The layers' notices and the language relay are registered once with the program.
        HudManager::RegLayerNotices();
        PageManager::RegLanguageRelay();
        GameRoot::isQuiting = false;  // set by the old root's OnDestroy
        PageManager::_inLoadingS = false;  // a test's scene change may never have finished loading
    });
    return true;
}();

}  // namespace
}  // namespace testsupport
