/*
 * Switches a soldier between its normal fight and a kidnapping, on calls from the hostage.
 * ChangeBehavior swaps the behaviour tree and sets curBehaviorType and IsKidnapping together; the
 * reload and pose overrides read these to keep their kidnap behaviour. The calls for the seizure
 * and the kill just play clips, while the countdown and the murder stay with the hostage.
 */
#include "battle/actors/units/BotAgent_Kidnap.h"

#include "battle/actors/bases/ActionController.h"
#include "battle/actors/companions/AniAgent.h"
#include "battle/actors/units/BotAgent_Hostage.h"
#include "battle/actors/units/TreeVariables.h"
#include "engine/ai/BehaviorTree.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace {
const bool registered_BotAgent_Kidnap =
    engine::ComponentRegistry::Register<BotAgent_Kidnap>("BotAgent_Kidnap");
}

void BotAgent_Kidnap::OnReloadStart(HWeapon* weapon) {
    if (curBehaviorType == BehaviorType::Kidnap) return;  // the seizing pose stays
    BotAgent::OnReloadStart(weapon);
}

bool BotAgent_Kidnap::ChooseShootingPose(EHiddenPoseType pose, bool right, bool forceStand) {
    // While kidnapping, the pose, side and stand arguments are ignored: one clip serves for all of
    // them, and true reports the choice as made.
    if (!IsKidnapping) return BotAgent::ChooseShootingPose(pose, right, forceStand);
    if (::AniAgent* ani = AniAgent()) ani->CrossFade("Base.Shot.Kidnap", 0.1f);
    return true;
}

void BotAgent_Kidnap::ChangeBehavior(BehaviorType type) {
    ActionController* owner = AcOwner();
    // Asking for the current type returns here, so a repeated call does not restart a running
    // tree.
    if (type == curBehaviorType || !owner || !owner->IsAlived()) return;
    // The old tree is stopped before the other one starts, so that the two do not drive the unit
    // together.
    if (engine::BehaviorTree* cur = CurBt()) cur->DisableBehavior(true);
    OnChangeBehavior();
    const int group = type == BehaviorType::Kidnap ? 1 : 0;
    engine::BehaviorTree* tree = TreeOfGroup(group);
    if (tree) {
        tree->DisableBehavior();
        tree->Restart();
        tree->EnableBehavior();
    }
    if (type == BehaviorType::Kidnap) {
        if (AIAttackPosition* pos = kidnapAttackPos.get()) unitvars::SetObject(tree, "KidnapAttackPos", pos->gameObject());
        curBehaviorType = BehaviorType::Kidnap;
        IsKidnapping = true;
    } else {
        curBehaviorType = BehaviorType::Default;
        IsKidnapping = false;
    }
    // Makes the new tree the current one, which is the tree the next change will disable.
    CurBt(tree);
    engine::Trace::Line("battle", "kidnapper " + gameObject()->name() + " behaviour " +
                                      (type == BehaviorType::Kidnap ? "kidnap" : "default"));
}

void BotAgent_Kidnap::OnStartKidnap() {
    if (::AniAgent* ani = AniAgent()) ani->CrossFade("Base.KidNap", 0.2f);
}

void BotAgent_Kidnap::OnKidnapTimerFinished() {
    if (::AniAgent* ani = AniAgent()) ani->CrossFade("Base.Kill_Hostage", 0.2f);
}

void BotAgent_Kidnap::OnCancelKidnap() {
    // A dead kidnapper keeps its type and tree, but the hostage reference is dropped either way.
    ChangeBehavior(BehaviorType::Default);
    hostage = nullptr;
}
