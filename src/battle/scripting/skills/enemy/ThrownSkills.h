#pragma once
// Enemy routines that lob something at the player: the bosses' charged energy ball, a zombie's
// thrown jet (from the head or the left hand), and the walking bomb's blast routine.
#include "battle/scripting/skills/HSkillRoutine.h"
#include "core/Options.h"

class BombActionController;

class ThrowSuperBomb : public HSkillRoutine {
public:
    ThrowSuperBomb();

    void InitWithData(Wexlo::AIAgent* owner, const Wexlo::SkillBase* row, float skillPower, int type) override;
    void Awake() override;
    void OnDestroy() override;
    void OnPrepare() override;
    void OnPost() override;
    void OnFinish() override;
    void OnCancel() override;
    void DoCast() override;
    void PrepareCast() override;
    void Serialize(engine::Fields& f) override;

    engine::SceneObject* GetGrenadePrefabByType();
    engine::Vector3 CalcVelocity(const engine::Vector3& from, const engine::Vector3& to) const;
    void ThrowJet();
    void DrawRang();
    void DestoryRang(float delay);
    MaybeOptions OnOwnerDie(bool hasCallBack, const MaybeOptions& options);

    float lob = 1.4f;  // flight time in seconds
    engine::Ref<engine::SceneObject> _ball;
    engine::Ref<engine::SceneObject> _rangeDrawer;
    engine::Ref<Wexlo::AIAgent> _ballball;  // the ball boss owner; not read
    bool _canHurt = false;
    engine::Vector3 _targetPosition{0, 0, 0};
    bool _drawLine = false;

protected:
    // The worm boss after its break gets no throw.
    virtual bool OwnerIsBrokenWorm() const;
};

// The zombies' throw; the two kinds differ in what they hold, where, and the sound at the throw.
class ZombieSkillJetBase : public HSkillRoutine {
public:
    ZombieSkillJetBase();

    SkillType SType() const override { return SkillType::Jet; }
    void OnCancel() override;
    void PrepareCast() override;
    void DoCast() override;
    void Serialize(engine::Fields& f) override;

    void ThrowJet();
    engine::Vector3 CalcVelocity(const engine::Vector3& from, const engine::Vector3& to) const;

    float lob = 1.4f;
    engine::Ref<engine::SceneObject> _jet;
    engine::Vector3 _targetPosition{0, 0, 0};
    bool _drawLine = false;

protected:
    virtual const char* JetTemplate() const = 0;
    virtual engine::SceneObject* HoldPoint() const = 0;
    virtual bool HitSoundFirst() const = 0;
};

class ZombieSkill_jet : public ZombieSkillJetBase {
public:
    void Serialize(engine::Fields& f) override;
    bool _beSmallJet = false;

protected:
    const char* JetTemplate() const override { return _beSmallJet ? "Item/smallJet" : "Item/jet"; }
    engine::SceneObject* HoldPoint() const override;
    bool HitSoundFirst() const override { return false; }
};

class ZombieSkill_hjet : public ZombieSkillJetBase {
protected:
    const char* JetTemplate() const override { return "Item/jet"; }
    engine::SceneObject* HoldPoint() const override;
    bool HitSoundFirst() const override { return true; }
};

// The blast belongs to the bomb pawn; the routine only carries its numbers and states.
class ZombieSkill_bomb : public HSkillRoutine {
public:
    void InitWithData(Wexlo::AIAgent* owner, const Wexlo::SkillBase* row, float skillPower, int type) override;
    bool IsCanToggleCrouch() const override { return false; }
    bool CanUse() const override { return !_inCD && !IsRunning(); }
    bool IsInSkillRange(engine::SceneObject* /*target*/) const override { return true; }
    void Cast(const engine::Vector3& destination) override;
    using HSkillRoutine::Cast;

    engine::Ref<BombActionController> _bombController;
};
