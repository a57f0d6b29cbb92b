#pragma once
// Enemy routines that strike from afar: a poison blob flown to the target, a sound blast landing on
// it at once, a needle skimming flat at the player's cover, and a ring of summoned spiders.
#include <string>

#include "battle/scripting/skills/HSkillRoutine.h"

class SkillFlyPoisonAtk : public HSkillRoutine {
public:
    SkillFlyPoisonAtk();

    void PrepareCast() override;
    void DoCast() override;
    void OnFinish() override;
    void OnCancel() override;
    void Serialize(engine::Fields& f) override;

    engine::Transform* GetSkillStartPoint() const;
    void PlayPrepareEffect();
    void RealSkillCast();
    void DrawRanger();

    std::string skillPrepareEffect;  // effect template
    engine::Ref<engine::SceneObject> _rangeDrawer;
    std::string skillPrefab;  // projectile template
    float castAniSecs = 0.8f;
    engine::Vector3 _targetPosition{0, 0, 0};
    engine::Vector3 _startPoint{0, 0, 0};
};

class SkillFlySoundAtk : public HSkillRoutine {
public:
    SkillFlySoundAtk();

    void PrepareCast() override;
    void DoCast() override;
    void OnPost() override;
    void OnCancel() override;
    void Serialize(engine::Fields& f) override;

    engine::Transform* GetSkillStartPoint() const;
    void PlayPrepareEffect();
    void RealSkillCast();
    void DrawRang();
    void DestoryRang(float delay);

    std::string skillPrepareEffect;
    std::string skillPrefab;
    float castAniSecs = 0.8f;
    engine::Ref<engine::SceneObject> _rangeDrawer;
    engine::Vector3 _targetPosition{0, 0, 0};
};

class Needling : public HSkillRoutine {
public:
    Needling();

    SkillType SType() const override { return SkillType::Needling; }
    void OnCancel() override;
    void PrepareCast() override;
    void DoCast() override;

    void FireNeedling();

    engine::Ref<engine::SceneObject> _needling;
    engine::Vector3 _targetPosition{0, 0, 0};
    bool _drawLine = false;
};

class FireSpiderEX : public HSkillRoutine {
public:
    FireSpiderEX();

    SkillType SType() const override { return SkillType::Needling; }
    void OnCancel() override;
    void PrepareCast() override;
    void DoCast() override;
    void Serialize(engine::Fields& f) override;

    void FireNeedling();

    std::string _summonEffect;  // effect template
    engine::Ref<engine::SceneObject> _needling;  // the last spider made
    int _maxCount = 5;
    float _bornRaduis = 5;
    engine::Vector3 _targetPosition{0, 0, 0};  // not used
    bool _drawLine = false;
};
