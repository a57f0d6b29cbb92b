#pragma once
// Battle drops: the loot packages of killed enemies, collected for the end service, which takes them
// once; the drop configuration records are declared for a configuration nothing fills yet.
#include <map>
#include <optional>
#include <vector>

#include "battle/actors/bases/HObject.h"
#include "core/Singleton.h"

class Pawn;

class DropItemData {
public:
    int itemType = 0;
    int itemId = 0;
    int itemRevId = 0;
    int itemWeight = 0;
};

class ChallengeDrop {
public:
    int id = 0;
    int probability = 0;
    int dropTypeNum = 0;
    std::vector<DropItemData> itemDatas;
};

class DropDataManager : public FrameWork::Singleton<DropDataManager> {
public:
    bool Init() { return true; }
    // A killed enemy's loot package, in the order the enemies died.
    void AddDropID(int pkgId);
    const std::vector<int>& DropIds() const { return dropIDs; }
    // The collected ids, handed over once: the collection is emptied. None when nothing was collected.
    std::optional<std::vector<int>> GetAllBeKilledAiPkgId();
    void ClearDropIDs() { dropIDs.clear(); }

private:
    std::vector<int> dropIDs;
    std::map<int, ChallengeDrop> _challengeDropCfgDict;  // declared; nothing fills it
};

// An actor's drop hook; drops go through the death handling instead.
class DropAgent : public HObject {
public:
    void Init(Pawn* /*owner*/) {}
    void Drop() {}
};

namespace Wexlo {
class DropManager {};
}  // namespace Wexlo
