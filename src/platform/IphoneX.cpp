/*
 * Sets the cover object once, at Start, to match the billing bridge's notch answer.
 */
#include "platform/IphoneX.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "platform/BillingSDK.h"

namespace {
const bool registered_IphoneX = engine::ComponentRegistry::Register<IphoneX>("IphoneX");
}

void IphoneX::Start() {
    // The search includes inactive objects, or a cover saved as hidden could never be shown.
    engine::SceneObject* cover = engine::SceneObject::FindIncludingInactive("liuhai");
    if (!cover) return;
    cover->SetActive(SDK::BillingSDK::Current().IsIosBang());
}
