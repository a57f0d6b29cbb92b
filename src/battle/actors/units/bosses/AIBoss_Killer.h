#pragma once
// A soldier boss with three phases by health, each entered after a turn to face the player; in
// phase 2 every sixth grenade is poison, and at the end of its phase-3 route the player dies.
#include <string>
#include <vector>

#include "battle/actors/units/BotAgent.h"
#include "engine/core/Types.h"

namespace engine {
class BehaviorTree;
}

struct StageShowInfo {
    std::string audioClip;         // carried, not played
    float stageShowDuration = 0;  // seconds
};

class AIBoss_Killer : public BotAgent {
public:
    enum class BehaviorType { Phase1 = 0, Phase2 = 1, Phase3 = 2 };
    enum class PlayShowState { None = 0, RotateTowards = 1, PlayAnim = 2, Update = 3, StopAnim = 4 };

    void OnEnable() override;
    void OnBorn() override;
    void Update() override;
    float UseSkillByType(SkillType type, engine::SceneObject* target) override;
    void OnPathMoveEnd() override;
    void Serialize(engine::Fields& f) override;

    // True when already in the phase; false for a dead boss and after entering it.
    bool ChangeBehavior(BehaviorType phase);
    void Change2Phase1() { EnterShootingPhase(BehaviorType::Phase1); }
    void Change2Phase2() { EnterShootingPhase(BehaviorType::Phase2); }
    void Change2Phase3();
    // One step of the turn-to-the-player show a frame; true when it is done.
    bool PlayStageShow();
    void Boom();
    BehaviorType CurrentBehaviorType() const { return _currentBehaviorType; }
    bool IsThrowPoison() const;

    std::vector<StageShowInfo> stageShowInfos;  // entry 0 leaving phase 1, entry 1 leaving phase 2
    float throwGrenadeTime = 10;                // seconds
    int useGrenadeCycle = 3;
    float p2HPRate = 0.5f, p3HPRate = 0.1f;  // shares of the maximum health
    std::string playerBunkerName01, playerBunkerName02;
    engine::Ref<engine::SceneObject> playerBunker01, playerBunker02, routeObject;
    BehaviorType _currentBehaviorType = BehaviorType::Phase1;
    PlayShowState playShowState = PlayShowState::None;
    engine::Quaternion rotation{1, 0, 0, 0};
    float rotationEpsilon = 0.5f;       // degrees
    float maxLookAtRotationDelta = 5;  // degrees a frame
    float showStageStartTime = 0, showDuration = 0;  // seconds
    int throwGrenadeCount = 0;
    engine::Ref<engine::BehaviorTree> _isThrowPoison;  // the phase-2 tree holding "IsThrowPoison"

private:
    void EnterShootingPhase(BehaviorType phase);
    void ShowStep(PlayShowState next);
    void FindSceneObjects();
    bool _found = false;
};
