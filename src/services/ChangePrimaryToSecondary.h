#pragma once
// Swaps the primary and secondary weapons, or the first two battle props.
#include "services/ServiceUtil.h"

class ChangePrimaryToSecondary {
public:
    static ChangePrimaryToSecondary& Instance();

    // "ChangeType" (0 weapons, else props), "pid". The ids come from the role record; the rows
    // that exist are swapped and sent first, the loadout last. 2 without a loadout row.
    void ChangePrimaryAndSecondary(const ServiceRequest& request, const ServiceSuccess& succ);

private:
    ChangePrimaryToSecondary() = default;

    void SwapWeapons(T_PlayerForce& force, int primary, int secondary, nlohmann::json& update);
    void SwapProps(T_PlayerForce& force, int first, int second, nlohmann::json& update);
};
