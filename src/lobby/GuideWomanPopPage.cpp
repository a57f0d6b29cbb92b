/*
 * Fills a two-button popup from a positional option list whose first entry decides the layout: a
 * weapon pointer or a title string. Init stores either weaponInfo or a pair of action strings, and
 * the button handlers later branch on that state. While enabled, the popup can also be closed by
 * an event, with listening_ pairing each registration with one removal.
 */
#include "lobby/GuideWomanPopPage.h"

#include "core/EventDispatcher.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "platform/FalcrestSDKMgr.h"
#include "progression/achievements/VipRewardsItemWidget.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {
// Runs during static initialization; the constant exists only for the side effect of its
// initializer.
const bool registered_GuideWomanPopPage =
    engine::ComponentRegistry::Register<GuideWomanPopPage>("GuideWomanPopPage");

const std::string kPage_GuideWomanPopPage = "GuideWomanPopPage";

// Yields null both for an index past the end and for an entry of another type. The match is exact:
// text stored as const char* is not found as std::string.
template <class T>
const T* At_GuideWomanPopPage(const Options& options, size_t i) {
    return i < options.size() ? std::any_cast<T>(&options[i]) : nullptr;
}

// A missing or mistyped entry leaves the label's earlier text in place.
void SetText_GuideWomanPopPage(const engine::Ref<engine::Text>& label, const Options& options, size_t i) {
    if (const auto* text = At_GuideWomanPopPage<std::string>(options, i); text && label)
        label->setText(*text);
}

void NewbieGiftCheck() {
    SDK::FalcrestSDKMgr::GetInstance().gaManager.NewbieGiftCheck();
}
}  // namespace

GuideWomanPopPage::GuideWomanPopPage() {
    // The lambdas capture this, so they may be called only while the page object lives.
    RegisterMethod("Close", [this] { Close(); });
    RegisterMethod("OnLeftBtnClick", [this] { OnLeftBtnClick(); });
    RegisterMethod("OnRightBtnClick", [this] { OnRightBtnClick(); });
}

void GuideWomanPopPage::Init(const MaybeOptions& options) {
    PopPageBase::Init(options);
    PageManager::Instance()._curPageName = kPage_GuideWomanPopPage;
    // Cleared before the early return, so a page shown again without options cannot act on the
    // previous weapon or actions.
    weaponInfo = nullptr;
    leftAction_.clear();
    rightAction_.clear();
    if (!options || options->empty()) return;
    // Tests the entry's type, not its value: a null weapon pointer still selects this layout, and
    // the trace then prints id 0.
    if (At_GuideWomanPopPage<const Wexlo::WeaponInfo*>(*options, 0))
        InitWeapon(*options);
    else if (At_GuideWomanPopPage<std::string>(*options, 0))
        InitText(*options);
}

// Entries 0 to 3 are texts, 4 and 5 the show flags, 6 and 7 the actions. With true, false, "x",
// "y" in 4 to 7, the left button shows and keeps "x", while the right one is hidden and its action
// stays empty. Without a flag, a button keeps its current visibility and gets no action.
void GuideWomanPopPage::InitText(const Options& options) {
    SetText_GuideWomanPopPage(Title, options, 0);
    SetText_GuideWomanPopPage(Des, options, 1);
    SetText_GuideWomanPopPage(LeftBtnText, options, 2);
    SetText_GuideWomanPopPage(RightBtnText, options, 3);
    // A button's action is read only when the button is shown.
    if (const bool* left = At_GuideWomanPopPage<bool>(options, 4)) {
        if (LeftBtn) LeftBtn->gameObject()->SetActive(*left);
        if (const auto* action = At_GuideWomanPopPage<std::string>(options, 6); *left && action)
            leftAction_ = *action;
    }
    if (const bool* right = At_GuideWomanPopPage<bool>(options, 5)) {
        if (RightBtn) RightBtn->gameObject()->SetActive(*right);
        if (const auto* action = At_GuideWomanPopPage<std::string>(options, 7); *right && action)
            rightAction_ = *action;
    }
    engine::Trace::Line("popup", kPage_GuideWomanPopPage + " " +
                                     (Title ? "\"" + Title->text() + "\"" : std::string()) +
                                     " left=" + (leftAction_.empty() ? "-" : leftAction_) +
                                     " right=" + (rightAction_.empty() ? "-" : rightAction_));
}

