#include "armory/PropInfo.h"

#include "data/DAO.h"

PropInfo::PropInfo(int propId, int propCount, int slot, int slotCount)
    : id(propId), count(propCount), equiped(slot), equipedCount(slotCount) {
    // The reader keeps its records for the run, so the entry only borrows it.
    if (const Wexlo::Props* record = Wexlo::DAO<Wexlo::Props>::GetById(id))
        propCfg = std::shared_ptr<const Wexlo::Props>(std::shared_ptr<void>(), record);
}

PropInfo PropInfo::Clone() const {
    PropInfo copy;
    copy.id = id, copy.count = count, copy.equiped = equiped, copy.equipedCount = equipedCount;
    if (propCfg) copy.propCfg = std::make_shared<const Wexlo::Props>(propCfg->Copy());
    return copy;
}
