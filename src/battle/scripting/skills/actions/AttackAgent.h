#pragma once
// The attack selector of a character: named attack chains and, per level, distance bands with
// weights; one selection step picks a band that holds the target's distance by a weighted draw and
// hands its chain to the driver, then waits until the driver begins again.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "battle/actors/bases/HLAgent.h"
#include "battle/actors/bases/HObject.h"
#include "battle/scripting/skills/HSkillConfig.h"
#include "battle/scripting/skills/SkillData.h"
#include "battle/scripting/skills/SkillMap.h"
#include "engine/core/Object.h"

class ActionController;

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace Wexlo {

class AttackBase;

class AttackAgent : public HObject, public HLAgent {
public:
    using Function_CallBack = std::function<void(HSkillConfig*)>;

    // --- set-up ---
    void Awake() override;
    // The map must hold at least one list.
    void Init(HObject* owner) override;
    void Serialize(engine::Fields& f) override;

    // --- the driver's interface ---
    void BeginSelcetor(Function_CallBack callback);
    void UpdateSkill();
    HSkillConfig* GetSkillByName(const std::string& name) const;
    void LoadConfig(const std::map<std::string, SkillData>& configs);
    // Binds each step of the chain to the attack action of its name (the last one wins).
    void InitSkill(HSkillConfig& config);

    int SkillLevel() const { return 0; }  // not used

    // --- state ---
    engine::Ref<ActionController> _acOwner;
    engine::Ref<engine::Transform> _cacheTranform;  // not used
    SkillSetList* _currentSkillList = nullptr;      // an entry of _skillMap._skillList
    bool _pause = false;                            // a choice was handed over
    bool _inState = false;                          // the driver began
    std::vector<engine::Ref<AttackBase>> _attackBases;
    std::vector<HSkillConfig> _skillConfigs;
    SkillMap _skillMap;
    engine::Ref<engine::SceneObject> _attackRoot;
    Function_CallBack _callBack;
};

}  // namespace Wexlo
