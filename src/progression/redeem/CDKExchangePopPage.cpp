/*
 * Takes a typed gift code from the click to the award pop-up. The click handler refuses what it
 * can on the device (empty, already used, malformed) and only then raises the wait view and asks
 * the redeem service. An accepted code comes back as a JSON reward, which is validated whole,
 * granted piece by piece and recorded, while a refusal is turned into one of a few notice texts.
 * The member holding the code is set at the click and read again when the code is recorded, so it
 * must not change while the request runs. Both outcomes have to take the wait view down again.
 */
#include "progression/redeem/CDKExchangePopPage.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include <nlohmann/json.hpp>

#include "common/ToolUtil.h"
#include "core/Constant.h"
#include "core/JsonUtil.h"
#include "data/DAO.h"
#include "data/LocalDataKey.h"
#include "data/Localization.h"
#include "data/records/StoreRecords.h"
#include "data/records/WeaponRecords.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Device.h"
#include "engine/device/ProgramSettings.h"
#include "engine/device/Settings.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/LoggedText.h"
#include "platform/RedeemService.h"
#include "services/DGAddService.h"
#include "services/ServiceUtil.h"
#include "store/StoreManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/popups/HudManager.h"
#include "ui/widgets/buttons/ButtonInput.h"

namespace {
// Initialising this constant registers the class at program start, under the name given as text.
const bool registered_CDKExchangePopPage =
    engine::ComponentRegistry::Register<CDKExchangePopPage>("CDKExchangePopPage");

// Used only when the settings hold no value under `AmountCapKey`.
constexpr int kDefaultAmountCap = 1000000;
constexpr double kTipsSeconds = 3;
// Joins and splits the stored list of used codes. Lists already on a device were written with it,
// so another character would make an old list read back as one long code.
constexpr char kSeparator = '|';
constexpr size_t kCodeMax = 64;  // bytes of a redeem code
// A grant is a purchase at discount "0": the store's free flag is its lottery's free draw, which
// the shop refuses for any other goods.
constexpr float kFree = 0.0f;

// Matches on player and weapon together, so a weapon held by another player in the same table does
// not count as owned.
bool Owns_CDKExchangePopPage(int weaponId) {
    return Wexlo::DAO<T_PlayerWeapon>::GetInfoWithCondition(
               Constant::tbl_player_weapon,
               {std::string("player_id"), ServiceUtil::CurrentPlayerId(), std::string("weapon_id"), weaponId})
        .has_value();
}

// An integer from 0 to the cap, or nothing.
std::optional<int> Amount(const nlohmann::json& value, int64_t cap) {
    // A number written with a fraction, even 10.0, is a float to the JSON library and gives
    // nothing, as does a number in quotes.
    if (!value.is_number_integer()) return std::nullopt;
    // A parsed non-negative integer is held unsigned and may exceed the signed range. It is first
    // cut to one above the cap, so it fails the range test below instead of wrapping: with a cap
    // of 1000000, 5000000 becomes 1000001 and is refused.
    const int64_t amount = value.is_number_unsigned() ? static_cast<int64_t>(std::min<uint64_t>(
                                                            value.get<uint64_t>(), static_cast<uint64_t>(cap) + 1))
                                                      : value.get<int64_t>();
    if (amount < 0 || amount > cap) return std::nullopt;
    return static_cast<int>(amount);
}

// Reads an unassigned button as an empty code, which the click handler ignores.
std::string Key(ButtonInput* button) {
    return button ? button->Text() : std::string();
}
}  // namespace

