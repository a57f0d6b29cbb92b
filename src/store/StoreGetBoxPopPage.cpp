/*
 * Presents the contents of a loot box in two stages. Init looks up the box and starts its drop;
 * the awards appear when InvokePlayComplete calls the handler that OnAwake put on the shared
 * OnPlayComplete list. PlayBox then builds the award widgets, swaps the box for the title and
 * draws the buttons. OnPageDestroy takes the handler off again, which must happen because it holds
 * a raw pointer to the page.
 */
#include "store/StoreGetBoxPopPage.h"

#include <algorithm>

#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {
const bool registered_StoreGetBoxPopPage =
    engine::ComponentRegistry::Register<StoreGetBoxPopPage>("StoreGetBoxPopPage");

void Note_StoreGetBoxPopPage(const std::string& text) {
    engine::Trace::Line("popup", "StoreGetBoxPopPage " + text);
}
}  // namespace

void StoreGetBoxPopPage::InvokePlayComplete() {
    const auto handlers = OnPlayComplete;  // a handler may close its pop-up and leave the list
    for (const auto& [owner, handler] : handlers)
        if (handler) handler();
}

StoreGetBoxPopPage::StoreGetBoxPopPage() {
    RegisterMethod("BuyBtnClicked", [this] { BuyBtnClicked(); });
    RegisterMethod("OkBtnClicked", [this] { OkBtnClicked(); });
}

void StoreGetBoxPopPage::OnAwake() {
    StoreResultPopBase::OnAwake();
    // The page's own address is the key of the entry, so OnPageDestroy can remove this page's
    // handler without touching those of other box pages.
    OnPlayComplete.emplace_back(this, [this] { PlayBox(); });
}

void StoreGetBoxPopPage::OnPageDestroy() {
    std::erase_if(OnPlayComplete, [this](const auto& entry) { return entry.first == this; });
    StoreResultPopBase::OnPageDestroy();
}

void StoreGetBoxPopPage::Init(const MaybeOptions& options) {
    PopPageBase::Init(options);
    _goodsId = OptionAt(options, 0, 0);
    _awardinfoList = OptionAt(options, 1, std::vector<AwardData>{});
    _isCanBuyMore = OptionAt(options, 2, false);
    _boxType = OptionAt(options, 3, BoxType::PurchaseItem);
    // Both records are cleared first, so at most one is set afterwards: the one that matches the
    // box type. A storage box therefore hands DrawButtons a null purchase item.
    _purchaseItem = nullptr;
    StorageBox = nullptr;
    if (_goodsId != 0) {
        std::string icon;
        if (_boxType == BoxType::PurchaseItem) {
            _purchaseItem = Wexlo::DAO<Wexlo::PurchaseItem>::GetById(_goodsId);
            if (_purchaseItem) icon = _purchaseItem->icon;
        } else {
            StorageBox = Wexlo::DAO<Wexlo::Props>::GetById(_goodsId);
            if (StorageBox) icon = StorageBox->icon_special;
        }
        if (!_purchaseItem && !StorageBox) engine::Log::Error("StoreGetBoxPopPage: no box " + std::to_string(_goodsId));
        if (boxShow) boxShow->Init(icon);
    }
    if (boxShow) boxShow->PlayDown();
    Note_StoreGetBoxPopPage("box " + std::to_string(_goodsId) + " with " +
                            std::to_string(_awardinfoList.size()) + " awards");
}

void StoreGetBoxPopPage::PlayBox() {
    if (!isgopage) return;  // a weapon has been shown: the awards stay as they are
    ShowAwards();
    DrawButtons(_isCanBuyMore, _purchaseItem);
}

void StoreGetBoxPopPage::ShowAwards() {
    MakeAwards(giftContent.get(), _awardinfoList);
    // Types 1 and 12 open the weapon pop-up, one for each such award. With types 1, 5 and 12 in
    // the list, two pop-ups are started, _awardInfo ends on the third award, and isgopage is
    // false, so a later completion call leaves the widgets alone.
    for (const AwardData& award : _awardinfoList) {
        const Wexlo::Props* props = Wexlo::DAO<Wexlo::Props>::GetById(award.id);
        if (!props || (props->type != 1 && props->type != 12)) continue;
        _awardInfo = props;
        StartCoroutine(GoPoppage(award.id, award.rev));
        isgopage = false;
    }
    if (title) title->gameObject()->SetActive(true);
    if (boxShow) boxShow->gameObject()->SetActive(false);
    Note_StoreGetBoxPopPage("opened: " + std::to_string(_awardWidgets.size()) + " awards shown");
    EventDispatcher::SendEvent(UIEventKeyDef::UI_SPPP_SellSuccess, Options{});
}

engine::Routine StoreGetBoxPopPage::GoPoppage(int weaponId, int revId) {
    PageManager::Instance().PopPage("StoreGetWeaponPopPage", Options{std::any(weaponId), std::any(revId)});
    co_await engine::WaitSeconds(1.0);
}

void StoreGetBoxPopPage::BuyBtnClicked() {
    // The id is copied before closing, so the request does not depend on the field afterwards.
    // With id 0 the page is not closed here.
    const int goodsId = _goodsId;
    if (goodsId != 0) PopPageBase::Close();
    SendBuyGoods(goodsId);
}

void StoreGetBoxPopPage::OkBtnClicked() {
    EventDispatcher::SendEvent(UIEventKeyDef::UI_GameMianPage_RefreshUI, Options{});
    PopPageBase::Close();
}

void StoreGetBoxPopPage::Serialize(engine::Fields& fields) {
    StoreResultPopBase::Serialize(fields);
    fields.Ref("title", title);
    fields.Ref("giftContent", giftContent);
    fields.Ref("boxShow", boxShow);
}
