#pragma once
// Whether weapon goods are open, and the rule that keeps them locked.
#include <cstdint>

enum class UnLockType { NoType = 0, LockType_Stage = 1, LockType_Achievement = 2, LockType_Task = 3, LockType_VIP = 4 };

class PurchaseLock {
public:
    UnLockType UnlockType = UnLockType::NoType;
    int32_t num = 0;      // the rule's stage level id or achievement id
    bool islock = false;  // true: the goods are OPEN
};
