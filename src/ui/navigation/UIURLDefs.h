#pragma once
// Request paths of the game server's operations, relative to the server's base address. Nothing
// sends to them: the local game services carry these operations out on the device.
#include <string>

class UIURLDefs {
public:
    static inline const std::string PlayerSelect = "/player/select";
    static inline const std::string WeaponLock = "/weapon/lock";
    static inline const std::string PlayerSkin = "/player/skin";
    static inline const std::string StageStart = "/stage/start";
    static inline const std::string GetNetTime = "/ServerTime";
    static inline const std::string UseItem = "/useItem";
    static inline const std::string SellItem = "/item/sell";
    static inline const std::string ShopList = "/shop/list";
    static inline const std::string DailyRefresh = "/shop/refresh";
    static inline const std::string EquipUpgrade = "/equip/upgrade";
    static inline const std::string EquipUpgradeLansq = "/lansq/equip/upgrade";
    static inline const std::string StageReset = "/stage/reset";
    static inline const std::string MainAward = "/task/main/award";
    static inline const std::string DailySign = "/player/sign";
    static inline const std::string DailyResig = "/player/resig";
    static inline const std::string DailySignAcc = "/player/sign/acc";
    static inline const std::string PlayerN7Sign = "/player/n7sign";
    static inline const std::string AchiveAward = "/achive/award";
};
