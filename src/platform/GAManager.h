#pragma once
// The front of the analytics reports: every entry sends one fixed design event (value 1), or
// passes a progression or resource event through. Holds nothing and reads nothing back.
#include <string>

#include "platform/AdvertisementType.h"

class GAManager {
public:
    enum class GAProgressionStatus { start = 0, complete = 1, fail = 2 };
    enum class GAResourceFlowType { source = 0, sink = 1 };

    // --- pass-through ---
    void NewProgressionEvent(GAProgressionStatus status, const std::string& chapter, const std::string& model,
                             const std::string& stageLevel);
    void NewResourceEvent(GAResourceFlowType flowType, const std::string& currency, float amount,
                          const std::string& itemType, const std::string& itemId);
    // (name, 1), for the advert bridge's click events.
    void Advertisement(const std::string& eventName);
    // The finish event of a rewarded video; nothing for a placement without a video number.
    void AdvertismentComplete(AdvertisementType placement, AdvertisementType context);
    // The step once per device, then the newcomer event the step stands for, on every call.
    void TutorialCheck(const std::string& stepName);

    // --- newcomer ---
    void NewbieTip1();
    void NewbieTip2();
    void NewbieTip3();
    void NewbieTip4();
    void NewbieTip5();
    void NewbieTip6();
    void NewbieTip7();
    void NewbieJisu();
    void NewbieKill();
    void NewbieHold();
    void NewbieMove();
    void NewbieM25Show();
    void NewbieM25Check();
    void NewbieM25Close();
    void NewbieM25Buy();
    void NewbieRaidStart();
    void NewbieRaidFinish();
    void NewbieGiftShow();
    void NewbieGiftCheck();
    void NewbieGiftClose();
    void NewbieLoading();
    void NewbieAnimation();
    void NewbieLogofinish();
    void NewbieLoadingstart();
    void NewbieLoadingfinish();

    // --- tasks and progress ---
    void TaskAD();
    void TaskZhuxian();
    void TaskTuxi();
    void TaskItem();
    void TaskBaotou();
    void TaskSizhi();
    void TaskQugan();
    void TaskShoot20();
    void TaskShoot50();
    void RoleLv(int level);
    void StageWinDay(int stageId);
    void EnterNewChapter(int chapterId);
    void Sign1DayReward();
    void Sign2DayReward();
    void Sign3DayReward();
    void Sign4DayReward();
    void Sign5DayReward();
    void Sign6DayReward();
    void Sign7DayReward();

    // --- armory ---
    void GunGet(int itemId);
    void GunUp(int weaponId);

    // --- contracts ---
    void DistributeMission();
    void StartContract1();
    void SuccessContract1();
    void FailContract1();
    void StartContract2();
    void SuccessContract2();
    void FailContract2();
    void RewardVideo14Click();
    void RewardVideo14Finish();

    // --- offers and store ---
    void Fund1Claim();
    void Fund2Claim();
    void VipGiftClick();
    void CloseADClick();
    void CloseADBuy();
    void GoldPigLevelBuyNum(int level);
    void DailyTasksWeaponPagePopNum();
    void DailyTasksWeaponPageBuyBtnCilckNum();
    void DailyTasksWeaponNum(int weaponId);
    void FirePlentyWinWeaponNum();
    void FirePlentyWinWeaponIdNum(int weaponId);
    void FirePlentyWinWeaponBtnClickNum();
    void FireInsufficientWinWeaponClickNum();
    void FireInsufficientWinWeaponBuyNum();
    void FireInsufficientLoseWeaponCilckNum();
    void FireInsufficientLoseWeaponBuy();
    void ThreeDimond01ClickNum();
    void ThreeDimond02ClickNum();
    void ThreeDimond03ClickNum();
    void ThreeGolo01ClickNum();
    void ThreeGolo02ClickNum();
    void ThreeGolo03ClickNum();
    void ThreeDimond01BuyNum();
    void ThreeDimond02BuyNum();
    void ThreeDimond03BuyNum();
    void ThreeGold01BuyNum();
    void ThreeGold02BuyNum();
    void ThreeGold03BuyNum();
};
