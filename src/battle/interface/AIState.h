/*
 * Numbers the alert banners from 0 to 13, with None at 0 for the case where no banner applies.
 */
#pragma once
// The battle's alert banners (PVEUIManager.ShowAIState).

namespace Wexlo {

enum class AIState {
    None = 0,
    TargetFlee = 1,
    Attack = 2,
    Warning = 3,
    PeopleWarning = 4,
    ZombieAppear = 5,
    ZombieAttack = 6,
    ProtectPeople = 7,
    ProtectHostage = 8,
    ProtectPolice = 9,
    FriendUnderFire = 10,
    PoliceUnderFire = 11,
    ArmoredCarAppear = 12,
    CrazyOXAppear = 13
};

}  // namespace Wexlo
