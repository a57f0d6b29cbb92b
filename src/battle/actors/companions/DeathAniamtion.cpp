#include "battle/actors/companions/DeathAniamtion.h"

#include "battle/actors/companions/AniAgent.h"
#include "engine/animation/Animator.h"

void DeathAniamtion::OnStateExit(engine::Animator* animator) {
    if (!animator) return;
    if (auto* agent = animator->GetComponent<AniAgent>()) agent->RunExitStateCallBack();
}
