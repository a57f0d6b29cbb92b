#pragma once
// The app-wide notices: the counted wait indicator shown while a request is answered, the generic
// alert pop-up with one or two buttons, the ready-made notices with fixed texts, and the toast.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Templates.h"
#include "ui/popups/SimpleAlertWidget.h"
#include "ui/popups/SimpleAlertWidget1.h"
#include "ui/popups/SimplePopPage.h"

class HudManager : public FrameWork::Singleton<HudManager> {
public:
    using Callback = std::function<void()>;

    // Called first by the start sequence; nothing to set up.
    void Init() {}

    // --- wait indicator (a show count; never below 0) ---
    void PopWaitView(const std::string& title = "");
    void HideWaitView();
    // Hides a shown indicator and forgets the count.
    void HideWaitViewFull();
    // Shows the indicator now and hides it fully after that many seconds of real time; the count is
    // left alone. Nothing when it was never made.
    void HideWaitViewDelay(float seconds, const std::string& title = "");
    void HideWaitViewDelayFull(float seconds, const std::string& title = "") {
        HideWaitViewDelay(seconds, title);
    }
    bool WaitViewIsShow() const { return _popSimp1Ref > 0; }

    // --- the generic pop-up ---
    // Made at the top level of the scene, without sound or fade; it registers as a pop-up itself.
    // Two buttons or the icon style; a one-button record here is a programming error, since its
    // caption could stand on a button the notice never shows.
    void PopSimplePopView(const SimplePopPage::Options& options);
    // The one-button notice, with its one caption and action.
    void PopOneBtnNotice(const SimplePopPage::OneButton& notice);
    // Answers the notices the data and resource layers ask for on the bus; registered with the
    // program, and again after the bus is emptied.
    static void RegLayerNotices();

    // --- ready-made notices (texts are localization keys, looked up when built) ---
    void PopErrPopView(int code, const std::string& msg, Callback callback);
    void PopTipPopView(const std::string& text);
    void PopNoNetPopView();
    void PopStopServerNotice();
    void PopBeKickedNotice();
    void PopPromoteWarnTip(Callback callback, const std::string& text);
    void PopUpdateVersionWarnTip(Callback callback, const std::string& text);
    void PopNotEnouphCoupon(int goodsId, Callback retry);
    void PopEpNotEnough(bool isEpOut, int diamond, int ep, int times, Callback retry);
    void PopEpBuyCountOver();
    void PopResetTimeOver();
    void PopResetTimeUseDiamond(int diamond, int count, Callback retry);
    void BuyDiamondPopView(int diamond, int count, Callback retry);
    void BuyDiamondPop(Callback right, Callback left);
    void PopRetryNetErrPopView(const std::string& errMsg, Callback ok,
                               std::function<void(const Options&)> retry, const Options& params);
    void PopDiamondPopView();
    void PopGoldPopView();
    void PopDiamondNotEnoughForRevive(Callback callback);
    void PopGVEWillExitDialog(Callback callback);
    void PopOneBtnCuStom(Callback OkCallBack, const std::string& title, const std::string& content,
                         const std::string& OkBtn, bool needClose);
    void PopTwoBtnCustom(Callback Rcallback, Callback Lcallback, const std::string& title,
                         const std::string& content, const std::string& leftBtn, const std::string& rightBtn,
                         bool needClose);
    void PopTwoBtnNetCustom(Callback Rcallback, Callback Lcallback, const std::string& title,
                            const std::string& content, const std::string& leftBtn,
                            const std::string& rightBtn);

    // --- other views ---
    // The level-up view "UserLevelUpView" from one level to another; its click runs `clickCallback`.
    // The new level's diamonds go to the in-house analytics with the game mode and the stage.
    void PopUserLevelUpView(int fromLv, int toLv, Callback clickCallback, bool unNeedClose);
    // The toast; with dontDestroy it survives scene changes.
    void PopSimpleAlertView(const std::string& msg, bool dontDestroy);
    void HidePopSimpleAlertView();
    // The invitation pop-up, made without being initialised.
    void PopGvEInviteNotify();

    // --- record ---
    // The notices asked for this run as "title: content", oldest first (what the trace prints).
    const std::vector<std::string>& Shown() const { return shown_; }
    SimplePopPage::Options lastSimplePop;  // the record of the last notice asked for

    engine::Ref<SimpleAlertWidget> saw;         // the last toast made
    engine::Ref<SimpleAlertWidget1> _popSimp1;  // the wait indicator; remade after a scene change
    int _popSimp1Ref = 0;                       // show count of the wait indicator, across scenes

private:
    // Records, traces and shows a notice of any style.
    void ShowSimplePop(const SimplePopPage::Options& options);
    // A widget template of "ABPath/Prefabs/UI/Widgets/", cached as Temp; none (and logged) when missing.
    static engine::TemplatePtr LoadWidget(const std::string& name);
    engine::Routine HideWaitViewAfter(float seconds);
    void SetWaitViewShown(bool shown);

    std::vector<std::string> shown_;  // see Shown()
};
