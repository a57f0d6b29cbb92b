/*
 * Turns calls from the game into analytics reports. The named entries pass a GAEventKey text to
 * Send_GAManager, the one place here that calls DirectSendEvent; SendNoted adds a log line on the
 * way there and SendNumbered a number. Progression and resource events take another path, straight
 * to the bridge held by FalcrestSDKMgr. Rewarded-video finishes and tutorial steps first have
 * their event name worked out, from a switch and from a table. No entry keeps state, so none
 * relies on an earlier call.
 */
#include "platform/GAManager.h"

#include "engine/core/Log.h"
#include "platform/FalcrestSDKMgr.h"
#include "platform/GAEventKey.h"
#include "platform/GASDK.h"

using SDK::GAEventKey;

namespace {

// The named entries, numbered names, finish events and tutorial events all end here, so a change
// to the value 1 changes every one of them.
void Send_GAManager(const std::string& name) {
    GAEventKey::DirectSendEvent(name, 1);
}

// These few also go to the engine's log, so a tester can follow them on a device.
void SendNoted(const std::string& name) {
    // Written before the send, so the line shows that the game asked for the report, not that it
    // arrived.
    engine::Log::Info("SDK: " + name);
    Send_GAManager(name);
}

// The number is appended in decimal with no separator and no range check: a key "Lv" with 12 gives
// "Lv12", with -1 "Lv-1". Each different number therefore makes its own event name.
void SendNumbered(const std::string& name, int number) {
    Send_GAManager(name + std::to_string(number));
}

// Null before the bridges exist (early start-up, tests).
SDK::GASDK* Bridge_GAManager() {
    // A borrowed pointer: the manager keeps ownership. It is fetched anew for each report, so a
    // bridge created later is picked up by the next call.
    return SDK::FalcrestSDKMgr::GetInstance().MyGASDK.get();
}

// The video number the finish and click events carry; 0 for a placement without one.
int VideoNumber(AdvertisementType placement) {
    // The numbers become part of the event names, so renumbering a case splits its reports between
    // an old and a new name. A new placement falls to 0, and sends no finish event, until it gets
    // a case here.
    switch (placement) {
        case AdvertisementType::MainPageExcitation:
            return 1;
        case AdvertisementType::TaskPageExcitation:
            return 2;
        case AdvertisementType::EPPop:
            return 3;
        case AdvertisementType::TaskPageRandom:
            return 4;
        case AdvertisementType::DoubleReward:
            return 5;
        case AdvertisementType::StoreExcitationGem:
            return 6;
        case AdvertisementType::StoreExcitationGold:
            return 7;
        case AdvertisementType::CoinNotEnough:
            return 8;
        case AdvertisementType::LosePageNoEP:
            return 9;
        case AdvertisementType::AllDoubleReward:
            return 10;
        case AdvertisementType::DailyTaskQuicklyComplete:
            return 11;
        case AdvertisementType::LevelUpDouble:
            return 12;
        default:
            return 0;
    }
}

// The event is held by reference, so the string it binds to has to live as long as the table.
struct TutorialNewbieEvent {
    const char* step;
    const std::string& event;
};

// Steps are compared as whole strings, and steps without a row, such as "TutorialEquipWeapon-2",
// have no newcomer event. The eight steps differ from each other, so a call matches one row at
// most; a repeated step would send the event of each of its rows.
const TutorialNewbieEvent kTutorialEvents[] = {
    {"TutorialShoot-1", GAEventKey::NewbieTip2},
    {"TutorialShoot-2", GAEventKey::NewbieTip3},
    {"TutorialEquipWeapon-1", GAEventKey::NewbieTip4},
    {"TutorialEquipWeapon-3", GAEventKey::NewbieTip5},
    {"TutorialUpgradeWeaponPart-1", GAEventKey::NewbieTip6},
    {"TutorialSkillSecond-1", GAEventKey::NewbieMove},
    {"TutorialSkillSecond-4", GAEventKey::NewbieTipsJisu},
    {"TutorialBattle-1", GAEventKey::NewbieTip7},
};

}  // namespace

// --- pass-through ---

void GAManager::NewProgressionEvent(GAProgressionStatus status, const std::string& chapter,
                                    const std::string& model, const std::string& stageLevel) {
    // Without a bridge the event is dropped, not kept for later. The cast relies on the enum
    // values matching the bridge's codes, so fail arrives as 2.
    if (auto* bridge = Bridge_GAManager())
        bridge->AddProgressionEvents(static_cast<int>(status), chapter, model, stageLevel);
}

