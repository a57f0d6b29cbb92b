#pragma once
// The kidnapper: a soldier that fights under tree group 0 until a hostage calls it, then walks to
// the hostage's kidnap position under tree group 1, seizes the hostage and, when the countdown
// ends, kills it.
#include "battle/actors/units/BotAgent.h"
#include "engine/core/Object.h"

class BotAgent_Hostage;

class BotAgent_Kidnap : public BotAgent {
public:
    enum class BehaviorType { Default = 0, Kidnap = 1 };

    void OnReloadStart(HWeapon* weapon) override;
    bool ChooseShootingPose(EHiddenPoseType pose, bool right, bool forceStand) override;

    // Nothing for the type it already has, nor once dead.
    void ChangeBehavior(BehaviorType type);
    void OnStartKidnap();
    void OnKidnapTimerFinished();
    void OnCancelKidnap();

    AIAttackPosition* KidnapAttackPos() const { return kidnapAttackPos.get(); }
    void KidnapAttackPos(AIAttackPosition* pos) { kidnapAttackPos = pos; }

    BehaviorType curBehaviorType = BehaviorType::Default;
    engine::Ref<BotAgent_Hostage> hostage;  // cleared when a seizure is called off
    bool IsKidnapping = false;
    engine::Ref<AIAttackPosition> kidnapAttackPos;  // where it must stand to seize
};