// `OnFailed` compares these strings with the service's failure text, so each must keep the
// service's spelling, "CheckChanel" included. The switch has no default, which lets a compiler
// warn when an enumerator is added without a name.
const char* CDKExchangePopPage::NameOf(ErrCode code) {
    switch (code) {
        case ErrCode::CheckOk: return "CheckOk";
        case ErrCode::CheckUsed: return "CheckUsed";
        case ErrCode::CheckUseBySelf: return "CheckUseBySelf";
        case ErrCode::CheckUseByOther: return "CheckUseByOther";
        case ErrCode::CheckOutDate: return "CheckOutDate";
        case ErrCode::CheckChanel: return "CheckChanel";
        case ErrCode::CheckOutLimit: return "CheckOutLimit";
        case ErrCode::CheckUsedOther: return "CheckUsedOther";
        case ErrCode::CheckRedeemNotStart: return "CheckRedeemNotStart";
        case ErrCode::CheckRedeemEnded: return "CheckRedeemEnded";
        case ErrCode::CheckNoDb: return "CheckNoDb";
        case ErrCode::CheckNoConfig: return "CheckNoConfig";
        case ErrCode::CheckDbConfigErr: return "CheckDbConfigErr";
        case ErrCode::CheckUseErr: return "CheckUseErr";
        case ErrCode::CheckErrDecode: return "CheckErrDecode";
        case ErrCode::CheckErrCheck: return "CheckErrCheck";
        case ErrCode::CheckErrLength: return "CheckErrLength";
        case ErrCode::CheckParamError: return "CheckParamError";
    }
    // Reached only by a value outside the enumeration.
    return "";
}

// Only reads and collects, granting nothing, so the caller can drop the whole reward on an empty
// result. Keys are optional: an empty object passes with zero amounts and empty lists.
std::optional<CDKExchangePopPage::Reward> CDKExchangePopPage::CheckReward(const std::string& text) {
    const int64_t cap = engine::ProgramSettings::GetInt(AmountCapKey, kDefaultAmountCap);
    const nlohmann::json reward = JsonUtil::ParseOutside(text, "redeem reward");
    if (!reward.is_object()) return std::nullopt;
    Reward checked;
    // The three currencies share one rule: a missing key leaves the amount at 0, but a key that is
    // present with a bad amount refuses the entire text.
    for (const auto& [key, field] : {std::pair{"gold", &checked.gold}, {"gem", &checked.gem}, {"clg_gold", &checked.clgGold}}) {
        if (!reward.contains(key)) continue;
        const auto amount = Amount(reward[key], cap);
        if (!amount) return std::nullopt;
        *field = *amount;
    }
    // Sums are 64-bit so that adding entries cannot overflow before the comparison. With a cap of
    // 1000000, two entries of 600000 for goods 200001 each pass alone, but their sum of 1200000
    // refuses the reward.
    std::map<int, int64_t> perGoods;
    if (reward.contains("item")) {
        const auto& items = reward["item"];
        if (!items.is_array()) return std::nullopt;
        for (const auto& item : items) {
            if (!item.is_object() || !item.contains("id") || !item["id"].is_number_integer()) return std::nullopt;
            const int64_t id = item["id"].get<int64_t>();
            // `OnSuccess` turns the id into an index into a four-element array by its position in
            // `Goods`, so an id outside that list must not get through.
            if (std::find(Goods.begin(), Goods.end(), id) == Goods.end()) return std::nullopt;
            // The grant reads the price type from this row without testing the pointer, so its
            // existence is settled here.
            if (!Wexlo::DAO<Wexlo::PurchaseItem>::GetById(static_cast<int>(id))) return std::nullopt;
            // Unlike the currencies, an item has no default amount: an entry without one refuses
            // the reward.
            const auto amount = item.contains("amount") ? Amount(item["amount"], cap) : std::nullopt;
            if (!amount) return std::nullopt;
            // Several entries of one goods together stay within the cap as well.
            if ((perGoods[static_cast<int>(id)] += *amount) > cap) return std::nullopt;
            checked.items.emplace_back(static_cast<int>(id), *amount);
        }
    }
    if (reward.contains("weapon")) {
        const auto& weapons = reward["weapon"];
        if (!weapons.is_array()) return std::nullopt;
        for (const auto& weapon : weapons) {
            // A wrong type refuses the whole text, while an integer that names no weapon is merely
            // skipped below.
            if (!weapon.is_number_integer()) return std::nullopt;
            const int64_t id = weapon.get<int64_t>();
            // The service has used the code up by now: an unknown weapon costs the player only itself.
            if (id <= 0 || id > INT32_MAX || !Wexlo::DAO<Wexlo::WeaponInfo>::GetById(static_cast<int>(id))) {
                checked.skippedWeapons.push_back(id);
                continue;
            }
            // A known weapon without a goods row could not be granted, since `OnSuccess` takes the
            // price type from that row. This refuses the reward instead of skipping the weapon.
            if (!Wexlo::DAO<Wexlo::PurchaseItem>::GetById(static_cast<int>(id))) return std::nullopt;
            checked.weapons.push_back(static_cast<int>(id));
        }
    }
    return checked;
}