// The direction is told by flowType alone: amount is passed on as given, and its sign is not
// checked.
void GAManager::NewResourceEvent(GAResourceFlowType flowType, const std::string& currency, float amount,
                                 const std::string& itemType, const std::string& itemId) {
    if (auto* bridge = Bridge_GAManager())
        bridge->AddResourceEvents(static_cast<int>(flowType), currency, amount, itemType, itemId);
}

// The caller builds the whole name. No VideoNumber lookup happens here, so no placement is
// filtered out as it is for the finish event.
void GAManager::Advertisement(const std::string& eventName) {
    Send_GAManager(eventName);
}

// Builds the name from the placement's number. DoubleReward without a context gives
// "RewardVideo5Finish"; with one it gives "RewardVideo5FinishRewardVideo10Finish". The context is
// only compared with None, so which other value it has makes no difference.
void GAManager::AdvertismentComplete(AdvertisementType placement, AdvertisementType context) {
    const int number = VideoNumber(placement);
    if (number == 0) return;
    // Has to agree with the 10 that VideoNumber gives AllDoubleReward; otherwise that placement
    // would finish under two different names, depending on the context.
    const std::string allDouble = "RewardVideo10Finish";
    if (context == AdvertisementType::None) {
        Send_GAManager("RewardVideo" + std::to_string(number) + "Finish");
    } else if (placement == AdvertisementType::AllDoubleReward) {
        // The offer's own placement sends its name once, where the branch below would give
        // "RewardVideo10FinishRewardVideo10Finish".
        Send_GAManager(allDouble);
    } else {
        // A video of the automatic double-reward offer counts for both placements in one name.
        Send_GAManager("RewardVideo" + std::to_string(number) + "Finish" + allDouble);
    }
}

// The raw step name is reported whether or not the table knows it. "TutorialBattle-1" sends its
// own name and then NewbieTip7; "TutorialBattle-2" sends only its own name.
void GAManager::TutorialCheck(const std::string& stepName) {
    GAEventKey::SingleSendEvent(stepName);
    for (const auto& entry : kTutorialEvents)
        if (stepName == entry.step) Send_GAManager(entry.event);
}

// --- named events ---

