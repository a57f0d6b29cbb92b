#pragma once
// A prop goods tile: its big picture, the count held (red 0 when none), highlight and carried marks;
// a click announces the goods on the bus as "PropItem".
#include <memory>

#include "armory/PropInfo.h"
#include "core/Options.h"
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Wexlo {
class PurchaseItem;
}

class Propshow : public engine::Behaviour {
public:
    Propshow();

    // [goods id].
    void init(const MaybeOptions& options);
    // Puts the template's background and highlight sprites on their images; once per tile.
    void RefreshImage();
    void RefreshUi();
    void flush();
    // Sends "PropItem" with [goods record, the tile's sibling index, the held entry].
    void click();

    void Serialize(engine::Fields& f) override;

    engine::Ref<engine::Image> propimage, Hightimage;
    engine::Ref<engine::Text> numbertext;
    const Wexlo::PurchaseItem* _purchaseItem = nullptr;
    int _goodsId = 0;
    bool IsLight = false, IsEquip = false;
    engine::Ref<engine::Text> equiptext;
    engine::Ref<engine::Image> Gray;
    std::shared_ptr<PropInfo> propnum = std::make_shared<PropInfo>();  // an empty entry when none held
    engine::Ref<engine::Image> BG, HightLightImage;
    std::shared_ptr<engine::Sprite> bg, hightlightimage;
    int a = 0;  // styling calls so far
};