CDKExchangePopPage::CDKExchangePopPage() {
    // Makes the two handlers reachable by name. The strings are what a caller looks up, so
    // renaming a method does not require changing them, but changing a string breaks whoever uses
    // it.
    RegisterMethod("OnExchangeClicked", [this] { OnExchangeClicked(); });
    RegisterMethod("Close", [this] { Close(); });
}

void CDKExchangePopPage::OnAwake() {
    PopPageBase::OnAwake();
    // Typing goes through `mInputButton`; the engine's own field stays hidden, and the button's
    // two callbacks report text changes and the input being opened or closed.
    if (inputField) inputField->SetActive(false);
    if (mInputButton) {
        mInputButton->gameObject()->SetActive(true);
        mInputButton->Act_OnValueChange = [this](const std::string& text) { OnInputValueChange(text); };
        mInputButton->Act_OnInputShowChange = [this](bool isShow) { OnInputShowChange(isShow); };
    }
}

void CDKExchangePopPage::Init(const MaybeOptions& options) {
    PopPageBase::Init(options);
    // Cleared first, so a second `Init` does not keep entries from the previous one. An empty
    // setting is not split, which leaves the list empty.
    usedCdk.clear();
    old = engine::Settings::GetString(LocalDataKey::CDK_UsedBefore, "");
    if (!old.empty()) usedCdk = ToolUtil::Split(old, kSeparator);
}

void CDKExchangePopPage::OnExchangeClicked() {
    // The text is copied into the member because the later steps, from the used check to the
    // recording, all work on `input` and not on the button.
    input = Key(mInputButton.get());
    if (input.empty()) return;
    // Comes before the form check and the request, so a code remembered on this device costs no
    // service call.
    if (CheckIsUsed()) {
        ShowTips("redeemcode004");
        return;
    }
    // The device list joins codes with the separator, so a code holding it could never be kept;
    // nor is a code of any other form than a plain identifier sent or stored.
    if (!LoggedText::IsIdentifier(input, kCodeMax)) {
        engine::Trace::Line("redeem", LoggedText::Of("code", input) + " refused here: no redeem code");
        ShowTips("redeemcode003");
        return;
    }
    HudManager::Instance().PopWaitView();
    engine::Trace::Line("redeem", "code sent: " + input);
    // A pop-up closed meanwhile hears nothing, but its wait view still goes.
    Service::RedeemService::Instance().Redeem(
        {{"code", input}},
        [ref = engine::Ref<CDKExchangePopPage>(this)](const std::string& text) {
            if (ref)
                ref->OnSuccess(text);
            else
                HudManager::Instance().HideWaitViewFull();
        },
        [ref = engine::Ref<CDKExchangePopPage>(this)](const std::string& failure) {
            if (ref)
                ref->OnFailed(failure);
            else
                HudManager::Instance().HideWaitViewFull();
        });
}

bool CDKExchangePopPage::CheckIsUsed() const {
    // An exact, case-sensitive comparison: "AB12" does not match a stored "ab12".
    return std::find(usedCdk.begin(), usedCdk.end(), input) != usedCdk.end();
}

// Keeps the joined text and the list in step, so the code is refused at once and also after the
// next `Init`. With `old` as "A1|B2" and `input` as "C3", the setting becomes "A1|B2|C3"; the
// first code is stored without a separator.
void CDKExchangePopPage::RecordUsedCDK() {
    old = old.empty() ? input : old + kSeparator + input;
    engine::Settings::SetString(LocalDataKey::CDK_UsedBefore, old);
    usedCdk.push_back(input);
}

