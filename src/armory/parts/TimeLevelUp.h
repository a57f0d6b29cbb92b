#pragma once
// The part upgrade page's timer of a running part upgrade: the remaining minutes and seconds, the
// gem price to finish now (red when the player cannot pay it), the level being reached and, once
// the time is out, the collect button. It follows its item through the timers' per-frame event.
#include <memory>
#include <string>
#include <vector>

#include "core/Options.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class PartUpgradeItem;

class TimeLevelUp : public engine::Behaviour {
public:
    TimeLevelUp();

    // The page hands over the running upgrade of its selected part.
    void Reafash(std::shared_ptr<PartUpgradeItem> item);
    // "UI_Upgrade_Time_Show" [item]: redraws for our own item only.
    MaybeOptions RefreshTimeUI(bool hasCallBack, const MaybeOptions& options);
    void TimeChang(float seconds);
    // Finish now for the item's gem price.
    void BuyLevelUp();

    // "mm:ss", each part at least two digits: 3725 -> "62:05", 6000 -> "100:00".
    static std::string TimeText_(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void Serialize(engine::Fields& fields) override;

    std::shared_ptr<PartUpgradeItem> partUpgradeItem;
    engine::Ref<engine::Text> TimeText, DimText;
    engine::Ref<engine::Button> NowLeveup;
    std::vector<engine::Ref<engine::SceneObject>> levelup;
    engine::Ref<engine::Text> LeveIpText, LeveIpText2;

private:
    // Time out: the collect button instead of the countdown, and collecting hides the widget.
    void ShowReady();
    void OnCollect();

    bool collectHides_ = false;
};
