/*
 * Builds notices, the wait indicator, toasts and the level-up view from widget templates. The
 * ready-made notices fill a record with localized texts and button actions and pass it to
 * PopSimplePopView or, with one button, to PopOneBtnNotice; both end in ShowSimplePop. The wait
 * indicator is one reused object with a count of pending shows, so a PopWaitView is to be matched
 * by a HideWaitView. Event handlers registered at program start let lower layers ask for notices
 * without calling this class.
 */
#include "ui/popups/HudManager.h"

#include <algorithm>

#include "battle/stage/SectionManager.h"
#include "common/GlobalMiscData.h"
#include "core/Assert.h"
#include "core/Constant.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "data/DataEventDef.h"
#include "data/Localization.h"
#include "data/records/StoreRecords.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Device.h"
#include "platform/FalcrestSDKMgr.h"
#include "resources/ResManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/popups/UserLevelUpView.h"

namespace {

using Style_HudManager = SimplePopPage::Style;

std::string Text_HudManager(const std::string& key) {
    return Wexlo::Localization::GetText(key);
}

// The title is a localization key but the content is finished text, so callers localize or format
// the content first. An empty key leaves the record's own title untouched.
SimplePopPage::Options Notice(Style_HudManager style, const std::string& titleKey,
                              const std::string& content) {
    SimplePopPage::Options o;
    o.style = style;
    if (!titleKey.empty()) o.title = Text_HudManager(titleKey);
    o.content = content;
    return o;
}

// A one-button notice; its caption is the localized `captionKey`.
SimplePopPage::OneButton OneBtn(const std::string& titleKey, const std::string& content,
                                const std::string& captionKey = "button002", std::function<void()> action = nullptr) {
    // The content goes in as it is; the caption is looked up. Passing a key as content would show
    // the key itself.
    SimplePopPage::OneButton o(content, Text_HudManager(captionKey), std::move(action));
    if (!titleKey.empty()) o.title = Text_HudManager(titleKey);
    return o;
}

void QuitApplication() {
    engine::Device::Quit();
}

}  // namespace

// Returns null after logging when the template is missing, so callers test the result before
// instantiating. The path is always under UIWidgetsPath, which is why PopGvEInviteNotify loads its
// pop-up page itself.
engine::TemplatePtr HudManager::LoadWidget(const std::string& name) {
    const std::string path = Constant::UIWidgetsPath + name;
    engine::TemplatePtr tpl = engine::AsTemplate(ResManager::GetInstance().Load(path, false));
    if (!tpl) engine::Log::Error("HudManager: no widget template " + path);
    return tpl;
}

// --- wait indicator ---

void HudManager::SetWaitViewShown(bool shown) {
    engine::SceneObject* obj = _popSimp1->gameObject();
    // Traced on a change alone, so repeated shows of a visible indicator add no lines. It must
    // come before SetActive, which would make the two states equal.
    if (obj->activeSelf() != shown)
        engine::Trace::Line("popup", std::string("wait view ") + (shown ? "shown" : "hidden") +
                                         "  count=" + std::to_string(_popSimp1Ref));
    obj->SetActive(shown);
}

// Creates the indicator on first use and then reuses it. The latest title wins, even while earlier
// waits are still counted.
void HudManager::PopWaitView(const std::string& title) {
    if (!_popSimp1) {
        engine::TemplatePtr tpl = LoadWidget("SimpleAlertWidget1");
        if (!tpl) return;
        engine::SceneObject* obj = engine::Instantiate(tpl, nullptr, false);
        _popSimp1 = obj ? obj->GetComponent<SimpleAlertWidget1>() : nullptr;
        if (!_popSimp1) {
            engine::Log::Error("HudManager: SimpleAlertWidget1 carries no wait indicator");
            if (obj) engine::SceneObject::Destroy(obj);
            return;
        }
    }
    // Counted after the widget is known to exist, so a failed load leaves the count as it was. Two
    // shows make 2; the first hide brings it to 1 and the indicator stays, the second to 0 and it
    // goes.
    ++_popSimp1Ref;
    SetWaitViewShown(true);
    _popSimp1->SetTitle(title);
}

