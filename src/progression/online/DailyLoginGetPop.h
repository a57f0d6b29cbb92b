#pragma once
// The pop-up after a money gift while a rewarded video is ready: shows the gold and diamonds just
// granted and offers to double them with a video. Opened with [video placement, gold, diamonds];
// the online-time gift passes its own placement (18). The gift is already paid when it opens, so
// taking it once only closes.
#include "core/Options.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/AdvertisementType.h"
#include "ui/navigation/PopPageBase.h"

class DailyLoginGetPop : public PopPageBase {
public:
    DailyLoginGetPop();

    // --- showing ---
    void Init(const MaybeOptions& options) override;

    // --- the buttons (bound in the template) ---
    // Take once: closes.
    void sigleGiftClickTime();
    // Double: the same amounts again through a video of the received placement, when today's
    // allowance of the main page's video (placement 6) lets one play; else the no-video notice.
    void doubleGiftClickTime();

    // --- engine callbacks ---
    void OnEnable() override;
    void OnDisable() override;
    void OnPageDestroy() override;
    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::Image> Gold, Gem;
    engine::Ref<engine::Text> GoldNum, GemNum;
    engine::Ref<engine::SceneObject> GlodPoint, GemPoint;  // the gold and the diamond line
    engine::Ref<engine::Button> sigleGift, doubleGift;
    int doubleGold = 0;  // what a video pays again
    int doubleGem = 0;
    AdvertisementType adtype = AdvertisementType::None;  // the placement the video is reported under

private:
    // "Data_RewardVideoRefresh" while shown: nothing to play turns the double button off.
    MaybeOptions OnVideoRefresh(bool, const MaybeOptions& options);
    void StopListening();

    bool listening_ = false;
};
