#pragma once
// One offer panel of the package pop-up: the pack's goods, weapon, price and discount badge, and
// its purchase buttons (real-money packs through the purchase road, the infinite-energy pack for
// diamonds). Options: [promotion id, weapon id].
#include <vector>

#include "core/Options.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/WidgetBase.h"

namespace Wexlo {
class promotion;
}  // namespace Wexlo

class Packagelweight : public WidgetBase {
public:
    Packagelweight();

    void Init(const MaybeOptions& options) override;
    // "CD:" and the trigger's counted seconds, when the panel has TimeText.
    void Update() override;

    // --- buttons ---
    void BuyLibao();
    void BuyPropLibao();
    void EpMaxLibao();

    void Serialize(engine::Fields& fields) override;

    // --- template (Name, Xianjia but on the energy pack, TimeText, CoinNumber, JewelNumber,
    // WeaponImage and the three boxes may be absent) ---
    engine::Ref<engine::Text> CoinText, JewelText, Discount, Xianjia, WeaponName, TimeText, Name, CoinNumber,
        JewelNumber;
    engine::Ref<engine::Image> WeaponIcon, WeaponImage;
    engine::Ref<engine::SceneObject> MoneyBg, timeobj, IconGoldBox, IconJewelBox, GoldJewelBox, IConPos;
    std::vector<engine::Ref<engine::SceneObject>> PropList;  // named by item id

    const Wexlo::promotion* pt = nullptr;
    int weaponid = 0;

private:
    // Buys the pack's product; `withProp` grants its loot package too.
    void BuyPack(bool withProp);
    void Granted(bool withProp);
};
