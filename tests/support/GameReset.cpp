// The game's part of the reset between tests (TestReset.h), linked into every game test program.
#include "app/Booter.h"
#include "app/FpsShow.h"
#include "app/GameRoot.h"
#include "app/QualityUtils.h"
#include "armory/StorageManager.h"
#include "battle/stage/GameRoutine.h"
#include "battle/stage/LevelManager.h"
#include "battle/stage/LevelScoreManager.h"
#include "battle/stage/PVEGameManager.h"
#include "battle/stage/TaskManager.h"
#include "battle/stage/ambient/SceneCarRun.h"
#include "battle/stage/debug/CheatManager.h"
#include "common/GlobalMiscData.h"
#include "common/TimeUtil.h"
#include "core/EventDispatcher.h"
#include "core/Singleton.h"
#include "data/Localization.h"
#include "lobby/rating/RateUtil.h"
#include "platform/Platform.h"
#include "progression/signin/SignPage.h"
#include "resources/HConstant.h"
#include "support/TestReset.h"
#include "ui/navigation/PageManager.h"
#include "ui/popups/HudManager.h"

namespace testsupport {
namespace {

// The flags, knobs and caches the game keeps in open statics, as a fresh run has them. Kept lists
// and caches behind functions are emptied by ResetSingletons (ClearWithManagers, KeptInstance).
void ResetGameStatics() {
    GameRoot::isQuiting = false;       // set by the old root's OnDestroy
    PageManager::_inLoadingS = false;  // a test's scene change may never have finished loading
    Booter::_screenWidth = Booter::_screenHeight = Booter::_currHW = 0;
    Booter::_defaultScale = 1;
    Booter::_isSign = false;
    Booter::obb_package.clear();
    Booter::obb_version = 0;
    QualityUtils::IsIos = QualityUtils::IsIPad = false;
    FpsShow::mLastFps = 0;
    SignPage::isSign = false;
    RateUtil::rateFlag = false;
    RateUtil::packageName.clear();
    TimeUtil::_serverOffset = 0;
    TimeUtil::IsSync = false;
    GlobalMiscData::_tutorialPahse = 0;
    StorageManager::_needShowWeapons.clear();
    Wexlo::Localization::curFont.reset();
    SDK::Platform::Instance.reset();
    FrameWork::HotUpdate::HConstant::WEB_ASSETS_BUNDLE_URL.clear();
    FrameWork::HotUpdate::HConstant::SERVIER_GAME_VERSION.clear();
    // The battle's.
    Wexlo::LevelManager::ResetStatics();
    using LSM = LevelScoreManager;
    LSM::stageLevel = {};
    LSM::killcount = {};
    LSM::headShoot = {};
    LSM::limbakill = {};
    LSM::chestkill = {};
    LSM::gemkill = {};
    LSM::holdBreathCount = {};
    LSM::comboKill = {};
    SceneCarRun::ClearCaches();
    TaskManager::enableCheckLevelEnd = true;
    PVEGameManager::friendId = -1;
    GameRoutine::skills = std::make_shared<EquipSkillList>();
    CheatManager::_enableBloom = false;
    CheatManager::_colorScale = CheatManager::_agonyTint = 1;
    CheatManager::_red = CheatManager::_green = CheatManager::_blue = 1;
    CheatManager::Intensity = 0.5f;
}

const bool kAdded = [] {
    AddReset([] {
        FrameWork::ResetSingletons();
        EventDispatcher::Reset();
        // The layers' notices and the language relay are registered once with the program.
        HudManager::RegLayerNotices();
        PageManager::RegLanguageRelay();
        ResetGameStatics();
    });
    return true;
}();

}  // namespace
}  // namespace testsupport