void CDKExchangePopPage::OnSuccess(const std::string& rewardText) {
    // The whole text is checked before anything is granted: a bad part grants nothing.
    const std::optional<Reward> reward = CheckReward(rewardText);
    if (!reward) {
        engine::Trace::Line("redeem", "reward refused: " + LoggedText::Of("reward", rewardText));
        HudManager::Instance().HideWaitViewFull();
        ShowTips("redeemcode003");
        return;
    }
    ShowTips("redeemcode006");
    for (int64_t id : reward->skippedWeapons)
        engine::Trace::Line("redeem", "weapon " + std::to_string(id) + " skipped: no weapon row");

    // Each grant's reply says what was granted; the award pop-up shows only that.
    int gold = 0, gem = 0, clgGold = 0;
    // The reply handlers here and below write to local variables by reference, and the totals are
    // read right after the calls. They therefore rely on each reply arriving before its call
    // returns.
    DGAddService::Instance().gAdd({{"playerId", std::to_string(ServiceUtil::CurrentPlayerId())},
                                   {"gold", std::to_string(reward->gold)},
                                   {"gem", std::to_string(reward->gem)},
                                   {"clg_gold", std::to_string(reward->clgGold)}},
                                  [&](const nlohmann::json& data) {
                                      // Reading a key with a default throws on JSON that is not an
                                      // object, so any other reply is replaced by an empty object
                                      // and the amounts stay 0.
                                      const nlohmann::json money = data.is_object() ? data.value("Money", nlohmann::json::object())
                                                                                    : nlohmann::json::object();
                                      gold = money.value("Gold", 0);
                                      gem = money.value("Gem", 0);
                                      clgGold = money.value("Clg_Gold", 0);
                                  });

    std::array<int, 4> counts{};
    auto& store = StoreManager::Instance();
    for (const auto& [id, amount] : reward->items) {
        if (amount == 0) continue;
        const Wexlo::PurchaseItem* goods = Wexlo::DAO<Wexlo::PurchaseItem>::GetById(id);
        // The position in `Goods` is the position in `counts`: 200003 lands in slot 2.
        // `CheckReward` has already made sure the id is found.
        const size_t slot = static_cast<size_t>(std::find(Goods.begin(), Goods.end(), id) - Goods.begin());
        // The amount is added only in the reply, so goods that were not granted are not shown. Two
        // entries of one goods with 2 and 3 add up to 5 in the same slot.
        store.ReqPurchaseGoodswithCount(id, amount, false, goods->price_type, kFree,
                                        [&counts, slot, granted = amount](const std::vector<AwardData>&) { counts[slot] += granted; });
    }
    std::vector<std::string> weapons;
    for (int id : reward->weapons) {
        // An owned weapon is not granted again but still appears in the award pop-up.
        if (Owns_CDKExchangePopPage(id)) {
            weapons.push_back(std::to_string(id));
            continue;
        }
        const Wexlo::PurchaseItem* goods = Wexlo::DAO<Wexlo::PurchaseItem>::GetById(id);
        store.ReqPurchaseGoodswithCount(id, 1, false, goods->price_type, kFree, [&weapons, id](const std::vector<AwardData>&) {
            weapons.push_back(std::to_string(id));
        });
    }
    // Does not depend on what the grant replies brought: once the reward passed the check, the
    // code counts as used on this device.
    RecordUsedCDK();
    engine::Trace::Line("redeem", "code redeemed: " + input);
    PopReward(gold, gem, clgGold, counts, weapons);
}

