#pragma once
// After a won target-range stage: the weapon lent for the stage, sold at one of the stage's three
// discounts, chosen by the head shots scored. Opened with the lent weapon ([TempWeaponData], or
// [shared_ptr<WeaponData>] with the role's head shots).
#include <string>
#include <vector>

#include "core/Options.h"
#include "data/records/WeaponRecords.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/navigation/PopPageBase.h"

class WeaponDescountPopPage : public PopPageBase {
public:
    WeaponDescountPopPage();

    void Init(const MaybeOptions& options) override;
    // Buys the weapon at `money`, or opens the lack-money pop-up; closes after the request.
    void Buy();
    void CloseThis() { Close(); }

    // --- the rules, on their own ---
    // 1 below h2[0], 3 above h2[1], else 2.
    static int HeadshotLevel(int headshots, const std::vector<int>& h2);
    // `discount` counts tenths of the price: 8 pays 80 %. The price as the game shows it: the
    // whole number when the product reads as one, else truncated.
    static int DiscountedPrice(float discount, int64_t price);
    // "2_5" gives [2, 5]; parts that are no number count 0.
    static std::vector<int> ParseHeads(const std::string& text);

    // --- engine callbacks ---
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Serialize(engine::Fields& fields) override;

    const Wexlo::WeaponInfo* weaponInfo = nullptr;
    int money = 0;      // the discounted price
    int level = 0;      // the chosen band, 1..3; 0 before Init
    int priceType = 0;  // of the weapon's goods

    std::vector<engine::Ref<engine::Text>> levelTexts;     // the three bands' head-shot ranges
    std::vector<engine::Ref<engine::Text>> discountTexts;  // the three bands' discounts
    std::vector<engine::Ref<engine::SceneObject>> levelMarks;
    engine::Ref<engine::Image> weaponIcon;
    engine::Ref<engine::Text> weaponName;
    std::vector<engine::Ref<engine::Image>> priceIcons;  // on the full and the current price line
    engine::Ref<engine::Text> fullPrice;
    engine::Ref<engine::Text> currentPrice;
    engine::Ref<engine::Text> discountText;
    engine::Ref<engine::Text> headshotText;

private:
    bool inBattle_ = false;  // set the battle's page name while shown
};
