#pragma once
// Result codes of the local services (the reply's "ec").
class ServiceErrorCode {
public:
    static constexpr int Success = 0;
    static constexpr int MissingRow = 2;       // player row (or another needed row) missing
    static constexpr int StepCannotApply = 5;  // a sign-in or equipment step row missing
    static constexpr int NotEnoughGold = 104;
    static constexpr int NotEnoughDiamond = 105;
    static constexpr int ConsumableInOtherSlot = 201;  // also: force row missing (equipment upgrade)
    static constexpr int EquipmentAtPlayerLevel = 203;
    static constexpr int NotOwned = 401;
    static constexpr int PartAtTopLevel = 405;
    static constexpr int StarAtTop = 407;
    static constexpr int MaterialsShort = 408;
    static constexpr int LockedOrEquipped = 409;
    static constexpr int WrongMaterialKind = 410;
    static constexpr int UnknownItem = 701;
    static constexpr int NotEnoughItem = 702;
    static constexpr int PurchaseLimitReached = 703;
    static constexpr int NotEnoughStars = 705;
    static constexpr int TaskMissing = 1001;
    static constexpr int TaskNotInProgress = 1002;
    static constexpr int AwardAlreadyClaimed = 1003;
    static constexpr int TaskNotFinished = 1004;
    static constexpr int UnknownRecharge = 1101;
    static constexpr int DecorationNotOwned = 1301;
    static constexpr int BadParameter = 10000;  // missing, empty or not acceptable
    // Known to the data layer, never set by a local service.
    static constexpr int LoggedOutElsewhere = 10001;
    static constexpr int ServerStopped = 99;
};
