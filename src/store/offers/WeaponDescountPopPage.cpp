/*
 * Sells the weapon lent for a stage at a discount that depends on the head shots scored. Init does
 * nearly all the work: it reads the weapon and the head shots from the options, picks one of three
 * bands, draws all three with the chosen one in green, and stores the price and currency. Buy
 * relies on those stored values and computes no price itself, so Init has to come first. While
 * shown in battle, the page also puts its own name in the page manager and hands it back to the
 * win page when disabled.
 */
#include "store/offers/WeaponDescountPopPage.h"

#include <cmath>
#include <memory>

#include "armory/WeaponData.h"
#include "battle/interface/PVEUIManager.h"
#include "battle/stage/SectionManager.h"
#include "common/StaticVoidCtrl.h"
#include "core/Assert.h"
#include "data/DAO.h"
#include "data/Localization.h"
#include "data/records/StageRecords.h"
#include "data/records/StoreRecords.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "platform/GAEventKey.h"
#include "progression/UserRoleManager.h"
#include "resources/ResUtil.h"
#include "services/PromotionService.h"
#include "services/ServiceUtil.h"
#include "store/PriceType.h"
#include "store/StoreManager.h"
#include "ui/navigation/PageManager.h"

namespace {
const bool registered_WeaponDescountPopPage =
    engine::ComponentRegistry::Register<WeaponDescountPopPage>("WeaponDescountPopPage");

const engine::Color kGreen_WeaponDescountPopPage{0, 1, 0, 1};

// A stage text with too few numbers reads as 0 here instead of running past the end of the list.
int At_WeaponDescountPopPage(const std::vector<int>& values, size_t i) {
    return i < values.size() ? values[i] : 0;
}

std::string Formatted(const std::string& key, const std::vector<std::string>& values) {
    return Assert::Format(Wexlo::Localization::GetText(key), values);
}

void SetText_WeaponDescountPopPage(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->setText(value);
}
}  // namespace

WeaponDescountPopPage::WeaponDescountPopPage() {
    RegisterMethod("Buy", [this] { Buy(); });
    RegisterMethod("CloseThis", [this] { CloseThis(); });
}

// --- the rules ---

