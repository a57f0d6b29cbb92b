#pragma once
// The pawn of every character. It gathers the character's agents (brain, animation, movement,
// effects, ragdoll, bar, weapons) when the object is created and finds them by type, knows the bones
// that weapons, effects and aiming use, keeps the equipped item skills, and is the first stop of
// every hit: guard time and armour rules, the stagger a player's shot carries, then the brain.
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "battle/actors/bases/HAttribute.h"
#include "battle/actors/bases/HLAgent.h"
#include "battle/actors/bases/Pawn.h"
#include "battle/scripting/skills/EquipSkill.h"
#include "core/Assert.h"
#include "core/Options.h"
#include "engine/assets/Assets.h"
#include "engine/core/Routine.h"

class AniAgent;
class MoveAgent;
class RagdollAgent;

namespace engine {
class SkinnedMeshRenderer;
}

namespace Wexlo {
class MMEffectAgent;
}

class ActionController : public Pawn {
public:
    ActionController();

    // --- agents ---
    // By type: the cache, then any cached agent that is a T, then the first T component on the
    // object or below it (which must be an agent); none otherwise.
    template <class T>
    T* GetAgent();
    void InitAgent();
    void InitAttribute();
    void InitBodyPart();

    // --- overrides of the pawn ---
    Wexlo::AIAgent* AIAgent() const override;
    // Counts only strikes of the kind the record is sensitive to.
    float TakeStrike(Pawn* attacker, float offset, StrikeType strikeType) override;
    engine::Transform* HoldPoints(int hand) override;
    void OnHit(Pawn* attacker, float damage, const engine::Vector3& point, const engine::Vector3& direction,
               Wexlo::BodyType zone, engine::SceneObject* part, bool critical) override;
    using Pawn::OnHit;
    // Once: the agents are handed this pawn again and the brain comes alive.
    void Spawn() override;
    void LoadData() override;
    void InitWithData(std::shared_ptr<ActorData> data) override;
    engine::Transform* GetPosByBodyPart(BodyPart part) override;
    float HPChangePercent(float fraction) override;
    float HPChange(float offset) override;
    float StrickChange(float offset) override;
    void killSelf() override;
    // Unless staggered, scaled by the record's share of damage taken; truncated.
    int GetImmunedDamage(float damage) override;
    // Empty here; explosive props blow up.
    virtual void Boom() {}

    // --- animation events ---
    void OnAniOver();
    void OnAmmoOver();

    // --- item skills ---
    void ReEquipSkill(const EquipSkillList& skills);
    void PickedUpSkill(int id, int count);
    void TutorialUpSkill(int id, int count);
    // Spends a charge; for the local player the item button follows and the healing starts.
    void ConsumeSkill(int id, int count);
    const std::map<int, std::shared_ptr<EquipSkill>>& SkillMap() const { return skillItemMap; }

    // --- body ---
    void ReBorn();
    void UpAndDown(float angle) { _spineAngle = angle; }
    // The head bone's position; without one, 1 unit above the pawn.
    engine::Vector3 GetHeadPostion() const;
    MaybeOptions Send(const std::string& /*message*/, const MaybeOptions& /*options*/) {
        return std::nullopt;
    }
    void SetActive(bool active);

    // --- body material effects (on the skinned mesh of the second child) ---
    void SelfXray(bool on);
    void DeadCancleOutline();
    void SelfBlurEffect(int mode);
    void WaitScendLater(int mode);
    void RandomMaterial(const std::string& path, int count);
    void SetMaterial(const std::string& path, int index);

    // --- readers ---
    bool IsSpawned() const { return _isSpawned; }
    // The agent's current target when it is a character.
    ActionController* TargetAC() const;
    engine::Transform* Chest() const;

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void Serialize(engine::Fields& f) override;

    // --- state ---
    engine::Ref<MoveAgent> _moveAgent;
    engine::Ref<::AniAgent> _aniAgent;
    engine::Ref<RagdollAgent> _ragdollAgent;
    bool UpdateSpine = false;                      // apply the spine angle after animation
    engine::Ref<engine::SceneObject> beHit;        // hit marker
    engine::Ref<engine::SceneObject> FireGunFire;  // muzzle fire switched by the attack events
    bool _listensToAttacks = false;                // had a muzzle fire when it woke: on the attack events
    HAttribute _speed;
    float _moveSpeed = 5;
    engine::Ref<engine::SceneObject> _spine;
    float _spineAngleMin = -20, _spineAngleMax = 20;  // degrees
    float LastKillTime = 0;
    bool lastisheadshoot = false;
    engine::Ref<engine::SceneObject> _hand, _leftHand, _head;
    engine::Ref<engine::SceneObject> _FalcrestAimingPoint1, _FalcrestAimingPoint2;  // where marksmen aim
    engine::Ref<engine::SceneObject> _back;
    engine::Ref<engine::SkinnedMeshRenderer> skm;
    engine::Ref<engine::SceneObject> skillPoint;
    engine::Ref<Wexlo::MMEffectAgent> _effectAgent;
    float _spineAngle = 0;  // degrees
    bool _isSpawned = false;
    std::map<int, std::shared_ptr<EquipSkill>> skillItemMap;
    bool InCustody = false;  // held (caged hostage); target searches skip it
    float HP = 0;

private:
    // The agents found, by run-time type, in the order they were entered.
    std::vector<std::pair<std::type_index, engine::Ref<engine::Behaviour>>> _agentDic;
    void EnterAgent(std::type_index type, engine::Behaviour* agent);
    engine::Behaviour* FindAgent(std::type_index type) const;

    // --- bus handlers ---
    MaybeOptions EnemyXrayEffect(bool hasCallBack, const MaybeOptions& options);
    MaybeOptions StartAIBehaviorTree(bool hasCallBack, const MaybeOptions& options);
    MaybeOptions TankShot(bool hasCallBack, const MaybeOptions& options);
    MaybeOptions StartAttak(bool hasCallBack, const MaybeOptions& options);
    MaybeOptions EndAttack(bool hasCallBack, const MaybeOptions& options);
    void RegisterEvents(bool on);

    bool LocalPlayerOwned() const;
    engine::Routine Healing();
    // The materials of the second child's skinned mesh whose shader is `shader`.
    std::vector<std::shared_ptr<engine::Material>> BodyMaterials(const std::string& shader) const;
};

template <class T>
T* ActionController::GetAgent() {
    if (auto* b = FindAgent(typeid(T))) return dynamic_cast<T*>(b);
    for (auto& [type, ref] : _agentDic) {
        if (auto* t = dynamic_cast<T*>(ref.get())) {
            EnterAgent(typeid(T), ref.get());
            return t;
        }
    }
    if constexpr (std::is_base_of_v<engine::Behaviour, T>) {
        if (T* t = gameObject()->GetComponentInChildren<T>()) {
            Assert::Be(dynamic_cast<HLAgent*>(t) != nullptr, "{0} is not an agent", t->ClassName());
            EnterAgent(typeid(T), t);
            return t;
        }
    }
    return nullptr;
}