void HudManager::HideWaitView() {
    // The scene change hides once whether or not a wait is shown: the count stops at 0, so a later
    // show is counted again.
    _popSimp1Ref = std::max(0, _popSimp1Ref - 1);
    if (_popSimp1 && _popSimp1Ref < 1) SetWaitViewShown(false);
}

// Hides at once whatever the count, for when the pending waits no longer matter. If the indicator
// is absent or already hidden it returns early and leaves the count alone.
void HudManager::HideWaitViewFull() {
    if (!_popSimp1 || !_popSimp1->gameObject()->activeSelf()) return;
    _popSimp1Ref = 0;
    SetWaitViewShown(false);
}

// Shows the indicator without raising the count and ends through HideWaitViewFull, so it needs no
// HideWaitView of its own. It does not create the indicator: before the first PopWaitView it does
// nothing.
void HudManager::HideWaitViewDelay(float seconds, const std::string& title) {
    if (!_popSimp1) return;
    SetWaitViewShown(true);
    _popSimp1->SetTitle(title);
    StartCoroutine(HideWaitViewAfter(seconds));
}

engine::Routine HudManager::HideWaitViewAfter(float seconds) {
    co_await engine::WaitRealSeconds(seconds);
    HideWaitViewFull();
}

// --- the generic pop-up ---

void HudManager::PopSimplePopView(const SimplePopPage::Options& options) {
    // One-button notices have their own record type, which carries the caption, so that style is
    // refused here.
    Assert::Be(options.style != Style_HudManager::OneBtn,
               "HudManager PopSimplePopView: a one-button notice takes its caption through PopOneBtnNotice");
    ShowSimplePop(options);
}

void HudManager::PopOneBtnNotice(const SimplePopPage::OneButton& notice) {
    ShowSimplePop(notice.Record());
}

void HudManager::ShowSimplePop(const SimplePopPage::Options& options) {
    // Recorded and traced before the template is loaded, so the notice can still be found in
    // lastSimplePop and shown_ when no view can be made.
    lastSimplePop = options;
    shown_.push_back(options.title + ": " + options.content);
    engine::Trace::Line("popup", "notice " + shown_.back());
    engine::TemplatePtr tpl = LoadWidget("SimplePopView");
    if (!tpl) return;
    engine::SceneObject* obj = engine::Instantiate(tpl, nullptr, false);
    if (!obj) return;
    // The whole record travels as a single option, so the page has to read option 0 as
    // SimplePopPage::Options.
    if (SimplePopPage* page = obj->GetComponent<SimplePopPage>()) page->Init(Options{options});
}

// --- ready-made notices ---

void HudManager::PopErrPopView(int code, const std::string& msg, Callback callback) {
    // The title key is left empty because the title is put together on the next line: for code 500
    // it is the warn001 text followed by "(500)".
    SimplePopPage::OneButton o = OneBtn("", msg, "button089", std::move(callback));
    o.title = Text_HudManager("warn001") + "(" + std::to_string(code) + ")";
    PopOneBtnNotice(o);
}

void HudManager::PopTipPopView(const std::string& text) {
    PopOneBtnNotice(OneBtn("warn001", text));
}

void HudManager::PopUserLevelUpView(int fromLv, int toLv, Callback clickCallback, bool unNeedClose) {
    if (engine::TemplatePtr tpl = LoadWidget("UserLevelUpView")) {
        engine::SceneObject* obj = engine::Instantiate(tpl, nullptr, false);
        if (UserLevelUpView* view = obj ? obj->GetComponent<UserLevelUpView>() : nullptr) {
            // Init receives the old level, the new level and the flag in this order; the click
            // callback is attached afterwards.
            view->Init(Options{std::any(fromLv), std::any(toLv), std::any(unNeedClose)});
            view->SetClickCallback(std::move(clickCallback));
        }
    }
    // Outside the template check, so the reward is reported even when the view could not be shown.
    // Without an analytics object the report is skipped.
    if (auto& analytics = SDK::FalcrestSDKMgr::GetInstance().MyAnalytics)
        analytics->OnEarnDiamondLevelUp(UserLevelUpView::RewardOf(toLv), GlobalMiscData::Instance()._gameMode,
                                        SectionManager::Instance().subLevelId);
}

