#pragma once
// The offer packages. Only the call of the user-data build exists so far.
#include "core/Singleton.h"

namespace Package {

// placeholder: the four offer packages (time limit, re-login, weapon push, fund) come with the store.
class PackageManager : public FrameWork::Singleton<PackageManager> {
public:
    void Init() {}
};

}  // namespace Package
