#pragma once
// The attribution front under its former name, for the SDK manager until it names AdjustManager.
#include "platform/AdjustManager.h"
#include "platform/AdjustSDK.h"

namespace SDK {
using AdjustManagerSDK = ::AdjustManager;
}  // namespace SDK
