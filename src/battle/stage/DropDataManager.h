#pragma once
// Battle drops. Only the start-up call and the settlement's read exist so far.
#include <vector>

#include "core/Singleton.h"

// placeholder: the drops of killed enemies come with stage play.
class DropDataManager : public FrameWork::Singleton<DropDataManager> {
public:
    bool Init() { return true; }
    // A killed enemy's loot package.
    void AddDropID(int pkgId) { _dropIds.push_back(pkgId); }
    const std::vector<int>& DropIds() const { return _dropIds; }
    // The loot package ids of the enemies killed in this battle, one per drop.
    // placeholder: no drops are recorded yet.
    std::vector<int> GetAllBeKilledAiPkgId() const { return {}; }

private:
    std::vector<int> _dropIds;  // added this battle, in order
};
