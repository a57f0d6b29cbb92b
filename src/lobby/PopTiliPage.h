#pragma once
// The energy purchase pop-up: the player's energy against the cap, the countdown to the next point,
// the diamond price of a full refill (5 until the first purchase on this device succeeded) and, with
// no energy left, a rewarded video that gives energy. Opened by the top bar's counter, the stage
// entry's energy check, the lose page and the side-mode entries of the map.
#include "core/Options.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "ui/navigation/PopPageBase.h"

class PopTiliPage : public PopPageBase {
public:
    static constexpr int FirstPrice = 5;  // diamonds of the first refill

    PopTiliPage();

    // --- life cycle ---
    void Init(const MaybeOptions& options) override;
    // Hidden only inside the lose page; hidden with the game kept paused in a battle; else closed.
    void Close() override;
    void OnPageDestroy() override;

    // --- display ---
    void refushui();

    // --- buttons ---
    void BuyTiLi();
    void LookVideo();

    // --- bus handlers ---
    // [seconds to the next point (double)]
    MaybeOptions OnChangeTime(bool hasCallBack, const MaybeOptions& options);
    // [last video state]: no video to play hides the offer.
    MaybeOptions OnVideoRefresh(bool hasCallBack, const MaybeOptions& options);

    void OnEnable() override;
    void OnDisable() override;
    void Serialize(engine::Fields& fields) override;

    // --- set on the template ---
    engine::Ref<engine::Text> EpText, TimeText, MoneyText;
    engine::Ref<engine::SceneObject> Buytili;  // first-purchase marker
    engine::Ref<engine::SceneObject> _Video;   // the rewarded-video offer

    // --- state ---
    float value = 0;           // price of the refill in diamonds
    bool IsFirstBuyEP = true;  // the price shown is the first-purchase price

private:
    // Price and flag from the device key: the first-purchase price until one purchase succeeded.
    void ReadPrice();
    void ListenTime(bool on);
    void ListenVideo(bool on);

    bool timeListening_ = false, videoListening_ = false;
};
