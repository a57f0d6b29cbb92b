#pragma once
// Battle drops: the start-up call, the loot packages of killed enemies and the settlement's read.
#include <vector>

#include "core/Singleton.h"

// placeholder: the loot of killed enemies and the settlement's list come with stage play; drops are
// only recorded.
class DropDataManager : public FrameWork::Singleton<DropDataManager> {
public:
    bool Init() { return true; }
    // A killed enemy's loot package.
    void AddDropID(int pkgId) { _dropIds.push_back(pkgId); }
    const std::vector<int>& DropIds() const { return _dropIds; }
    // The loot package ids of the enemies killed in this battle, one per drop.
    // placeholder: the list of killed enemies' packages comes with stage play; none so far.
    std::vector<int> GetAllBeKilledAiPkgId() const { return {}; }

private:
    std::vector<int> _dropIds;  // added this battle, in order
};