void GAManager::NewbieTip1() {
    // The first tip has no row in kTutorialEvents, so in this class it is sent only by this call.
    Send_GAManager(GAEventKey::NewbieTip1);
}
// TutorialCheck sends this same event for "TutorialShoot-1", and the other tips up to 7 have a row
// too. A caller that uses both ways for one step reports it twice.
void GAManager::NewbieTip2() {
    Send_GAManager(GAEventKey::NewbieTip2);
}
void GAManager::NewbieTip3() {
    Send_GAManager(GAEventKey::NewbieTip3);
}
void GAManager::NewbieTip4() {
    Send_GAManager(GAEventKey::NewbieTip4);
}
void GAManager::NewbieTip5() {
    Send_GAManager(GAEventKey::NewbieTip5);
}
void GAManager::NewbieTip6() {
    Send_GAManager(GAEventKey::NewbieTip6);
}
void GAManager::NewbieTip7() {
    Send_GAManager(GAEventKey::NewbieTip7);
}
// Also sent by TutorialCheck, for "TutorialSkillSecond-4".
void GAManager::NewbieJisu() {
    Send_GAManager(GAEventKey::NewbieTipsJisu);
}
void GAManager::NewbieKill() {
    Send_GAManager(GAEventKey::NewbieKill);
}
void GAManager::NewbieHold() {
    Send_GAManager(GAEventKey::NewbieHold);
}
// Also sent by TutorialCheck, for "TutorialSkillSecond-1".
void GAManager::NewbieMove() {
    Send_GAManager(GAEventKey::NewbieMove);
}
void GAManager::NewbieM25Show() {
    Send_GAManager(GAEventKey::NewbieM25Show);
}
void GAManager::NewbieM25Check() {
    Send_GAManager(GAEventKey::NewbieM25Check);
}
void GAManager::NewbieM25Close() {
    Send_GAManager(GAEventKey::NewbieM25Close);
}
void GAManager::NewbieM25Buy() {
    Send_GAManager(GAEventKey::NewbieM25Buy);
}
void GAManager::NewbieRaidStart() {
    Send_GAManager(GAEventKey::NewbieRaidStart);
}
void GAManager::NewbieRaidFinish() {
    Send_GAManager(GAEventKey::NewbieRaidFinish);
}
void GAManager::NewbieGiftShow() {
    Send_GAManager(GAEventKey::NewbieGiftShow);
}
void GAManager::NewbieGiftCheck() {
    Send_GAManager(GAEventKey::NewbieGiftCheck);
}
void GAManager::NewbieGiftClose() {
    Send_GAManager(GAEventKey::NewbieGiftClose);
}
void GAManager::NewbieLoading() {
    Send_GAManager(GAEventKey::NewbieLoading);
}
void GAManager::NewbieAnimation() {
    Send_GAManager(GAEventKey::NewbieAnimation);
}
// This and the next two entries use SendNoted, so they show in the engine's log; NewbieLoading and
// NewbieAnimation above do not.
void GAManager::NewbieLogofinish() {
    SendNoted(GAEventKey::NewbieLogofinish);
}
void GAManager::NewbieLoadingstart() {
    SendNoted(GAEventKey::NewbieLoadingstart);
}
void GAManager::NewbieLoadingfinish() {
    SendNoted(GAEventKey::NewbieLoadingfinish);
}
// The task entries keep no count and test no condition: the caller decides when a task is worth a
// report.
void GAManager::TaskAD() {
    Send_GAManager(GAEventKey::TaskAD);
}
void GAManager::TaskZhuxian() {
    Send_GAManager(GAEventKey::TaskZhuxian);
}
void GAManager::TaskTuxi() {
    Send_GAManager(GAEventKey::TaskTuxi);
}
void GAManager::TaskItem() {
    Send_GAManager(GAEventKey::TaskItem);
}
void GAManager::TaskBaotou() {
    Send_GAManager(GAEventKey::TaskBaotou);
}
void GAManager::TaskSizhi() {
    Send_GAManager(GAEventKey::TaskSizhi);
}
void GAManager::TaskQugan() {
    Send_GAManager(GAEventKey::TaskQugan);
}
void GAManager::TaskShoot20() {
    Send_GAManager(GAEventKey::TaskShoot20);
}
void GAManager::TaskShoot50() {
    Send_GAManager(GAEventKey::TaskShoot50);
}
// One fixed key for each of the seven days. The caller picks the day, and nothing here checks that
// the days come in order.
void GAManager::Sign1DayReward() {
    SendNoted(GAEventKey::Sign1DayReward);
}
void GAManager::Sign2DayReward() {
    SendNoted(GAEventKey::Sign2DayReward);
}
void GAManager::Sign3DayReward() {
    SendNoted(GAEventKey::Sign3DayReward);
}
void GAManager::Sign4DayReward() {
    SendNoted(GAEventKey::Sign4DayReward);
}
void GAManager::Sign5DayReward() {
    SendNoted(GAEventKey::Sign5DayReward);
}
void GAManager::Sign6DayReward() {
    SendNoted(GAEventKey::Sign6DayReward);
}
void GAManager::Sign7DayReward() {
    SendNoted(GAEventKey::Sign7DayReward);
}
void GAManager::DistributeMission() {
    Send_GAManager(GAEventKey::DistributeMission);
}
// Start, success and fail are not tied to each other: a success can be sent without its start, so
// the order is up to the caller.
void GAManager::StartContract1() {
    Send_GAManager(GAEventKey::StartContract1);
}
void GAManager::SuccessContract1() {
    Send_GAManager(GAEventKey::SuccessContract1);
}
void GAManager::FailContract1() {
    Send_GAManager(GAEventKey::FailContract1);
}
void GAManager::StartContract2() {
    Send_GAManager(GAEventKey::StartContract2);
}
void GAManager::SuccessContract2() {
    Send_GAManager(GAEventKey::SuccessContract2);
}
void GAManager::FailContract2() {
    Send_GAManager(GAEventKey::FailContract2);
}
// VideoNumber stops at 12, so AdvertismentComplete cannot produce the names for 14; these two
// entries send them from fixed keys.
void GAManager::RewardVideo14Click() {
    Send_GAManager(GAEventKey::RewardVideo14Click);
}
void GAManager::RewardVideo14Finish() {
    Send_GAManager(GAEventKey::RewardVideo14Finish);
}
void GAManager::Fund1Claim() {
    Send_GAManager(GAEventKey::Fund1Claim);
}
void GAManager::Fund2Claim() {
    Send_GAManager(GAEventKey::Fund2Claim);
}
// The one entry among the offers that also goes to the engine's log.
void GAManager::VipGiftClick() {
    SendNoted(GAEventKey::VIPGiftClick);
}
void GAManager::CloseADClick() {
    Send_GAManager(GAEventKey::CloseAdGiftClick);
}
void GAManager::CloseADBuy() {
    Send_GAManager(GAEventKey::CloseAdGiftBuy);
}
// Sends no weapon id; DailyTasksWeaponNum reports the id as a separate event under another key.
void GAManager::DailyTasksWeaponPagePopNum() {
    Send_GAManager(GAEventKey::DailyTasks01Push);
}
void GAManager::DailyTasksWeaponPageBuyBtnCilckNum() {
    Send_GAManager(GAEventKey::DailyTasks01Click);
}
void GAManager::FirePlentyWinWeaponNum() {
    Send_GAManager(GAEventKey::SwordOk01Push);
}
// The click goes out under the key ending in Buy, so go by the method and not by the key when
// reading the reports.
void GAManager::FirePlentyWinWeaponBtnClickNum() {
    Send_GAManager(GAEventKey::SwordOk01Buy);
}
// The Click method sends the key ending in Buy and the Buy method the one ending in BuyOk. The
// Lose pair below follows the same pattern with its own keys.
void GAManager::FireInsufficientWinWeaponClickNum() {
    Send_GAManager(GAEventKey::InsufficientOk01Buy);
}
void GAManager::FireInsufficientWinWeaponBuyNum() {
    Send_GAManager(GAEventKey::InsufficientOk01BuyOk);
}
void GAManager::FireInsufficientLoseWeaponCilckNum() {
    Send_GAManager(GAEventKey::InsufficientNo01Buy);
}
void GAManager::FireInsufficientLoseWeaponBuy() {
    Send_GAManager(GAEventKey::InsufficientNo01BuyOk);
}
void GAManager::ThreeDimond01ClickNum() {
    Send_GAManager(GAEventKey::Dimond01Click);
}
void GAManager::ThreeDimond02ClickNum() {
    Send_GAManager(GAEventKey::Dimond02Click);
}
void GAManager::ThreeDimond03ClickNum() {
    Send_GAManager(GAEventKey::Dimond03Click);
}
// These click methods spell Golo and the buy methods below spell Gold, but both groups use the
// Gold keys.
void GAManager::ThreeGolo01ClickNum() {
    Send_GAManager(GAEventKey::Gold01Click);
}
void GAManager::ThreeGolo02ClickNum() {
    Send_GAManager(GAEventKey::Gold02Click);
}
void GAManager::ThreeGolo03ClickNum() {
    Send_GAManager(GAEventKey::Gold03Click);
}
void GAManager::ThreeDimond01BuyNum() {
    Send_GAManager(GAEventKey::Dimond01Buy);
}
void GAManager::ThreeDimond02BuyNum() {
    Send_GAManager(GAEventKey::Dimond02Buy);
}
void GAManager::ThreeDimond03BuyNum() {
    Send_GAManager(GAEventKey::Dimond03Buy);
}
void GAManager::ThreeGold01BuyNum() {
    Send_GAManager(GAEventKey::Gold01Buy);
}
void GAManager::ThreeGold02BuyNum() {
    Send_GAManager(GAEventKey::Gold02Buy);
}
void GAManager::ThreeGold03BuyNum() {
    Send_GAManager(GAEventKey::Gold03Buy);
}

