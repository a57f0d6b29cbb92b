/*
 * Starts the side guides, keeps at most one per number in running_, and answers whether a guide
 * counts as done. InitSubTutorial creates and begins a guide; when the guide reports its end
 * through OnGuideEnded, it moves to ended_ and lives there until the next start or Reset. The done
 * mark is separate from this: it is written by SaveSubTutorial and read through UserRoleManager.
 */
#include "progression/SubTutorialManager.h"

#include <algorithm>

#include "common/GlobalMiscData.h"
#include "engine/core/Log.h"
#include "progression/UserRoleManager.h"
#include "progression/tutorial/SubTutorialBlackListMode.h"
#include "progression/tutorial/SubTutorialDelayUpgrade.h"
#include "progression/tutorial/SubTutorialEp.h"
#include "progression/tutorial/SubTutorialReward.h"
#include "services/ServiceUtil.h"
#include "services/module_state.h"

namespace {
// Below this newcomer phase every side guide counts as done.
constexpr int kGuidesFromTutorialPhase = 8;

bool InRange_SubTutorialManager(int phase) {
    return phase >= 0 && phase < SubTutorialManager::GuideCount;
}
}  // namespace

SubTutorialManager::SubTutorialManager() = default;
SubTutorialManager::~SubTutorialManager() = default;

std::unique_ptr<SubTutorialGuide> SubTutorialManager::Make(int phase, std::function<void()> callback) {
    // A number without a case gives null, and InitSubTutorial uses the result untested. A new
    // guide therefore needs its case here together with a larger GuideCount.
    switch (static_cast<SubTutorialPhase>(phase)) {
        case SubTutorialPhase::SubTutorialEp: return std::make_unique<SubTutorialEp>(std::move(callback));
        case SubTutorialPhase::SubTutorialReward: return std::make_unique<SubTutorialReward>(std::move(callback));
        case SubTutorialPhase::SubTutorialBlackListMode:
            return std::make_unique<SubTutorialBlackListMode>(std::move(callback));
        case SubTutorialPhase::SubTutorialDelayUpgrade:
            return std::make_unique<SubTutorialDelayUpgrade>(std::move(callback));
    }
    return nullptr;
}

void SubTutorialManager::InitSubTutorial(int phase, std::function<void()> callback) {
    if (!InRange_SubTutorialManager(phase)) return;
    // The clearing comes before the slot's old guide is moved in below; the other order would free
    // that guide during this very call.
    ended_.clear();
    if (Running(phase)) {
        engine::Trace::Line("tutorial", "side guide " + std::to_string(phase) + " already on screen");
        return;
    }
    // An earlier guide of this number may be the one whose handler is running right now.
    if (running_[phase]) ended_.push_back(std::move(running_[phase]));
    auto guide = Make(phase, std::move(callback));
    // The guide is stored only after Begin returns, so Running gives none for this number while
    // Begin is at work.
    guide->Begin(nullptr, this);
    // A guide that could not be shown is dropped at once; it stays not done.
    running_[phase] = guide->Running() ? std::move(guide) : nullptr;
}

bool SubTutorialManager::IsEndSubTutorial(int phase) const {
    // Guide 2 is looked up as status 502. Without a mark, newcomer phase 7 still counts as done
    // and phase 8 does not.
    if (UserRoleManager::Instance().GetPlayerModuleStatus(DoneTypeBase + phase)) return true;
    return GlobalMiscData::TutorialPhase() < kGuidesFromTutorialPhase;
}

void SubTutorialManager::SaveSubTutorial(int phase) {
    ServiceRequest request{{"pid", std::to_string(ServiceUtil::CurrentPlayerId())},
                           {"type", std::to_string(DoneTypeBase + phase)}};
    for (int i = 1; i <= 6; ++i) request["Int_" + std::to_string(i)] = "0";
    module_state::UpdateModule_State(request, nullptr);
}

SubTutorialGuide* SubTutorialManager::Running(int phase) const {
    if (!InRange_SubTutorialManager(phase)) return nullptr;
    SubTutorialGuide* guide = running_[phase].get();
    // A slot can still hold a guide that has stopped running; it is reported as none.
    return guide && guide->Running() ? guide : nullptr;
}

void SubTutorialManager::OnGuideEnded(SubTutorialGuide* guide) {
    // The move empties the slot but keeps the object alive, so the guide can still finish the
    // handler that called this. A guide found in no slot is ignored.
    for (auto& slot : running_)
        if (slot.get() == guide) ended_.push_back(std::move(slot));
}

void SubTutorialManager::Reset() {
    // This frees the guides at once, so it must not be called from inside a guide's own handler.
    for (auto& slot : running_) slot.reset();
    ended_.clear();
}
