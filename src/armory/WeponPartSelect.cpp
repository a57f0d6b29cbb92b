#include "armory/WeponPartSelect.h"

#include "engine/core/ComponentRegistry.h"

namespace {
const bool registered = engine::ComponentRegistry::Register<WeponPartSelect>("WeponPartSelect");
}  // namespace

void WeponPartSelect::InitPartGameObj(int wpp, engine::SceneObject* obj) {
    switch (wpp) {
        case 1:
            Scoper = obj;
            break;
        case 2:
            Stock = obj;
            break;
        case 3:
            Clip = obj;
            break;
        case 4:
            Muzzle = obj;
            break;
        case 5:
            Barrel = obj;
            break;
        default:
            break;
    }
}
