#pragma once
// Every actor behaviour by object number, and those given a network number by that number. Nothing
// leaves one by one; destroyed actors answer none.
#include <map>

#include "battle/actors/bases/HObject.h"
#include "engine/core/Object.h"

namespace Wexlo {

class HObjectManager {
public:
    // The next number (the first is 1) for the object.
    static int RegObjID(HObject* obj);
    // The object of that number under the network number. An unknown object number or a network
    // number in use is a programming error.
    static void RegNetID(int objID, int netID);
    // None for -1; an unregistered number is a programming error.
    static HObject* GetObjByNetID(int netID);
    // The network number of the object of that number (-1 once it is destroyed); an unregistered
    // number is a programming error.
    static int GetNetID(int objID);
    // Empties both maps; the count goes on.
    static void ClearAllDic();

private:
    struct Registry {
        int _objIDCounter = 0;
        std::map<int, engine::Ref<HObject>> _objDic;
        std::map<int, engine::Ref<HObject>> _netObjDic;
    };
    static Registry& R();
};

}  // namespace Wexlo
