#pragma once
// The four one-screen side guides: starts one by number, tells whether one is done, and stores
// the done mark (module-status record 500 + number). The callers decide when a guide starts.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "core/Singleton.h"

class SubTutorialGuide;

class SubTutorialManager : public FrameWork::Singleton<SubTutorialManager> {
public:
    static constexpr int DoneTypeBase = 500;
    static constexpr int GuideCount = 4;

    // Start-up hook; nothing to prepare.
    void Init() {}
    // Starts guide `phase`; numbers outside 0 to 3 and a guide already on screen are ignored.
    void InitSubTutorial(int phase, std::function<void()> callback);
    // The done mark exists, or the newcomer tutorial is still below phase 8.
    bool IsEndSubTutorial(int phase) const;
    // Writes record 500 + phase with all values 0; the answer is not used.
    void SaveSubTutorial(int phase);

    // The guide on screen for `phase`, or none.
    SubTutorialGuide* Running(int phase) const;
    // Called by a guide at the end of its button handler.
    void OnGuideEnded(SubTutorialGuide* guide);
    // Drops every guide (their overlays stay with their roots); for a new player or a test.
    void Reset();

private:
    friend class FrameWork::Singleton<SubTutorialManager>;
    SubTutorialManager();
    ~SubTutorialManager();
    static std::unique_ptr<SubTutorialGuide> Make(int phase, std::function<void()> callback);

    std::array<std::unique_ptr<SubTutorialGuide>, GuideCount> running_;
    // Ended guides, released at the next start: a guide is never freed inside its own handler.
    std::vector<std::unique_ptr<SubTutorialGuide>> ended_;
};
