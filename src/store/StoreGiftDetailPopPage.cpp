/*
 * Previews the contents and price of a pack or box before it is bought. Init gets the awards and
 * the purchase item from ShowGoodsContents and passes the item to DrawPrice, so the lookup has to
 * come first.
 */
#include "store/StoreGiftDetailPopPage.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"

namespace {
const bool registered_StoreGiftDetailPopPage =
    engine::ComponentRegistry::Register<StoreGiftDetailPopPage>("StoreGiftDetailPopPage");
}

StoreGiftDetailPopPage::StoreGiftDetailPopPage() {
    RegisterMethod("BuyBtnClicked", [this] { BuyBtnClicked(); });
    RegisterMethod("CloseBtnClicked", [this] { CloseBtnClicked(); });
}

void StoreGiftDetailPopPage::Init(const MaybeOptions& options) {
    PopPageBase::Init(options);
    _goodsId = OptionAt(options, 0, 0);
    _purchaseItem = ShowGoodsContents(_goodsId, giftContent.get(), _awardList);
    DrawPrice(_purchaseItem);
    engine::Trace::Line("popup", "StoreGiftDetailPopPage goods " + std::to_string(_goodsId) + ": " +
                                     std::to_string(_awardList.size()) + " awards");
}

void StoreGiftDetailPopPage::BuyBtnClicked() {
    SendBuyGoods(_goodsId);
    // This page does not override Close, so the plain call really closes it, unlike on the result
    // pages.
    Close();
}

void StoreGiftDetailPopPage::Serialize(engine::Fields& fields) {
    StoreResultPopBase::Serialize(fields);
    fields.Ref("giftContent", giftContent);
}
