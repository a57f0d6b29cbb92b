/*
 * Lists what a bought gift pack contained and offers to buy it again. Init passes the goods id to
 * ShowGoodsContents, which supplies both the award list and the purchase item that DrawButtons
 * needs, so those two calls must keep their order.
 */
#include "store/StoreGetGiftPackPopPage.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "store/StoreManager.h"

namespace {
const bool registered_StoreGetGiftPackPopPage =
    engine::ComponentRegistry::Register<StoreGetGiftPackPopPage>("StoreGetGiftPackPopPage");
}

StoreGetGiftPackPopPage::StoreGetGiftPackPopPage() {
    RegisterMethod("BuyBtnClicked", [this] { BuyBtnClicked(); });
    RegisterMethod("OkBtnClicked", [this] { OkBtnClicked(); });
}

void StoreGetGiftPackPopPage::Init(const MaybeOptions& options) {
    PopPageBase::Init(options);
    _goodsId = OptionAt(options, 0, 0);
    _isCanBuyMore = OptionAt(options, 1, false);
    _purchaseItem = ShowGoodsContents(_goodsId, giftContent.get(), _awardList);
    DrawButtons(_isCanBuyMore, _purchaseItem);
    engine::Trace::Line("popup", "StoreGetGiftPackPopPage goods " + std::to_string(_goodsId) + ": " +
                                     std::to_string(_awardList.size()) + " awards");
}

void StoreGetGiftPackPopPage::BuyBtnClicked() {
    // The request goes out while the page is still open; the base Close is named because this
    // page's own does nothing.
    SendBuyGoods(_goodsId);
    PopPageBase::Close();
}

void StoreGetGiftPackPopPage::Serialize(engine::Fields& fields) {
    StoreResultPopBase::Serialize(fields);
    fields.Ref("giftContent", giftContent);
}
