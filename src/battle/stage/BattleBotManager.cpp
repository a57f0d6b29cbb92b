/*
 * Creates bots from templates by id and keeps one battle interface that is parked and taken out
 * again instead of being rebuilt.
 */
#include "battle/stage/BattleBotManager.h"

engine::SceneObject* BattleBotManager::EnterBattle(int id, const engine::Vector3& position,
                                                   const engine::Quaternion& rotation) {
    auto it = botTemplates.find(id);
    if (it == botTemplates.end() || !it->second) return nullptr;
    return engine::Instantiate(it->second, position, rotation);
}

void BattleBotManager::SetBattleHide() {
    if (!BattleUI) return;
    BattleUI->SetActive(false);
    // Without a pool the interface is detached and stays inactive at the top level.
    BattleUI->transform().SetParent(pool ? &pool->transform() : nullptr);
}

engine::SceneObject* BattleBotManager::ResetBattleUI() {
    if (BattleUI) {
        // Only the parent changes here, so a parked interface comes back still inactive.
        BattleUI->transform().SetParent(nullptr);
        return BattleUI.get();
    }
    engine::TemplatePtr tpl = engine::Templates::Load("Prefabs/Pve/BattleUI_PVE");
    engine::SceneObject* ui = tpl ? engine::Instantiate(tpl) : nullptr;
    if (!ui) return nullptr;
    ui->setName("BattleUI");
    BattleUI = ui;
    return ui;
}
