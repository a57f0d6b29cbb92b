#pragma once
// Everything that can be hit: hit and strike points loaded from the actor's battle record, a timed
// invincibility, death on a lethal hit, the actor's head-up bar, and the list of pawns that count as
// alive. The brain sits beside it on the same object (AIAgent).
#include <memory>
#include <vector>

#include "battle/actors/bases/AITypes.h"
#include "battle/actors/bases/HAttribute.h"
#include "battle/actors/bases/HObject.h"
#include "battle/actors/bases/PawnTypes.h"
#include "battle/stage/ActorData.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"

class UIAgent;

namespace engine {
class Collider;
}

namespace Wexlo {
class AIAgent;
// Told the scene object of the agent that died.
using OnDiedDelegate = engine::Delegate<void(engine::SceneObject*)>;
}  // namespace Wexlo

class Pawn : public HObject {
public:
    Pawn();

    // --- the pawns that count as alive (units enter at birth, leave at death or despawn) ---
    static std::vector<engine::Ref<Pawn>>& AlivedPawns();

    // --- readers ---
    virtual float HpPercent() const;
    // Current hit points above 0.
    virtual bool IsAlived() const;
    // The agent has a strike gauge and it is empty.
    virtual bool IsStricked() const;
    virtual Wexlo::AIAgent* AIAgent() const;
    virtual Wexlo::BodyType DefaultBodyType() const { return Wexlo::BodyType::Chest; }

    // --- hit and strike points (signed offsets: negative harms); nothing while invincible ---
    virtual float TakeDamage(Pawn* attacker, float offset);
    virtual float TakeStrike(Pawn* attacker, float offset, StrikeType strikeType);

    // --- body points ---
    // 0 right hand, other left.
    virtual engine::Transform* HoldPoints(int hand);

    // --- hits: the weapon layer's entry ---
    virtual void OnHit(Pawn* attacker, float damage, const engine::Vector3& point,
                       const engine::Vector3& direction, Wexlo::BodyType zone, engine::SceneObject* part,
                       bool critical);
    // The forced kill: the damage, then death in every case.
    virtual void OnHit(float damage);

    // --- life ---
    virtual void Spawn() {}
    virtual void LoadData();
    virtual engine::Transform* DefaultEffectAttachTrans() { return nullptr; }
    virtual float focusParticleScale() const { return 1; }
    // Leaves AlivedPawns.
    virtual void Despawn();
    // Keeps the record, then loads its numbers.
    virtual void InitWithData(std::shared_ptr<ActorData> data);
    virtual engine::Transform* GetPosByBodyPart(BodyPart part);
    // HPChange of minus that share of the maximum.
    virtual float HPChangePercent(float fraction);
    // Offset clamped to the bounds; the new hit points.
    virtual float HPChange(float offset);
    virtual float StrickChange(float offset);
    virtual void killSelf();
    virtual void OnDead();
    virtual void ShowHPBar();
    virtual void HideHPBar();
    // On: the window ends `duration` seconds of game time from now. Off keeps the end time.
    virtual void SetInvincible(bool on, float duration);
    // Truncated toward zero.
    virtual int GetImmunedDamage(float damage);
    // Rescales the strike gauge by the record's factor and fills it.
    virtual void RecoverStrick();

    // --- non-virtual ---
    // Clears a lapsed window.
    bool IsInvincible();
    void InitBodyPartHP();
    // The fraction is at least current hit points / the record's hit points.
    bool IsInLowHealth(float fraction) const;

    // --- properties ---
    const std::shared_ptr<ActorData>& ConfigData() const { return _configData; }
    void ConfigData(std::shared_ptr<ActorData> data) { _configData = std::move(data); }
    UIAgent* SelfUIAgent() const { return _uiAgent.get(); }
    void SelfUIAgent(UIAgent* bar);
    engine::Transform* HitTransform() const;
    void HitTransform(engine::Transform* t);
    int Flag() const { return _flag; }
    void Flag(int f) { _flag = f; }
    SPawnType Type() const { return _type; }
    void Type(SPawnType t) { _type = t; }
    int faction() const { return _faction; }
    void faction(int f) { _faction = f; }
    const HAttribute& HitPoint() const { return _hitPoint; }
    const HAttribute& StrickPoint() const { return _strickPoint; }

    void Awake() override;
    void Serialize(engine::Fields& f) override;

    // --- state ---
    std::vector<engine::Ref<engine::Collider>> _colliders;  // hit colliders (filled by subclasses)
    HAttribute _hitPoint;
    HAttribute _strickPoint;     // the stagger gauge
    float _defaultHitPoint = 0;  // the record's hp at load: the HP bar's divisor
    float _defaultAttackPoint = 0;
    engine::Ref<Wexlo::AIAgent> _aiAgent;
    bool _headshot = false, _limbashot = false, _chestshoot = false;
    float _scoreFactor = 0, _goldFactor = 0, _diamondFactor = 0;  // reward factors
    engine::Ref<UIAgent> _uiAgent;
    engine::Ref<engine::SceneObject> hitTransform;  // the object effects attach to
    int _flag = 0;
    bool _invincible = false;
    float _invincibleEndTime = 0;  // game time
    SPawnType _type = SPawnType::None;
    int _faction = 0;                       // 0: no side
    engine::Transform* cachedTr = nullptr;  // the pawn's own transform

private:
    std::shared_ptr<ActorData> _configData;
};
