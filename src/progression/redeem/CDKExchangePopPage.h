#pragma once
// The redeem-code pop-up: the player types a gift code, the remote redeem service decides on it,
// and an accepted code's reward is checked whole, granted through the local services, shown in the
// award pop-up and remembered on the device so the same code is refused here next time.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Options.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "ui/navigation/PopPageBase.h"

namespace engine {
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine
class ButtonInput;

class CDKExchangePopPage : public PopPageBase {
public:
    // The redeem service's result codes; the failure text carries their names.
    enum class ErrCode {
        CheckOk = 0,
        CheckUsed = 101,
        CheckUseBySelf = 102,
        CheckUseByOther = 103,
        CheckOutDate = 104,
        CheckChanel = 105,
        CheckOutLimit = 106,
        CheckUsedOther = 107,
        CheckRedeemNotStart = 108,
        CheckRedeemEnded = 109,
        CheckNoDb = 200,
        CheckNoConfig = 201,
        CheckDbConfigErr = 202,
        CheckUseErr = 203,
        CheckErrDecode = 300,
        CheckErrCheck = 301,
        CheckErrLength = 302,
        CheckParamError = 303,
    };
    static const char* NameOf(ErrCode code);

    // The four goods a code may give, in the award pop-up's order.
    static constexpr std::array<int, 4> Goods{200001, 200002, 200003, 200004};
    // Settings key of the largest amount one reward text may carry.
    static inline const std::string AmountCapKey = "redeem_amount_cap";

    // A reward text that passed the whole check.
    struct Reward {
        int gold = 0, gem = 0, clgGold = 0;
        std::vector<std::pair<int, int>> items;  // goods id, amount, in text order
        std::vector<int> weapons;
        std::vector<int64_t> skippedWeapons;  // ids without a weapon row, in text order
    };
    // Nothing when any part of the text is not acceptable; a weapon id without a weapon row is only
    // skipped.
    static std::optional<Reward> CheckReward(const std::string& text);

    CDKExchangePopPage();
    void OnAwake() override;
    // Options ignored: reads the codes used on this device.
    void Init(const MaybeOptions& options) override;

    // --- actions ---
    void OnExchangeClicked();
    bool CheckIsUsed() const;
    void RecordUsedCDK();
    void OnSuccess(const std::string& rewardText);
    void OnFailed(const std::string& failure);
    void PopReward(int gold, int gem, int clgGold, const std::array<int, 4>& counts,
                   const std::vector<std::string>& weapons);
    engine::Routine VanishTips();
    void OnInputValueChange(const std::string& text);
    void OnInputShowChange(bool isShow);
    void StartInput();
    void Output();

    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::SceneObject> inputField;  // the engine's own text field, kept hidden
    engine::Ref<engine::Text> tips;
    bool isStartInput = true;  // the body is in its resting place
    engine::Ref<engine::SceneObject> page;  // the body the keyboard pushes up
    std::string input;                      // the code being redeemed
    std::vector<std::string> usedCdk;
    std::string old;  // the used codes, joined by "|"
    engine::Ref<engine::RectTransform> InputField;
    engine::Ref<ButtonInput> mInputButton;

private:
    void ShowTips(const std::string& key);

    engine::RoutineHandle _vanish;  // the pending hide of the notice shown last
};
