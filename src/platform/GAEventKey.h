/*
 * Keeps the event names in one place and declares the static methods that report them. A name
 * serves twice: it is the text handed to DirectSendEvent and, for the other three methods, the key
 * of a value in the device settings. Those three read the key first and pass on a total, a first
 * value or 1, so what they do depends on earlier calls with the same name.
 */
#pragma once
// The names of the analytics design events, and the ways of sending one: at once, as a running
// total, as the first value, or once per device (the last three remember in device keys).
#include <string>

namespace SDK {

// An event should stay with one of the remembering methods, because they share the key. With 3
// stored, CalculateSendEvent(name, 2) stores 5 and passes on 5, while RecordSendEvent(name, 2)
// does nothing, as the key no longer reads 0. Totals are floats, so whole counts stay exact up to
// 16,777,216.
class GAEventKey {
public:
    // --- sending ---
    // Sends (name, value) now; the one form the game uses.
    static void DirectSendEvent(const std::string& name, float value);
    // Adds to the float device key `name` and sends the new total.
    static void CalculateSendEvent(const std::string& name, float amount);
    // Stores and sends the value while the float device key `name` still reads 0.
    static void RecordSendEvent(const std::string& name, float value);
    // Sends (name, 1) while the int device key `name` reads 0, then sets it to 1.
    static void SingleSendEvent(const std::string& name);

