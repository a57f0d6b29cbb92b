#pragma once
// What the two contract screens (the map's contract panel and the contract lobby) share: the stored
// text of a contract, the weapon check before a start, the start itself, and the callbacks they hand
// to the services.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "battle/stage/StageManager.h"
#include "core/Options.h"
#include "data/PlayerModuleStatus.h"
#include "engine/assets/Assets.h"
#include "engine/core/Fields.h"
#include "services/srvdata/ReplyRecords.h"

class ContractCallbacks {
public:
    using Contract = StageManager::ContractOrder;

    // --- the stored text ---
    // Six decimal integers joined by ","; none when a piece is missing or not a number.
    static std::optional<Contract> Parse(const std::string& text);
    static std::string Join(const Contract& contract);
    // The diamonds a contract pays: half its award, rounded toward zero.
    static int Diamonds(const Contract& contract) { return contract[5] / 2; }

    // --- the weapon check ---
    // Pictures of the weapon types handed to the power pop-up.
    struct TypeSprites {
        std::shared_ptr<engine::Sprite> SR, SN, ST, HD;  // assault rifle, scoped rifle, shotgun, pistol
    };
    // True when the primary weapon meets the contract; otherwise the power pop-up is opened (or, for
    // an unknown weapon type, nothing happens) and false.
    static bool CheckWeapon(const Contract& contract, const TypeSprites& sprites);

    // --- the start ---
    // The start request of a contract stage in game mode 13; true when it was accepted (the fade to
    // the stage then runs).
    static bool Start(int stageId);

    // --- callbacks handed to the services ---
    // The claim's grant: the award pop-up with [0, the diamonds].
    static void OnRewardClaimed(const AddMoney& added);
    // A notice button that only closes its notice.
    static void CloseOnly() {}
    static void StartFailure(int) {}
    // A module-status write's answer handed to the writer's result, if any.
    static void SaveSuccess(const std::function<void(bool)>& result) {
        if (result) result(true);
    }
    static void SaveFailure(const std::function<void(bool)>& result) {
        if (result) result(false);
    }
    // The lobby's dated record of cell `index` (type 1007 + index), stamped now.
    static PMS_ContractCell ContractCell(int index);
};
