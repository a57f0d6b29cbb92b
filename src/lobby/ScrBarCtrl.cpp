/*
 * Rotates the banners, with CurShow as an index shared by objs, IconObj, Icon and E_PageType, so
 * these must keep the same order. Start builds IconObj and applies the activity and fund states;
 * Update then counts down in unscaled time, and Step looks for the next enabled entry. A finger
 * down halts the countdown, dragging records a direction in cv, and the release applies it and
 * lets the countdown run again. ChangeShowIcon turns the result into fades and dot colours.
 */
#include "lobby/ScrBarCtrl.h"

#include "core/EventDispatcher.h"
#include "engine/animation/Tweens.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "modes/activity/ActivityManager.h"
#include "platform/FalcrestSDKMgr.h"
#include "store/PackageManager.h"
#include "store/PackageMonetaryFund.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {
const bool registered_ScrBarCtrl = engine::ComponentRegistry::Register<ScrBarCtrl>("ScrBarCtrl");

bool ActivityGroupActive() { return Activity::ActivityManager::Instance().GetDefaultActivityGroupIsAcvive(); }
}  // namespace

// The list is filled before the two refreshes, because they set entries by index and would find
// nothing in an empty list.
void ScrBarCtrl::Start() {
    IconObj.clear();
    for (auto& cg : objs) IconObj.push_back({cg, true});
    ChangeShowIcon();
    RefreshNoticePic();
    RefreshFund();
}

void ScrBarCtrl::Update() {
    if (!IsCanUpdata) return;
    WaiteTime -= engine::Time::unscaledDeltaTime();
    if (WaiteTime <= 0) {
        WaiteTime = StepSeconds;
        AddCurShow();
    }
    ChangeShowIcon();
}

void ScrBarCtrl::ChangeShowIcon() {
    for (size_t i = 0; i < IconObj.size(); ++i) {
        const bool current = static_cast<int>(i) == CurShow;
        if (auto* group = IconObj[i].cg.get()) {
            engine::Tweens::KillTarget(group);
            engine::Tweens::Fade(group, current ? 1.0f : 0.0f, 0.5f)->SetUpdate(true);
        }
        if (i < Icon.size() && Icon[i]) Icon[i]->setColor(current ? engine::Color{1, 1, 1, 1} : color);
    }
}

void ScrBarCtrl::Step(int direction) {
    const int n = static_cast<int>(IconObj.size());
    for (int k = 1; k < n; ++k) {
        // Adding n keeps the index from going negative: from banner 0 of 6, one step back gives
        // (-1 + 6) % 6 = 5. The loop ends before it comes round to the current banner, so with no
        // other one enabled CurShow stays.
        const int i = ((CurShow + direction * k) % n + n) % n;
        if (IconObj[i].state) {
            CurShow = i;
            return;
        }
    }
}

void ScrBarCtrl::AddCurShow() {
    Step(1);
}

void ScrBarCtrl::DesCurShow() {
    Step(-1);
}

// A change to any banner's state also sends the rotation back to banner 0, so a caller that still
// needs the position must copy it first.
void ScrBarCtrl::SetIconObjState(E_PageType pt, bool isShow) {
    const size_t i = static_cast<size_t>(pt);
    if (i < IconObj.size()) IconObj[i].state = isShow;
    SetSlideState(pt, isShow);
    CurShow = 0;
    ChangeShowIcon();
}

void ScrBarCtrl::SetSlideState(E_PageType pt, bool isShow) {
    const size_t i = static_cast<size_t>(pt);
    if (i < Icon.size() && Icon[i]) Icon[i]->gameObject()->SetActive(isShow);
}

bool ScrBarCtrl::RefreshNoticePic() {
    const bool isShow = ActivityGroupActive();
    SetIconObjState(E_PageType::Activity, isShow);
    return isShow;
}

void ScrBarCtrl::RefreshFund() {
    fundPackage = Package::PackageManager::Instance().GetPackage<Package::PackageMonetaryFund>(
        Package::E_Package::MonetaryFund);
    if (fundPackage) SetIconObjState(E_PageType::Fund, fundPackage->CanShowIcon());
}

// --- pointer ---

void ScrBarCtrl::OnPointerDown(engine::PointerEventData& data) {
    IsCanUpdata = false;
    value = data.position.x;
}

void ScrBarCtrl::OnDrag(engine::PointerEventData& data) {
    if (IconObj.size() <= 1) return;
    // Positive when the finger moved left: down at 400 and now at 360 gives 40, which is over 30
    // and selects the next banner.
    const float d = value - data.position.x;
    if (d > SwipePixels) cv = 1;
    else if (d < -SwipePixels) cv = 2;
}

void ScrBarCtrl::OnPointerUp(engine::PointerEventData& /*data*/) {
    if (cv == 2) DesCurShow();
    if (cv == 1) AddCurShow();
    // A swipe restarts the full wait; after a tap the countdown goes on from where it stopped.
    if (cv != 0) {
        ChangeShowIcon();
        WaiteTime = StepSeconds;
    }
    cv = 0;
    IsCanUpdata = true;
}

void ScrBarCtrl::OnPointerClick(engine::PointerEventData& data) {
    // Exactly 30 pixels still counts as a tap, since OnDrag asks for more than 30.
    const float d = value - data.position.x;
    if (d <= SwipePixels && d >= -SwipePixels) OnClick();
}

void ScrBarCtrl::OnClick() {
    std::string page = "NewChapter";
    // Copied up front, because the activity branch resets CurShow to 0 and the report at the end
    // needs the banner that was tapped.
    const int tapped = CurShow;
    switch (static_cast<E_PageType>(tapped)) {
        case E_PageType::FirstPay: PageManager::Instance().GoPage("StorePageLS", Options{std::any(1)}); break;
        case E_PageType::Facebook:
            page = "Facebook";
            if (auto& bridge = SDK::FalcrestSDKMgr::GetInstance().MyCommonClass) bridge->CheckAppInstalled(0);
            break;
        case E_PageType::YouTube:
            page = "YouTube";
            if (auto& bridge = SDK::FalcrestSDKMgr::GetInstance().MyCommonClass) bridge->CheckAppInstalled(1);
            break;
        case E_PageType::Activity:
            // The refresh also sends the carousel back to its first banner.
            if (ActivityGroupActive() && RefreshNoticePic()) {
                page = "Activity";
                EventDispatcher::SendEvent(UIEventKeyDef::UI_TopMenu_ShowCertificate, std::nullopt);
                PageManager::Instance().GoPage("NationalDayActivitiesPage", std::nullopt);
            } else {
                PageManager::Instance().GoPage("StorePageLS", std::nullopt);
            }
            break;
        case E_PageType::Fund:
            if (fundPackage) fundPackage->PopPackagePage();
            break;
        default: break;  // the new chapter
    }
    if (auto& analytics = SDK::FalcrestSDKMgr::GetInstance().MyAnalytics)
        analytics->OnClickMainScroll(tapped, page);
}

void ScrBarCtrl::Serialize(engine::Fields& fields) {
    fields.RefList("objs", objs);
    fields.RefList("Icon", Icon);
    fields.Field("color", color);
}
