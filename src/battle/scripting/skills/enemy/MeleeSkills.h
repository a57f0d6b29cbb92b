#pragma once
// Enemy routines at close range: a melee strike delivered by a skill item, a zombie's slap timed
// against its preparation, a guard pose, and reinforcements from the level's spawn entries.
#include <memory>
#include <string>
#include <vector>

#include "battle/scripting/skills/HSkillRoutine.h"
#include "battle/scripting/skills/items/MeleeAtkDirect.h"
#include "battle/stage/SpawnWaveConfig.h"

namespace engine {
class AudioClip;
}

class SkillMeleeAtk : public HSkillRoutine {
public:
    using MeleeAtkDirect = ::MeleeAtkDirect;

    void DoCast() override;
    void PrepareCast() override;
    void Serialize(engine::Fields& f) override;

    void PlaySkillEffect();
    static MeleeAtkDirect CalcAtkDirect();

    std::string skillPrefab;  // skill-item template
};

class ZombieSkill_slap : public HSkillRoutine {
public:
    using MeleeAtkDirect = ::MeleeAtkDirect;

    void OnDestroy() override;
    void InitWithData(Wexlo::AIAgent* owner, const Wexlo::SkillBase* row, float skillPower, int type) override;
    bool IsCanToggleCrouch() const override { return false; }
    bool CanUse() const override;
    bool IsInSkillRange(engine::SceneObject* target) const override;
    void PrepareCast() override;
    void Cast(const engine::Vector3& destination) override;
    using HSkillRoutine::Cast;
    void OnFinish() override;
    void OnCancel() override;
    void Update() override;
    void Serialize(engine::Fields& f) override;

    void PlaySkillEffect();
    static MeleeAtkDirect CalcAtkDirect() { return SkillMeleeAtk::CalcAtkDirect(); }

    float hurtOnDelay = 0.7f;       // not used
    float skillSoundVolume = 1;     // not used
    std::shared_ptr<engine::AudioClip> skillSound;  // not played
    std::string skillPrefab;
    float actionStartTime = 0;
    bool _hurted = false;
    bool _hurtEffect = false;
};

class ShieldDefense : public HSkillRoutine {
public:
    void DoCast() override;
};

class SkillBorn : public HSkillRoutine {
public:
    void DoCast() override;
    void Serialize(engine::Fields& f) override;

    void SpawnZombie();

    std::vector<SpawnItem> spawnItems;  // handed to the level spawner in order
};
