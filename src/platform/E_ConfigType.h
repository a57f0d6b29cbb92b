#pragma once
// The remote switches the game asks the configuration service about.

namespace Service {

enum class E_ConfigType { RedeemEnable = 1 };

}  // namespace Service
