/*
 * Runs a tabbed store pop-up as a small state machine over the previous and current tab numbers.
 * Init reads the tab and parameter, hands the parameter to the sub-pages and hides them;
 * RefreshTabs then turns the previous tab off and the current one on through DrawTab, and a tab
 * press goes the same way. Two bus listeners, attached in Init and detached in OnExit, keep the
 * red icon and the stored parameter current, and GetSaveOptions returns tab and parameter in the
 * form Init accepts.
 */
#include "store/page/StorePage.h"

#include "core/Assert.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "store/StoreManager.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {
const bool registered_StorePage = engine::ComponentRegistry::Register<StorePage>("StorePage");

// The widget lists come from saved fields and may be shorter than MaxTabs, so a tab without an
// entry, like tag -1, gives null and the caller skips that part.
template <class T>
T* At_StorePage(const std::vector<engine::Ref<T>>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index].get() : nullptr;
}
}  // namespace

StorePage::StorePage()
    : _buySucc(UIEventKeyDef::UI_SP_FineWeapon_Buy_OneOrTen_Succ, engine::Handler::Of(this, &StorePage::OnFineWeaponBuySucc)),
      _paramChanged(UIEventKeyDef::UI_SP_SubPageParamChanged, engine::Handler::Of(this, &StorePage::OnSubPageParamChanged)) {
    RegisterMethod("SubPageBtnClicked", [this](const std::any& arg) {
        const int* tag = std::any_cast<int>(&arg);
        // An argument that isn't an int becomes -1, which SubPageBtnClicked ignores before Init
        // and asserts on afterwards.
        SubPageBtnClicked(tag ? *tag : -1);
    });
    RegisterMethod("OnClickClose", [this] { OnClickClose(); });
}

// --- opening and closing ---

void StorePage::Init(const MaybeOptions& options) {
    PopPageBase::Init(options);
    RefreshTabs();
    _buySucc.Attach();
    _paramChanged.Attach();

    // A repeated Init keeps the tab shown last as the previous one, so its look can be switched
    // off; the first time it stays -1 and nothing is drawn for it.
    _preBtnTag = _curBtnTag;
    _curBtnTag = 0;
    _curSubPageParam.reset();
    if (options && !options->empty()) {
        // Needs an exact int from 0 to 6: a 7 or another type is logged and tab 0 stays.
        const int* tag = std::any_cast<int>(&options->front());
        if (tag && *tag >= 0 && *tag < MaxTabs)
            _curBtnTag = *tag;
        else
            engine::Log::Error("StorePage: no tab " + (tag ? std::to_string(*tag) : std::string("given")) +
                               ", the first is shown");
        if (options->size() > 1) _curSubPageParam = (*options)[1];
    }
    // Sub-pages get the parameter here, not when their tab is pressed, and stay hidden until
    // RefreshTabs shows the chosen one.
    for (auto& page : subPages) {
        if (!page) continue;
        page->Init(Options{_curSubPageParam});
        page->gameObject()->SetActive(false);
    }
    if (engine::Text* caption = At_StorePage(btnText, _curBtnTag)) caption->setColor(CaptionLight);
    RefreshTabs();
    engine::Trace::Line("popup", "StorePage tab " + std::to_string(_curBtnTag));
}

MaybeOptions StorePage::GetSaveOptions() {
    return Options{std::any(_curBtnTag), _curSubPageParam};
}

void StorePage::OnExit() {
    _buySucc.Detach();
    _paramChanged.Detach();
    PopPageBase::OnExit();
}

// --- tabs ---

void StorePage::SubPageBtnClicked(int tag) {
    if (tag == _curBtnTag) return;
    Assert::Be(tag >= 0 && tag < MaxTabs, "[StorePage SubPageBtnClicked] Error tag = {0}", tag);
    _preBtnTag = _curBtnTag;
    _curBtnTag = tag;
    RefreshTabs();
    engine::Trace::Line("popup", "StorePage tab " + std::to_string(tag));
}

std::string StorePage::TitleKey(int tag) {
    switch (tag) {
        case 2: return "shop015";
        case 3: return "shop025";
        case 4: return "shop029";
        case 5: return "shop051_title";  // "shop051" is the card's line with its draw count
        default: return "shop001";
    }
}

void StorePage::RefreshTabs() {
    // Off comes before on: reopening on tab 2 makes both tags 2, and the reverse order would leave
    // the open tab unlit and its page hidden.
    if (_preBtnTag != -1) DrawTab(_preBtnTag, false);
    if (_curBtnTag != -1) DrawTab(_curBtnTag, true);
    if (menuName) menuName->Key(TitleKey(_curBtnTag));
    RefreshRedIcon();
}

void StorePage::DrawTab(int tag, bool chosen) {
    if (engine::Image* image = At_StorePage(btnImgs, tag)) {
        const std::string& sprite = chosen ? btnSpriteLight : btnSpriteNormal;
        if (!sprite.empty()) image->SetSprite(sprite);
    }
    if (engine::Text* caption = At_StorePage(btnText, tag))
        caption->setColor(chosen ? CaptionLight : CaptionNormal);
    if (WidgetBase* page = At_StorePage(subPages, tag)) page->gameObject()->SetActive(chosen);
    if (engine::SceneObject* highlight = At_StorePage(frame, tag)) highlight->SetActive(chosen);
}

void StorePage::RefreshRedIcon() {
    if (!fineWeaponsRedIcon) return;
    fineWeaponsRedIcon->SetActive(StoreManager::IsFreeGoldBuyOne().isFree || StoreManager::IsFreeDiamondBuyOne().isFree);
}

// --- bus ---

MaybeOptions StorePage::OnFineWeaponBuySucc(bool, const MaybeOptions&) {
    RefreshRedIcon();
    return std::nullopt;
}

MaybeOptions StorePage::OnSubPageParamChanged(bool, const MaybeOptions& options) {
    // Kept for GetSaveOptions; the sub-pages aren't told from here. An empty message leaves the
    // old value.
    if (options && !options->empty()) _curSubPageParam = options->front();
    return std::nullopt;
}

void StorePage::Serialize(engine::Fields& fields) {
    PopPageBase::Serialize(fields);
    fields.RefList("subPages", subPages);
    fields.RefList("btnImgs", btnImgs);
    fields.RefList("btnText", btnText);
    fields.RefList("frame", frame);
    fields.Asset("btnSpriteNormal", btnSpriteNormal);
    fields.Asset("btnSpriteLight", btnSpriteLight);
    fields.Ref("fineWeaponsRedIcon", fineWeaponsRedIcon);
    fields.Ref("menuName", menuName);
}
