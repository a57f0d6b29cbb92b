#pragma once
// One batch offer of the prop buy pop-up: count, total price, discount, and its own buy button.
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "data/records/StoreRecords.h"
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/media/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class BuyPropValue : public engine::Behaviour {
public:
    // "count:factor" -> (count, factor); nothing unless the count is a whole number and the factor
    // a decimal (a malformed piece gives no row).
    static std::optional<std::pair<int, float>> ParsePiece(const std::string& piece);

    // The one-button notice of too little money, whose button opens the store.
    static void PopLackMoneyNotice();

    // Fills the row from a well-formed piece of the goods' batch offers.
    void init(const std::string& piece, const Wexlo::PurchaseItem& goods);
    // The row's buy button.
    void Buyprop();

    BuyPropValue();
    void Serialize(engine::Fields& f) override;

    Wexlo::PurchaseItem p;
    int BuyCount = 0;
    float NeedMoney = 0;  // total price of the batch
    float dazhe = 1;      // price factor

    // --- set on the template ---
    engine::Ref<engine::Text> PropCount, PropMoney, ZheKouText, yuantext;
    std::shared_ptr<engine::Sprite> Coin, Jweel;
    engine::Ref<engine::Image> MoneyIcon;
    engine::Color CoinColor{1, 0.85f, 0.2f, 1}, JweelColor{0.4f, 0.8f, 1, 1};
    std::string ZheKou = "PropDiscount";  // localization key of the discount label's format
    engine::Ref<engine::ParticleSystem> Gold, Jewel;
    engine::Ref<engine::SceneObject> yuanjia;  // the undiscounted price, shown for a discount
};
