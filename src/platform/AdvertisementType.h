#pragma once
// The advert placements shared by the advert manager, analytics and every page that offers a video.
#include <cstdint>

enum class AdvertisementType : int32_t {
    None = 0,
    FirstPass = 1,
    NotClickAd = 2,
    RewardPass = 3,
    BlackPass = 4,
    BattleLose = 5,
    MainPageExcitation = 6,
    TaskPageExcitation = 7,
    EPPop = 8,
    TaskPageRandom = 9,
    DoubleReward = 10,
    StoreExcitationGem = 11,
    StoreExcitationGold = 12,
    CoinNotEnough = 13,
    Sign7Login = 14,
    LosePageNoEP = 15,
    AllDoubleReward = 16,
    LevelUpDouble = 17,
    OnLineAD = 18,
    DailyTaskQuicklyComplete = 19,
    GVERefresh = 22,
    InsertDelay = 100,
};