void HudManager::PopNoNetPopView() {
    // The button quits the application, as does the one in PopStopServerNotice.
    PopOneBtnNotice(OneBtn("warn001", Text_HudManager("warn037"), "button002", QuitApplication));
}

void HudManager::PopStopServerNotice() {
    PopOneBtnNotice(OneBtn("warn029", Text_HudManager("warn030"), "button002", QuitApplication));
}

void HudManager::PopBeKickedNotice() {
    PopOneBtnNotice(OneBtn("warn001", Text_HudManager("warn076"), "button002", [] {
        PageManager& pages = PageManager::Instance();
        // In the lobby a page change is enough. From another scene the lobby has to be loaded
        // first, so the page name goes in front of the same true option: [true] becomes
        // ["EnterPage", true].
        if (pages.IsInUIScene())
            pages.GoPage("EnterPage", Options{true});
        else
            pages.GoScene("UIScene", Options{std::string("EnterPage"), true});
    }));
}

void HudManager::PopPromoteWarnTip(Callback callback, const std::string& text) {
    SimplePopPage::Options o = Notice(Style_HudManager::TwoBtn, "", text);
    // Only the right button gets an action, and no captions are set, so both buttons keep the
    // record's defaults.
    o.actionRBtn = std::move(callback);
    PopSimplePopView(o);
}

void HudManager::PopUpdateVersionWarnTip(Callback callback, const std::string& text) {
    SimplePopPage::Options o = Notice(Style_HudManager::TwoBtn, "warn001", text);
    o.actionRBtn = std::move(callback);
    PopSimplePopView(o);
}

// The goods record supplies the price text and item count for the message. With an unknown id the
// error is logged, no notice appears and retry is never called.
void HudManager::PopNotEnouphCoupon(int goodsId, Callback retry) {
    const Wexlo::PurchaseItem* goods = Wexlo::DAO<Wexlo::PurchaseItem>::GetById(goodsId);
    if (!goods) {
        engine::Log::Error("HudManager: no PurchaseItem " + std::to_string(goodsId) +
                           " for the coupon notice");
        return;
    }
    SimplePopPage::Options o = Notice(
        Style_HudManager::TwoBtn, "warn001",
        Assert::Format(Text_HudManager("warn023"), {goods->price_text, std::to_string(goods->item1_num)}));
    o.tipLBtn = Text_HudManager("button001");
    o.tipRBtn = Text_HudManager("button002");
    o.actionRBtn = std::move(retry);
    PopSimplePopView(o);
}

// The flag picks the sentence, not the values: both texts are filled with diamond, ep and times in
// that order, so 50, 120 and 3 become arguments 0, 1 and 2.
void HudManager::PopEpNotEnough(bool isEpOut, int diamond, int ep, int times, Callback retry) {
    SimplePopPage::Options o =
        Notice(Style_HudManager::TwoBtn, "warn001",
               Assert::Format(Text_HudManager(isEpOut ? "warn022" : "warn002"),
                              {std::to_string(diamond), std::to_string(ep), std::to_string(times)}));
    o.tipLBtn = Text_HudManager("button001");
    o.tipRBtn = Text_HudManager("button002");
    o.actionRBtn = std::move(retry);
    PopSimplePopView(o);
}

void HudManager::PopEpBuyCountOver() {
    PopOneBtnNotice(OneBtn("warn001", Text_HudManager("warn004")));
}

void HudManager::PopResetTimeOver() {
    PopOneBtnNotice(OneBtn("", Text_HudManager("warn021")));
}

// Confirming with the right button runs retry; the left one has no action set. BuyDiamondPopView
// shows this same notice.
void HudManager::PopResetTimeUseDiamond(int diamond, int count, Callback retry) {
    SimplePopPage::Options o =
        Notice(Style_HudManager::TwoBtn, "",
               Assert::Format(Text_HudManager("warn020"), {std::to_string(diamond), std::to_string(count)}));
    o.tipLBtn = Text_HudManager("button001");
    o.tipRBtn = Text_HudManager("button002");
    o.actionRBtn = std::move(retry);
    PopSimplePopView(o);
}