void CDKExchangePopPage::OnFailed(const std::string& failure) {
    // Compares the failure text with the names of several codes, since the service answers with a
    // name and not a number.
    auto named = [&](std::initializer_list<ErrCode> codes) {
        return std::any_of(codes.begin(), codes.end(), [&](ErrCode c) { return failure == NameOf(c); });
    };
    using E = ErrCode;
    // The fallback for whatever no branch below names, "CheckChanel" or an unknown text for
    // example. Mind the similar names: `CheckUseByOther` belongs to the already-used notice,
    // `CheckUsedOther` to the one shared with expired codes.
    std::string key = "redeemcode003";
    if (failure == "1")
        key = "download007";
    else if (named({E::CheckUsed, E::CheckUseBySelf, E::CheckUseByOther}))
        key = "redeemcode004";
    else if (named({E::CheckOutDate, E::CheckOutLimit, E::CheckRedeemEnded, E::CheckUsedOther}))
        key = "redeemcode005";
    engine::Trace::Line("redeem", "code refused: " + LoggedText::Of("answer", failure));
    HudManager::Instance().HideWaitViewFull();
    ShowTips(key);
}

void CDKExchangePopPage::PopReward(int gold, int gem, int clgGold, const std::array<int, 4>& counts,
                                   const std::vector<std::string>& weapons) {
    auto& pages = PageManager::Instance();
    // Set before the pop-up opens, and left alone when the reward holds no weapon.
    if (!weapons.empty()) pages._weaponGetWay = WeaponGetWay::cdkExchange;
    // The values are told apart by position alone: three currencies, four counts in `Goods` order,
    // then weapon ids as strings. An `std::any` must be read back as the exact type stored, so
    // order and types have to match what the receiver expects.
    pages.PopPage("NewAchievementsPopPage", Options{std::any(gold), std::any(gem), std::any(clgGold),
                                                    std::any(counts[0]), std::any(counts[1]), std::any(counts[2]),
                                                    std::any(counts[3]), std::any(weapons)});
    HudManager::Instance().HideWaitViewFull();
    Close();
}

void CDKExchangePopPage::ShowTips(const std::string& key) {
    if (tips) {
        tips->setText(Wexlo::Localization::GetText(key));
        tips->gameObject()->SetActive(true);
    }
    // A notice shown again keeps its own three seconds: the earlier hide would cut it short.
    StopCoroutine(_vanish);
    // The handle is kept so that the next notice can stop this hide.
    _vanish = StartCoroutine(VanishTips());
}

engine::Routine CDKExchangePopPage::VanishTips() {
    co_await engine::WaitSeconds(kTipsSeconds);
    if (tips) tips->gameObject()->SetActive(false);
}

void CDKExchangePopPage::OnInputValueChange(const std::string& text) {
    // Logs only. The code to redeem is read from the button at the click, not collected here.
    engine::Trace::Line("redeem", LoggedText::Of("input", text));
}

void CDKExchangePopPage::OnInputShowChange(bool isShow) {
    if (isShow)
        StartInput();
    else
        Output();
}

void CDKExchangePopPage::StartInput() {
    isStartInput = false;
    if (!page) return;
    const float width = static_cast<float>(engine::Device::ScreenWidth());
    const float height = static_cast<float>(engine::Device::ScreenHeight());
    const float field = InputField ? InputField->rect().height : 0.0f;
    // Half the screen height in units of a 1920-wide layout, less half the field's height. A
    // 2400x1080 screen gives 1080 / 2400 * 1920 * 0.5 = 432, so a field 100 high lifts the body by
    // 382. The width test avoids a division by zero.
    const float lift = (width > 0 ? height / width * 1920.0f * 0.5f : 0.0f) - field * 0.5f;
    engine::Vector3 at = page->transform().localPosition();
    // Added to the current position, so it counts on `Output` having put the body back at the
    // origin since the last lift.
    at.y += lift;
    page->transform().setLocalPosition(at);
}

void CDKExchangePopPage::Output() {
    if (page) page->transform().setLocalPosition({0, 0, 0});
    isStartInput = true;
}

// `inputField` and `InputField` are two different references whose keys differ only in the first
// letter's case.
void CDKExchangePopPage::Serialize(engine::Fields& fields) {
    PopPageBase::Serialize(fields);
    fields.Ref("inputField", inputField);
    fields.Ref("tips", tips);
    fields.Ref("page", page);
    fields.Ref("InputField", InputField);
    fields.Ref("mInputButton", mInputButton);
}
