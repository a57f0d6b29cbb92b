#include "store/StoreManager.h"

#include "progression/UserRoleManager.h"

bool StoreManager::IsMoneyEnoughToPurchase(const Currency& price) {
    const auto& role = UserRoleManager::Instance().userRoleInfo;
    if (!role) return false;
    const auto& held = role->srvData;
    switch (price.PriceType) {
        case PriceType::Gold:
            return held.gold >= price.Price;
        case PriceType::Diamond:
            return held.diamond >= price.Price;
        case PriceType::PKCoin:
            return held.pvpgold >= price.Price;
        case PriceType::Clg_Gold:
            return held.clggold >= price.Price;
        case PriceType::None:
            break;
    }
    return false;
}