void HudManager::BuyDiamondPopView(int diamond, int count, Callback retry) {
    PopResetTimeUseDiamond(diamond, count, std::move(retry));
}

// The right action is the first parameter, although the left button is filled in first below.
void HudManager::BuyDiamondPop(Callback right, Callback left) {
    SimplePopPage::Options o = Notice(Style_HudManager::TwoBtn, "", Text_HudManager("float080"));
    o.tipLBtn = Text_HudManager("shop052");
    o.actionLBtn = std::move(left);
    o.tipRBtn = Text_HudManager("shop013");
    o.actionRBtn = std::move(right);
    PopSimplePopView(o);
}

// Here retry sits on the left button and ok on the right, the reverse of the notices above that
// put retry on the right.
void HudManager::PopRetryNetErrPopView(const std::string& errMsg, Callback ok,
                                       std::function<void(const Options&)> retry, const Options& params) {
    SimplePopPage::Options o = Notice(Style_HudManager::TwoBtn, "warn001", errMsg);
    o.tipLBtn = Text_HudManager("button089");
    // Wrapped only when set, since calling an empty std::function throws. The parameters are
    // copied into the action because the button is pressed after this call has returned.
    if (retry) o.actionLBtn = [retry, params] { retry(params); };
    o.tipRBtn = Text_HudManager("button053");
    o.actionRBtn = std::move(ok);
    PopSimplePopView(o);
}

void HudManager::PopDiamondPopView() {
    SimplePopPage::OneButton o = OneBtn("warn001", Text_HudManager("warn011"));
    o.needX = true;
    PopOneBtnNotice(o);
}

void HudManager::PopGoldPopView() {
    PopOneBtnNotice(OneBtn("warn001", Text_HudManager("warn008")));
}

void HudManager::PopDiamondNotEnoughForRevive(Callback callback) {
    PopOneBtnNotice(OneBtn("warn001", Text_HudManager("warn073"), "button002", std::move(callback)));
}

void HudManager::PopGVEWillExitDialog(Callback callback) {
    SimplePopPage::Options o = Notice(Style_HudManager::TwoBtn, "warn001", Text_HudManager("warn088"));
    o.tipLBtn = Text_HudManager("button001");
    o.tipRBtn = Text_HudManager("button002");
    o.actionRBtn = std::move(callback);
    PopSimplePopView(o);
}

// Title, content and caption are all localization keys here, unlike PopTipPopView, which takes
// finished text.
void HudManager::PopOneBtnCuStom(Callback OkCallBack, const std::string& title, const std::string& content,
                                 const std::string& OkBtn, bool needClose) {
    SimplePopPage::OneButton o = OneBtn(title, Text_HudManager(content), OkBtn, std::move(OkCallBack));
    o.needX = needClose;
    o.IsCanBgClose = false;
    PopOneBtnNotice(o);
}

// Mind the order: the callbacks come right then left, the captions left then right. Swapping two
// of the same type still compiles.
void HudManager::PopTwoBtnCustom(Callback Rcallback, Callback Lcallback, const std::string& title,
                                 const std::string& content, const std::string& leftBtn,
                                 const std::string& rightBtn, bool needClose) {
    SimplePopPage::Options o = Notice(Style_HudManager::TwoBtn, title, Text_HudManager(content));
    o.tipLBtn = Text_HudManager(leftBtn);
    o.actionLBtn = std::move(Lcallback);
    o.tipRBtn = Text_HudManager(rightBtn);
    o.actionRBtn = std::move(Rcallback);
    o.needX = needClose;
    o.IsCanBgClose = false;
    o.ignorAndroidBack = false;
    PopSimplePopView(o);
}

void HudManager::PopTwoBtnNetCustom(Callback Rcallback, Callback Lcallback, const std::string& title,
                                    const std::string& content, const std::string& leftBtn,
                                    const std::string& rightBtn) {
    SimplePopPage::Options o = Notice(Style_HudManager::TwoBtn, title, Text_HudManager(content));
    o.tipLBtn = Text_HudManager(leftBtn);
    o.actionLBtn = std::move(Lcallback);
    o.tipRBtn = Text_HudManager(rightBtn);
    o.actionRBtn = std::move(Rcallback);
    // The back key answers with the left button.
    o.ignorAndroidBack = true;
    PopSimplePopView(o);
}

