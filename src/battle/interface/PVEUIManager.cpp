#include "battle/interface/PVEUIManager.h"

#include "battle/interface/BattleIndicator.h"
#include "engine/core/ComponentRegistry.h"

namespace {
const bool registered = engine::ComponentRegistry::Register<PVEUIManager>("PVEUIManager");
}

void PVEUIManager::OnPlayerHpChange(float current, float maximum, float delta) {
    hpChanges.push_back({current, maximum, delta});
}

void PVEUIManager::InitItems(const EquipSkillList& items) {
    itemButtons.clear();
    for (auto& item : items)
        if (item) itemButtons.push_back(item->skillId);
}

void PVEUIManager::UpdateItems(const EquipSkill& item, ItemOpType type) {
    itemUpdates.push_back({item.skillId, type});
}
