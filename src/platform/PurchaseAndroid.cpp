#include "platform/PurchaseAndroid.h"

void PurchaseAndroid::Init() {}

void PurchaseAndroid::Buy(const std::string& productId) {
    PurchaseBridge::Buy(productId);
}

void PurchaseAndroid::AcknowledgeInStore(const std::string& /*orderId*/) {}