    // --- the catalogue, in the order the service lists them ---
    static inline const std::string NewbieTip1 = "NewbieTip1";
    static inline const std::string NewbieTip2 = "NewbieTip2";
    static inline const std::string NewbieTip3 = "NewbieTip3";
    static inline const std::string NewbieTip4 = "NewbieTip4";
    static inline const std::string NewbieTip5 = "NewbieTip5";
    // The list is not sorted by number: two other names stand between tips 5 and 6, and tip 7
    // comes further down.
    static inline const std::string NewbieKill = "NewbieKill";
    static inline const std::string NewbieHold = "NewbieHold";
    static inline const std::string NewbieTip6 = "NewbieTip6";
    static inline const std::string NewbieMove = "NewbieMove";
    static inline const std::string NewbieTipsJisu = "NewbieTipsJisu";
    static inline const std::string NewbieM25Show = "NewbieM25Show";
    static inline const std::string NewbieM25Check = "NewbieM25Check";
    static inline const std::string NewbieM25Close = "NewbieM25Close";
    static inline const std::string NewbieM25Buy = "NewbieM25Buy";
    static inline const std::string NewbieRaidStart = "NewbieRaidStart";
    static inline const std::string NewbieRaidFinish = "NewbieRaidFinish";
    static inline const std::string NewbieGiftShow = "NewbieGiftShow";
    static inline const std::string NewbieGiftClose = "NewbieGiftClose";
    static inline const std::string NewbieGiftCheck = "NewbieGiftCheck";
    static inline const std::string NewbieTip7 = "NewbieTip7";
    // A name of its own, although NewbieLoadingstart and NewbieLoadingfinish at the end of the
    // list begin with it. Keys are compared whole, so the three never share a stored value.
    static inline const std::string NewbieLoading = "NewbieLoading";
    static inline const std::string NewbieAnimation = "NewbieAnimation";
    static inline const std::string GunGet = "GunGet";
    static inline const std::string GunUp = "GunUp";
    static inline const std::string TaskAD = "TaskAD";
    static inline const std::string TaskZhuxian = "TaskZhuxian";
    static inline const std::string TaskTuxi = "TaskTuxi";
    static inline const std::string TaskItem = "TaskItem";
    static inline const std::string TaskBaotou = "TaskBaotou";
    static inline const std::string TaskSizhi = "TaskSizhi";
    static inline const std::string TaskQugan = "TaskQugan";
    // The number is part of the text, so 20 and 50 are two separate events and not values of one.
    static inline const std::string TaskShoot20 = "TaskShoot20";
    static inline const std::string TaskShoot50 = "TaskShoot50";
    static inline const std::string RoleLv = "RoleLv";
    // The spelling is part of the key. Correcting the text would make a new event, and a total
    // stored under the old text would no longer be found.
    static inline const std::string WinCout = "WinCout";
    static inline const std::string ConsumeGem = "ConsumeGem";
    static inline const std::string GiftPurchaseCount = "GiftPurchaseCount";
    static inline const std::string PurchaseEpCount = "PurchaseEpCount";
    // The one entry whose text differs from its identifier: it ends in a colon. Text appended to
    // it makes a new name and so a new key; "EnterNewChapter:2" and "EnterNewChapter:3" would be
    // remembered apart.
    static inline const std::string EnterNewChapter = "EnterNewChapter:";
    // Numbers 1 to 12 each have a Click and a Finish name, with the number written without a
    // leading zero.
    static inline const std::string RewardVideo1Click = "RewardVideo1Click";
    static inline const std::string RewardVideo1Finish = "RewardVideo1Finish";
    static inline const std::string RewardVideo2Click = "RewardVideo2Click";
    static inline const std::string RewardVideo2Finish = "RewardVideo2Finish";
    static inline const std::string RewardVideo3Click = "RewardVideo3Click";
    static inline const std::string RewardVideo3Finish = "RewardVideo3Finish";
    static inline const std::string RewardVideo4Click = "RewardVideo4Click";
    static inline const std::string RewardVideo4Finish = "RewardVideo4Finish";
    static inline const std::string RewardVideo5Click = "RewardVideo5Click";
    static inline const std::string RewardVideo5Finish = "RewardVideo5Finish";
    static inline const std::string RewardVideo6Click = "RewardVideo6Click";
    static inline const std::string RewardVideo6Finish = "RewardVideo6Finish";
    static inline const std::string RewardVideo7Click = "RewardVideo7Click";
    static inline const std::string RewardVideo7Finish = "RewardVideo7Finish";
    static inline const std::string RewardVideo8Click = "RewardVideo8Click";
    static inline const std::string RewardVideo8Finish = "RewardVideo8Finish";
    static inline const std::string RewardVideo9Click = "RewardVideo9Click";
    static inline const std::string RewardVideo9Finish = "RewardVideo9Finish";
    static inline const std::string RewardVideo10Click = "RewardVideo10Click";
    static inline const std::string RewardVideo10Finish = "RewardVideo10Finish";
    static inline const std::string RewardVideo11Click = "RewardVideo11Click";
    static inline const std::string RewardVideo11Finish = "RewardVideo11Finish";
    static inline const std::string RewardVideo12Click = "RewardVideo12Click";
    static inline const std::string RewardVideo12Finish = "RewardVideo12Finish";
    // These two Click and Buy pairs interrupt the numbered video names, which go on below with 14.
    static inline const std::string CloseAdGiftClick = "CloseAdGiftClick";
    static inline const std::string CloseAdGiftBuy = "CloseAdGiftBuy";
    static inline const std::string VIPGiftClick = "VIPGiftClick";
    static inline const std::string VIPGiftBuy = "VIPGiftBuy";
    // There is no 13, so a name built from a running number would miss the catalogue there.
    static inline const std::string RewardVideo14Click = "RewardVideo14Click";
    static inline const std::string RewardVideo14Finish = "RewardVideo14Finish";
    static inline const std::string GoldPig = "GoldPig";
    static inline const std::string DailyTasks01Push = "DailyTasks01Push";
    static inline const std::string DailyTasks01Click = "DailyTasks01Click";
    // Differs from DailyTasks01Push in the number and in the capitals of PUSH. Comparison is
    // case-sensitive, so both must be kept exactly as written.
    static inline const std::string DailyTasksPUSH = "DailyTasksPUSH";
    static inline const std::string SwordOk01Push = "SwordOk01Push";
    // The same pattern as the daily tasks: capitals and no number, beside a numbered Push name.
    static inline const std::string SwordOkPUSH = "SwordOkPUSH";
    static inline const std::string SwordOk01Buy = "SwordOk01Buy";
    // Four names from two choices, Ok or No and Buy or BuyOk. Each BuyOk name contains its Buy
    // name in full, so match the whole text and not a prefix.
    static inline const std::string InsufficientOk01Buy = "InsufficientOk01Buy";
    static inline const std::string InsufficientOk01BuyOk = "InsufficientOk01BuyOk";
    static inline const std::string InsufficientNo01Buy = "InsufficientNo01Buy";
    static inline const std::string InsufficientNo01BuyOk = "InsufficientNo01BuyOk";
    // The spelling "Dimond" belongs to the text. The number has two digits here, so 1 is written
    // "01", unlike in the RewardVideo names.
    static inline const std::string Dimond01Click = "Dimond01Click";
    static inline const std::string Dimond02Click = "Dimond02Click";
    static inline const std::string Dimond03Click = "Dimond03Click";
    static inline const std::string Dimond01Buy = "Dimond01Buy";
    static inline const std::string Dimond02Buy = "Dimond02Buy";
    static inline const std::string Dimond03Buy = "Dimond03Buy";
    // Built like the Dimond names: 01 to 03, first the Click names and then the Buy names.
    static inline const std::string Gold01Click = "Gold01Click";
    static inline const std::string Gold02Click = "Gold02Click";
    static inline const std::string Gold03Click = "Gold03Click";
    static inline const std::string Gold01Buy = "Gold01Buy";
    static inline const std::string Gold02Buy = "Gold02Buy";
    static inline const std::string Gold03Buy = "Gold03Buy";
    // The day, 1 to 7, stands inside the name, so it cannot be added as a suffix.
    static inline const std::string Sign1DayReward = "Sign1DayReward";
    static inline const std::string Sign2DayReward = "Sign2DayReward";
    static inline const std::string Sign3DayReward = "Sign3DayReward";
    static inline const std::string Sign4DayReward = "Sign4DayReward";
    static inline const std::string Sign5DayReward = "Sign5DayReward";
    static inline const std::string Sign6DayReward = "Sign6DayReward";
    static inline const std::string Sign7DayReward = "Sign7DayReward";
    static inline const std::string DistributeMission = "DistributeMission";
    // Contracts 1 and 2 each have a Start, a Success and a Fail name, and each of these is
    // remembered under its own key.
    static inline const std::string StartContract1 = "StartContract1";
    static inline const std::string SuccessContract1 = "SuccessContract1";
    static inline const std::string FailContract1 = "FailContract1";
    static inline const std::string StartContract2 = "StartContract2";
    static inline const std::string SuccessContract2 = "SuccessContract2";
    static inline const std::string FailContract2 = "FailContract2";
    // The number comes before "Claim", as the day does in the Sign names.
    static inline const std::string Fund1Claim = "Fund1Claim";
    static inline const std::string Fund2Claim = "Fund2Claim";
    // The last three end in a lower-case "finish" or "start", unlike NewbieRaidFinish and
    // NewbieRaidStart above.
    static inline const std::string NewbieLogofinish = "NewbieLogofinish";
    static inline const std::string NewbieLoadingstart = "NewbieLoadingstart";
    static inline const std::string NewbieLoadingfinish = "NewbieLoadingfinish";
};

}  // namespace SDK