// The weapon takes entry 0, so each text sits one place later than in InitText. No flags are read,
// which leaves the buttons' visibility as it was.
void GuideWomanPopPage::InitWeapon(const Options& options) {
    weaponInfo = *At_GuideWomanPopPage<const Wexlo::WeaponInfo*>(options, 0);
    SetText_GuideWomanPopPage(Title, options, 1);
    SetText_GuideWomanPopPage(Des, options, 2);
    SetText_GuideWomanPopPage(LeftBtnText, options, 3);
    SetText_GuideWomanPopPage(RightBtnText, options, 4);
    engine::Trace::Line(
        "popup", kPage_GuideWomanPopPage + " weapon " + std::to_string(weaponInfo ? weaponInfo->id : 0));
}

void GuideWomanPopPage::OnLeftBtnClick() {
    if (weaponInfo) {
        Close();
        NewbieGiftCheck();
        return;
    }
    // In the text layout any other action, including an empty one, makes the click do nothing.
    if (leftAction_ == kCloseAction) Close();
}

void GuideWomanPopPage::OnRightBtnClick() {
    if (weaponInfo) {
        const Wexlo::WeaponInfo* weapon = weaponInfo;
        // The any holds a pointer to const WeaponInfo, so a receiver must cast to exactly that
        // type.
        EventDispatcher::SendEvent(UIEventKeyDef::UI_LosePage_GoLoseWeaponSystem, Options{std::any(weapon)});
        Close();
        return;
    }
    if (rightAction_ != kStoreAction) return;
    // The page name is wrapped as std::string because a bare literal would be stored in the any as
    // const char*.
    PageManager::Instance().GoScene("UIScene", Options{std::any(std::string("StorePageLS")), std::any(2)});
    NewbieGiftCheck();
}

void GuideWomanPopPage::Close() {
    // A fixed name, whichever page was current before Init.
    PageManager::Instance()._curPageName = "WinPage";
    StopListening();
    PopPageBase::Close();
}

void GuideWomanPopPage::Add(int id, int revId, int num) {
    VipRewardsItemWidget::AddTo(_objItem.get(), _rtItems.get(), id, revId, num, true);
}

// --- the close event, while shown ---

void GuideWomanPopPage::OnEnable() {
    // Repeated enabling must not register the handler twice.
    if (listening_) return;
    listening_ = true;
    EventDispatcher::RegEvent(UIEventKeyDef::UI_GuideWomanPopPage_Close,
                              engine::Handler::Of(this, &GuideWomanPopPage::OnCloseEvent));
}

void GuideWomanPopPage::OnDisable() {
    StopListening();
}

void GuideWomanPopPage::OnPageDestroy() {
    StopListening();
    PopPageBase::OnPageDestroy();
}

// Reached from Close, OnDisable and OnPageDestroy; the first call unregisters and the later ones
// return at once. The handler is built from the same object and method as in OnEnable, so change
// both together.
void GuideWomanPopPage::StopListening() {
    if (!listening_) return;
    listening_ = false;
    EventDispatcher::UnRegEvent(UIEventKeyDef::UI_GuideWomanPopPage_Close,
                                engine::Handler::Of(this, &GuideWomanPopPage::OnCloseEvent));
}

MaybeOptions GuideWomanPopPage::OnCloseEvent(bool, const MaybeOptions&) {
    // Close unregisters this very handler while its event is still being handled.
    Close();
    return std::nullopt;
}

void GuideWomanPopPage::Serialize(engine::Fields& fields) {
    PopPageBase::Serialize(fields);
    fields.Ref("Title", Title);
    fields.Ref("Des", Des);
    fields.Ref("LeftBtnText", LeftBtnText);
    fields.Ref("RightBtnText", RightBtnText);
    fields.Ref("LeftBtn", LeftBtn);
    fields.Ref("RightBtn", RightBtn);
    fields.Ref("_objItem", _objItem);
    fields.Ref("_rtItems", _rtItems);
}