// This and the entries below go through SendNumbered, so the caller's number ends up in the event
// name and not in its value, which stays 1.
void GAManager::RoleLv(int level) {
    SendNumbered(GAEventKey::RoleLv, level);
}
// The number is the stage's id, not a count of wins or days.
void GAManager::StageWinDay(int stageId) {
    SendNumbered(GAEventKey::WinCout, stageId);
}
void GAManager::EnterNewChapter(int chapterId) {
    SendNumbered(GAEventKey::EnterNewChapter, chapterId);
}
// The id is used as the caller gives it: an item id here, a weapon id in GunUp, with no conversion
// between the two.
void GAManager::GunGet(int itemId) {
    SendNumbered(GAEventKey::GunGet, itemId);
}
void GAManager::GunUp(int weaponId) {
    SendNumbered(GAEventKey::GunUp, weaponId);
}
void GAManager::GoldPigLevelBuyNum(int level) {
    SendNumbered(GAEventKey::GoldPig, level);
}
void GAManager::DailyTasksWeaponNum(int weaponId) {
    SendNumbered(GAEventKey::DailyTasksPUSH, weaponId);
}
// Goes with FirePlentyWinWeaponNum, which sends a fixed key without the id; neither calls the
// other.
void GAManager::FirePlentyWinWeaponIdNum(int weaponId) {
    SendNumbered(GAEventKey::SwordOkPUSH, weaponId);
}
