/*
 * Finishes a one-shot animation state by running the agent's exit callback and, on a gas-mask
 * level, moving the mask from the player's body to the screen.
 */
#include "battle/actors/companions/DeathAniamtion.h"

#include "battle/actors/companions/AniAgent.h"
#include "battle/actors/player/AIPlayer.h"
#include "battle/interface/PVEUIManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

void DeathAniamtion::OnStateExit(engine::Animator* animator) {
    if (!animator) return;
    // Comes before the mask check, so the callback also runs on levels without a mask.
    if (auto* agent = animator->GetComponent<AniAgent>()) agent->RunExitStateCallBack();
    PVEUIManager* ui = PVEUIManager::Instance();
    if (!ui || !ui->IsPutMaskLevel) return;
    // The mask is on: the player gets the weapon back, the mask shows on the screen instead.
    engine::Time::setTimeScale(1);
    engine::SceneObject* soldier = engine::SceneObject::Find("Soldier");
    if (soldier)
        if (engine::Transform* weapon = soldier->transform().Find("hand_right_node/Weapon_node"))
            weapon->gameObject()->SetActive(true);
    if (ui->GasMaskImage) ui->GasMaskImage->SetActive(true);
    // Without a soldier the player stays null, and only the screen mask changes.
    if (auto* player = soldier ? soldier->GetComponent<AIPlayer>() : nullptr)
        if (player->GasMask) player->GasMask->SetActive(false);
}