std::vector<int> WeaponDescountPopPage::ParseHeads(const std::string& text) {
    std::vector<int> values;
    size_t start = 0;
    // The comparison includes the end of the text, so an empty last part still yields an entry:
    // "2_" gives [2, 0] and an empty text gives [0]. The result therefore has at least one
    // element.
    while (start <= text.size()) {
        const size_t end = text.find('_', start);
        const std::string part = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        char* rest = nullptr;
        const long value = std::strtol(part.c_str(), &rest, 10);
        // The number must fill the whole part, so "5a" counts as 0 and not as 5.
        values.push_back(!part.empty() && rest && *rest == '\0' ? static_cast<int>(value) : 0);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return values;
}

// Both limits belong to the middle band: with [2, 5], 1 head shot gives 1, 2 and 5 give 2, and 6
// gives 3. Callers use the result minus one as an index, so it has to stay within 1 to 3.
int WeaponDescountPopPage::HeadshotLevel(int headshots, const std::vector<int>& h2) {
    if (headshots < At_WeaponDescountPopPage(h2, 0)) return 1;
    if (headshots > At_WeaponDescountPopPage(h2, 1)) return 3;
    return 2;
}

int WeaponDescountPopPage::DiscountedPrice(float discount, int64_t price) {
    const float p = discount / 10.0f * static_cast<float>(price);
    // What the player reads is the float's own text; only a fraction there is cut off.
    const std::string shown = engine::Format::General(p);
    // A text with a point or an exponent must not reach stoi, which would read "1E+08" as 1; such
    // values are truncated from the float instead. Discount 8 on 250 reads "200" and costs 200,
    // while 8.5 on 99 is about 84.15 and costs 84.
    if (shown.find_first_of(".E") == std::string::npos) return std::stoi(shown);
    return static_cast<int>(std::trunc(p));
}

// --- opening ---

void WeaponDescountPopPage::Init(const MaybeOptions& options) {
    PopPageBase::Init(options);
    auto role = UserRoleManager::Instance().userRoleInfo;
    std::shared_ptr<WeaponData> lent;
    int headshots = 0;
    if (options && !options->empty()) {
        const std::any& first = options->front();
        // The options come in two shapes. The first brings its own head-shot count; the second
        // holds just the weapon, so the count comes from the role, or stays 0 when the role has
        // none.
        if (const auto* temp = std::any_cast<TempWeaponData>(&first)) {
            lent = temp->TempWeapondata;
            headshots = temp->Headshot;
        } else if (const auto* data = std::any_cast<std::shared_ptr<WeaponData>>(&first)) {
            lent = *data;
            if (role && role->TargetRangeTempWapon()) headshots = role->TargetRangeTempWapon()->Headshot;
        }
    }
    const Wexlo::StageLevel* stage = SectionManager::Instance().stageLevel;
    // Returning here leaves weaponInfo null on a fresh page, which is what makes Buy stop before
    // it charges anything.
    if (!lent || !lent->weaponInfo || !stage) {
        engine::Log::Error("WeaponDescountPopPage: opened without a lent weapon or a stage");
        return;
    }
    weaponInfo = lent->weaponInfo;
    const auto h1 = ParseHeads(stage->hitheadnum1);
    const auto h2 = ParseHeads(stage->hitheadnum2);
    const auto h3 = ParseHeads(stage->hitheadnum3);
    // Each band's label uses other numbers: the second of the first text, both of the second, the
    // first of the third. Only the second text decides the band, so the stage's three texts must
    // agree for the labels to match the choice.
    const std::string ranges[] = {Formatted("task10", {std::to_string(At_WeaponDescountPopPage(h1, 1))}),
                                  Formatted("task7", {std::to_string(At_WeaponDescountPopPage(h2, 0)),
                                                      std::to_string(At_WeaponDescountPopPage(h2, 1))}),
                                  Formatted("task9", {std::to_string(At_WeaponDescountPopPage(h3, 0))})};
    const float discounts[] = {stage->discount1, stage->discount2, stage->discount3};
    level = HeadshotLevel(headshots, h2);
    for (size_t i = 0; i < 3; ++i) {
        // Bands count from 1 and the lists from 0. The size checks below let a template carry
        // fewer than three entries.
        const bool chosen = static_cast<int>(i) + 1 == level;
        if (i < levelTexts.size() && levelTexts[i]) {
            levelTexts[i]->setText(ranges[i]);
            if (chosen) levelTexts[i]->setColor(kGreen_WeaponDescountPopPage);
        }
        if (i < discountTexts.size() && discountTexts[i]) {
            discountTexts[i]->setText(Formatted("task11", {StaticVoidCtrl::GetDiscountByFloat(discounts[i])}));
            if (chosen) discountTexts[i]->setColor(kGreen_WeaponDescountPopPage);
        }
        if (i < levelMarks.size() && levelMarks[i]) levelMarks[i]->SetActive(chosen);
    }
    SDK::GAEventKey::DirectSendEvent("DailyTasksPUSH" + std::to_string(weaponInfo->id), 1);

    // Goods are found under the weapon's own id. Without them the price and the type are 0 and the
    // icon is left alone.
    const Wexlo::PurchaseItem* goods = Wexlo::DAO<Wexlo::PurchaseItem>::GetById(weaponInfo->id);
    const int64_t price = goods ? goods->price : 0;
    priceType = goods ? goods->price_type : 0;
    if (weaponIcon && goods) weaponIcon->setSprite(Wexlo::ResUtil::GetPropIconByIconName(goods->icon + "UINew", true, true));
    SetText_WeaponDescountPopPage(weaponName, Wexlo::Localization::GetText(weaponInfo->name));
    const auto currency = Wexlo::ResUtil::GetEquipIcon(priceType == static_cast<int>(PriceType::Gold) ? "icon_gold" : "icon_gem");
    for (auto& icon : priceIcons)
        if (icon) icon->setSprite(currency);
    SetText_WeaponDescountPopPage(fullPrice, std::to_string(price));

    // The fraction paid, while the label shows the fraction saved: a discount of 8 gives 0.8 here
    // and a saving of about 20 %.
    const float d = discounts[level - 1] / 10.0f;
    money = DiscountedPrice(discounts[level - 1], price);
    SetText_WeaponDescountPopPage(currentPrice, std::to_string(money));
    SetText_WeaponDescountPopPage(
        discountText, Formatted("Equip024", {engine::Format::General((1.0f - d) * 100.0f) + "%"}));
    SetText_WeaponDescountPopPage(headshotText, Formatted("task8", {std::to_string(headshots)}));
    engine::Trace::Line("popup", "WeaponDescountPopPage offers weapon " + std::to_string(weaponInfo->id) + " for " +
                                     std::to_string(money) + " (band " + std::to_string(level) + ")");
    // Comes last because the head shots may have been read from the role's lent weapon above;
    // `lent` holds its own share of the weapon data until Init returns.
    if (role) role->ClearTempWeapon();
}

void WeaponDescountPopPage::Start() {
    SDK::GAEventKey::DirectSendEvent("DailyTasks01Push", 1);
}

void WeaponDescountPopPage::OnEnable() {
    transform().SetAsLastSibling();
    // Remembered so that OnDisable undoes the page name exactly when this call set it, even if the
    // battle's interface has come or gone in between.
    inBattle_ = PVEUIManager::Instance() != nullptr;
    if (inBattle_) PageManager::Instance()._curPageName = "WeaponDescountPopPage";
}

void WeaponDescountPopPage::OnDisable() {
    if (inBattle_) PageManager::Instance()._curPageName = "WinPage";
}

// --- buying ---

void WeaponDescountPopPage::Buy() {
    // Sent ahead of the checks, so it counts presses and not purchases.
    SDK::GAEventKey::DirectSendEvent("DailyTasks01Click", 1);
    if (!weaponInfo) return;
    const auto type = static_cast<PriceType>(priceType);
    if (type != PriceType::Gold && type != PriceType::Diamond) return;  // a trial weapon of another currency
    if (!StoreManager::IsMoneyEnough(type, money)) {
        // The page stays open here, so the player can press the button again with the same price.
        PageManager::Instance().PopPage("StorePopupLackMoney", Options{std::any(money), std::any(type), std::any(1)});
        return;
    }
    // The service gets the charge as a negative amount in one currency and "0" in the other: a
    // price of 200 diamonds goes out as diamond "-200" and gold "0".
    const std::string charge = std::to_string(-money);
    // Copied so that the answer's handler needs nothing from this page, which is closed below
    // without regard to how the request ends.
    const int weapon = weaponInfo->id;
    PromotionService::Instance().PromotionPurchase(
        {{"playerId", std::to_string(ServiceUtil::CurrentPlayerId())},
         {"diamond", type == PriceType::Diamond ? charge : "0"},
         {"gold", type == PriceType::Gold ? charge : "0"},
         {"weapon", std::to_string(weapon)}},
        [weapon](const nlohmann::json&) {
            PageManager::Instance().PopPage("NewAchievementsPopPage",
                                            Options{std::any(true), std::any(0), std::any(0), std::any(weapon)});
        });
    Close();
}

void WeaponDescountPopPage::Serialize(engine::Fields& fields) {
    PopPageBase::Serialize(fields);
    fields.RefList("levelTexts", levelTexts);
    fields.RefList("discountTexts", discountTexts);
    fields.RefList("levelMarks", levelMarks);
    fields.Ref("weaponIcon", weaponIcon);
    fields.Ref("weaponName", weaponName);
    fields.RefList("priceIcons", priceIcons);
    fields.Ref("fullPrice", fullPrice);
    fields.Ref("currentPrice", currentPrice);
    fields.Ref("discountText", discountText);
    fields.Ref("headshotText", headshotText);
}
