#pragma once
// The target-range tab of the mission map, with the target range's countdown.
#include <memory>

#include "common/UpdateTime.h"
#include "engine/ui/Text.h"
#include "modes/ModeTab.h"

class DaliyTaskModelCtrl : public ModeTab {
public:
    void ClickDaliyTask();
    // The target range has no unlock rule of its own.
    bool IsVisible() const override;
    // The countdown text; once it is empty it stays empty.
    void RefreshCountdown();

    void Awake() override;
    // Listens while enabled; falls back when it starts and when it is disabled.
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::Text> TimeValue;     // remaining time of the target range
    std::shared_ptr<UpdateTime> updateTime;  // the countdown shown, or none
};
