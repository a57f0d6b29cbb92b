#pragma once
// The card of a team member: health, skill cool-down and a kill notice that stays 2 s.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

class CoolDownController;

class TeamUnit : public engine::Behaviour {
public:
    void Init(int id, int type);
    // A kill by the member; the stage's target counts for nothing here.
    void Kill(const std::string& tag);
    void OnKill();
    void CaskSkill(float cd);
    void SetHpPercent(float v);
    void Dead();

    void Awake() override;
    void Update() override;
    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::Image> teamIcon, skillIcon, weapon, deadIcon;
    engine::Ref<engine::Slider> progress;  // health
    engine::Ref<CoolDownController> cooldownController;
    engine::Ref<engine::SceneObject> _skill;
    engine::Ref<engine::Image> _beKilled;
    float lastKillTime = 0;  // game clock
    engine::Ref<engine::Image> deadUnitIcon;
    bool needShow = false;
};
