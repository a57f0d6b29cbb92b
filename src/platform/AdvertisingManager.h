#pragma once
// Rewarded videos and interstitials. Only the start-up call exists so far.
#include <functional>

#include "core/AsyncLoadProcess.h"
#include "core/Singleton.h"
#include "platform/AdvertisementType.h"

class AdvertisingManager : public FrameWork::Singleton<AdvertisingManager> {
public:
    // Hooks the per-frame update to the app root; a completed token.
    FrameWork::LoadToken Init();

    // --- after sign-in (called by UserDataManager) ---
    // placeholder: the advert countdowns and the interstitial switch (record 401) come with the
    // platform bridges.
    void InitAdTime() {}
    void InitInsertInvalidate() {}

    // --- interstitials ---
    // Arms the interstitial of a placement.
    // placeholder: the advert rows, their cool-downs and the interstitial come with the platform
    // bridges; nothing is armed yet.
    void PlayAdvertisement(AdvertisementType /*placement*/) {}
    // Shows an armed interstitial.
    // placeholder: the interstitial itself comes with the interstitials; nothing is ever armed.
    void ExcuteInsertAdvertisement() {}

    // Views left today and a video loaded for the placement.
    // placeholder: the advert rows, daily views and the video load come with the advert table and bridge;
    // no video is ever ready yet.
    bool IsPlayVideo(int /*placement*/) const { return false; }

    // Counts the view, shows a rewarded video of the double-reward placement and, once it has been
    // watched, grants the gold and gems and runs the callback.
    // placeholder: the videos come with the rewarded videos; no video is ever ready, so callers
    // that ask IsPlayVideo first never get here.
    void RandomPlayVideoAdvertisiment(int /*gold*/, int /*gems*/, std::function<void()> /*callback*/) {}

    int MainStageWinCount = 0;  // main stages won this run, counted by the main settlement

private:
    void Update();
};