// --- other views ---

void HudManager::PopSimpleAlertView(const std::string& msg, bool dontDestroy) {
    engine::TemplatePtr tpl = LoadWidget("SimpleAlertWidget");
    if (!tpl) return;
    engine::SceneObject* obj = engine::Instantiate(tpl, nullptr, false);
    // Points at the newest toast alone. An earlier one is not closed here, and
    // HidePopSimpleAlertView can no longer reach it.
    saw = obj ? obj->GetComponent<SimpleAlertWidget>() : nullptr;
    if (!saw) {
        engine::Log::Error("HudManager: SimpleAlertWidget carries no toast");
        if (obj) engine::SceneObject::Destroy(obj);
        return;
    }
    saw->_msg = msg;
    if (dontDestroy) engine::SceneObject::DontDestroyOnLoad(obj);
    engine::Trace::Line("popup", "toast " + msg);
}

void HudManager::HidePopSimpleAlertView() {
    // Deactivates the toast but does not destroy it; a second call finds it inactive and does
    // nothing.
    if (saw && saw->gameObject()->activeSelf()) saw->gameObject()->SetActive(false);
}

void HudManager::PopGvEInviteNotify() {
    const std::string path = Constant::UIPopPagesPath + "GvEInviteNotifyPopPage";
    engine::TemplatePtr tpl = engine::AsTemplate(ResManager::GetInstance().Load(path, false));
    if (!tpl) {
        engine::Log::Error("HudManager: no pop-up template " + path);
        return;
    }
    engine::Instantiate(tpl, nullptr, false);
}

// --- notices asked for on the bus ---

namespace {

// Reads one text without failing: absent options, a position past the end or a value of another
// type all give "". The type must be exactly std::string, so a character pointer stored in the
// list also reads as "".
std::string TextAt_HudManager(const MaybeOptions& options, size_t at) {
    if (!options || options->size() <= at) return "";
    const auto* text = std::any_cast<std::string>(&(*options)[at]);
    return text ? *text : "";
}

MaybeOptions OnLoggedOutElsewhere(bool, const MaybeOptions&) {
    HudManager::Instance().PopBeKickedNotice();
    return std::nullopt;
}

MaybeOptions OnServerStopped(bool, const MaybeOptions&) {
    HudManager::Instance().PopStopServerNotice();
    return std::nullopt;
}

// Options [title, content, button caption].
MaybeOptions OnOneButtonNotice(bool, const MaybeOptions& options) {
    // The texts are used as they arrive, with no lookup, so the sender localizes them. Position 1
    // is the content and 2 the caption; the title at 0 is set separately.
    SimplePopPage::OneButton notice(TextAt_HudManager(options, 1), TextAt_HudManager(options, 2));
    notice.title = TextAt_HudManager(options, 0);
    HudManager::Instance().PopOneBtnNotice(notice);
    return std::nullopt;
}

// Runs during program start for its side effect. The handlers are merely stored then;
// HudManager::Instance is first called by them when an event arrives.
const bool noticesRegistered = [] {
    HudManager::RegLayerNotices();
    return true;
}();

}  // namespace

// The data and resource layers sit below the pop-ups, so they ask for their notices by event; the
// handlers are registered with the program, before any reply or download can ask.
void HudManager::RegLayerNotices() {
    using Handler = EventDispatcher::OnEvent;
    EventDispatcher::RegEvent(DataEventDef::Data_Notice_LoggedOutElsewhere,
                              Handler(Handler::Function(&OnLoggedOutElsewhere)));
    EventDispatcher::RegEvent(DataEventDef::Data_Notice_ServerStopped,
                              Handler(Handler::Function(&OnServerStopped)));
    EventDispatcher::RegEvent(DataEventDef::Data_Notice_OneButton,
                              Handler(Handler::Function(&OnOneButtonNotice)));
}
