#pragma once
// The contract tab of the mission map: chooses the contract panel (only with a network) and shows
// the cool-down before the next contract, telling the panel when it is over.
#include <memory>

#include "core/Options.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "modes/ModeTab.h"
#include "resources/MultiDownloader.h"

class MoshiRewardMod : public ModeTab {
public:
    // --- choosing ---
    // Without a network a notice instead; otherwise the highlight, then the other tabs close and
    // the contract panel opens.
    void ClickRewardModTask();
    void CloseRewardModTask() { FallBack(); }
    // Always shown: the contract gate is the target range's, which is always open.
    bool IsVisible() const override;

    // --- the cool-down ---
    // From "GVESendRefreshCD": runs and shows the time only when the end is not behind.
    void StartCountDown();
    // "UI_GVESendTaskDownTimeRefresh": the countdown restarts from the stored end, shown at once.
    MaybeOptions OnDownTimeRefresh(bool hasCallback, const MaybeOptions& options);

    // --- engine callbacks ---
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::Text> TimeValue;  // "HH:MM:SS" left of the cool-down
    float updateTime = 1;                 // seconds between two ticks
    engine::Ref<engine::SceneObject> fightBtn;
    int taskTime = 0;   // end of the cool-down, Unix seconds
    int countDown = 0;  // seconds left
    bool isGVEDownTimeStart = false;
    float t = 0;  // frame time summed since the last tick
    std::shared_ptr<FrameWork::HotUpdate::MultiDownloader> downloader;

private:
    void Listen(bool on);
    void ShowTime();
    bool _listening = false;  // the handlers are registered
};
