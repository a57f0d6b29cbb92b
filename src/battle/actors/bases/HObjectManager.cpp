/*
 * Hands out object numbers and keeps two maps of weak references, one by object number and one by
 * network number. An object must be in the first before it can enter the second, because RegNetID
 * copies the reference across.
 */
#include "battle/actors/bases/HObjectManager.h"

#include "core/Assert.h"
#include "core/KeptInstance.h"

namespace Wexlo {

HObjectManager::Registry& HObjectManager::R() {
    // Never destroyed: actors alive at exit may still ask for it. Emptied, count and all, with the
    // managers (ResetSingletons).
    static Registry* r = new Registry;
    FrameWork::ClearWithManagers<HObjectManager>([] { *r = Registry{}; });
    return *r;
}

int HObjectManager::RegObjID(HObject* obj) {
    // Counting up before use means 0 is never handed out, so an ObjectID still at its default
    // matches no entry.
    int id = ++R()._objIDCounter;
    R()._objDic[id] = obj;
    return id;
}

void HObjectManager::RegNetID(int objID, int netID) {
    auto it = R()._objDic.find(objID);
    Assert::Be(it != R()._objDic.end(), "no object registered under {0}", objID);
    Assert::Be(!R()._netObjDic.contains(netID), "network number {0} is in use", netID);
    R()._netObjDic[netID] = it->second;
}

HObject* HObjectManager::GetObjByNetID(int netID) {
    if (netID == -1) return nullptr;
    auto it = R()._netObjDic.find(netID);
    Assert::Be(it != R()._netObjDic.end(), "no object under network number {0}", netID);
    // A destroyed object keeps its entry, so this passes the check above and answers null.
    return it->second.get();
}

int HObjectManager::GetNetID(int objID) {
    auto it = R()._objDic.find(objID);
    Assert::Be(it != R()._objDic.end(), "no object registered under {0}", objID);
    HObject* obj = it->second.get();
    return obj ? obj->NetID() : -1;
}

// The counter is left alone, so a number held from before the clearing cannot match a newer
// object.
void HObjectManager::ClearAllDic() {
    R()._netObjDic.clear();
    R()._objDic.clear();
}

}  // namespace Wexlo
