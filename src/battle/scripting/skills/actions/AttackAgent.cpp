/*
 * Picks an attack chain by target distance and a random roll, and hands it to a callback. Awake
 * ties choices to chains and chain steps to attack actions, then Init selects the first list and
 * gives the actions their owner, so loading, Awake and Init must run in that order. BeginSelcetor
 * arms the selector, and UpdateSkill tries on each call until one choice is made. The links are
 * raw pointers into _skillConfigs and _skillMap, so those vectors must not grow or be replaced
 * while in use.
 */
#include "battle/scripting/skills/actions/AttackAgent.h"

#include "battle/actors/bases/AIAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/scripting/skills/actions/AttackBase.h"
#include "core/Assert.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

namespace Wexlo {
namespace {
const bool registered_AttackAgent = engine::ComponentRegistry::Register<AttackAgent>("Wexlo.AttackAgent");

// [{"_name": "...", "_actions": [{"_name": "..."}], "_cdTime": 0, "_damageScale": 0}]
std::vector<HSkillConfig> ReadConfigs(const nlohmann::json& list) {
    std::vector<HSkillConfig> configs;
    for (const auto& j : list) {
        if (!j.is_object()) continue;
        HSkillConfig config;
        config._name = j.value("_name", std::string());
        config._cdTime = j.value("_cdTime", 0.0f);
        config._damageScale = j.value("_damageScale", 0.0f);
        if (j.contains("_actions") && j["_actions"].is_array())
            for (const auto& a : j["_actions"]) {
                ActionConfig step;
                if (a.is_object()) step._name = a.value("_name", std::string());
                // A step that is not an object is still added, with an empty name, so later steps
                // keep their positions in the chain.
                config._actions.push_back(std::move(step));
            }
        configs.push_back(std::move(config));
    }
    return configs;
}

// {"_skillList": [{"_skillSet": [{"_skillName": "...", "_weight": 1, "_skillDisMin": 0, "_skillDisMax": 3}]}]}
SkillMap ReadMap(const nlohmann::json& j) {
    SkillMap map;
    // Malformed data gives an empty map, which Init does not accept.
    if (!j.is_object() || !j.contains("_skillList") || !j["_skillList"].is_array()) return map;
    for (const auto& l : j["_skillList"]) {
        SkillSetList list;
        if (l.is_object() && l.contains("_skillSet") && l["_skillSet"].is_array())
            for (const auto& s : l["_skillSet"]) {
                SkillSet set;
                set._skillName = s.value("_skillName", std::string());
                set._weight = s.value("_weight", 0.0f);
                set._skillDisMin = s.value("_skillDisMin", 0.0f);
                set._skillDisMax = s.value("_skillDisMax", 3.0f);
                list._skillSet.push_back(std::move(set));
            }
        map._skillList.push_back(std::move(list));
    }
    return map;
}
}  // namespace

void AttackAgent::Awake() {
    HObject::Awake();
    _attackBases.clear();
    if (engine::SceneObject* root = _attackRoot.get())
        for (AttackBase* attack : root->GetComponentsInChildren<AttackBase>(true)) _attackBases.emplace_back(attack);
    for (SkillSetList& list : _skillMap._skillList)
        for (SkillSet& set : list._skillSet)
            for (HSkillConfig& config : _skillConfigs)
                if (config._name == set._skillName) {
                    // There is no break, so when two chains share a name the later one is bound. A
                    // choice whose name matches no chain keeps a null config.
                    set.SkillConfig(&config);
                    InitSkill(config);
                }
}

void AttackAgent::InitSkill(HSkillConfig& config) {
    // A step whose name matches no action keeps the _action it had.
    for (ActionConfig& step : config._actions)
        for (const auto& attack : _attackBases)
            if (attack && attack->_name == step._name) step._action = attack.get();
}

void AttackAgent::Init(HObject* owner) {
    _acOwner = dynamic_cast<ActionController*>(owner);
    // Checked before front(), which is undefined on an empty vector.
    Assert::Be(!_skillMap._skillList.empty(), "the attack selector of {0} has no skill list",
               gameObject() ? gameObject()->name() : std::string());
    _currentSkillList = &_skillMap._skillList.front();
    ActionController* pawn = _acOwner.get();
    AIAgent* agent = pawn ? pawn->AIAgent() : nullptr;
    for (const auto& attack : _attackBases)
        if (attack) attack->Init(agent);
}

void AttackAgent::BeginSelcetor(Function_CallBack callback) {
    _pause = false;
    _inState = true;
    _callBack = std::move(callback);
}

void AttackAgent::UpdateSkill() {
    if (_pause || !_inState || !_currentSkillList) return;
    ActionController* pawn = _acOwner.get();
    AIAgent* agent = pawn ? pawn->AIAgent() : nullptr;
    Pawn* target = agent ? agent->Target() : nullptr;
    // Without a target there is no distance to choose by.
    if (!target) return;
    // The pawn needs no null check here, since a target can only have come through it.
    const engine::Vector3 d = target->gameObject()->transform().position() - pawn->gameObject()->transform().position();
    const float squared = d.x * d.x + d.y * d.y + d.z * d.z;
    SkillSet* best = nullptr;
    // Starts below zero so that a choice of weight 0, which rolls 0, can still win when nothing
    // rolls higher.
    float bestRoll = -0.1f;
    for (SkillSet& set : _currentSkillList->_skillSet) {
        // Squared values are compared to avoid a root, and both band ends count as inside. A
        // target 2 away in x and 2 in z gives 8, which lies within the default band of 0 to 9.
        // Height counts too.
        if (!set.CanUse() || squared < set.SkillMinSqrt() || squared > set.SkillMaxSqrt()) continue;
        // The highest roll wins, so chances are not proportional to weight. With even draws,
        // weights 1 and 3 give the first choice one win in six, not one in four.
        const float roll = engine::Random::Range(0.0f, set._weight);
        if (roll > bestRoll) {
            bestRoll = roll;
            best = &set;
        }
    }
    // No pause is set when nothing fits, so the next call tries again.
    if (!best) return;
    // Set before the callback, so that a pause cleared during the call stays cleared.
    _pause = true;
    HSkillConfig* config = best->SkillConfig();
    if (config) config->Index = 0;
    // The callback gets null when the chosen name was never bound to a chain.
    if (_callBack) _callBack(config);
}

HSkillConfig* AttackAgent::GetSkillByName(const std::string& name) const {
    if (!_currentSkillList) return nullptr;
    for (const SkillSet& set : _currentSkillList->_skillSet)
        if (set._skillName == name) return set.SkillConfig();
    return nullptr;
}

void AttackAgent::LoadConfig(const std::map<std::string, SkillData>& configs) {
    // The list is set by Init, so tuning given earlier is dropped. Chains not named in the
    // argument keep their values, and the attack value is not used here.
    if (!_currentSkillList) return;
    for (SkillSet& set : _currentSkillList->_skillSet) {
        auto it = configs.find(set._skillName);
        HSkillConfig* config = set.SkillConfig();
        if (it == configs.end() || !config) continue;
        config->_damageScale = it->second.damageScale;
        config->_cdTime = it->second.cdTime;
    }
}

void AttackAgent::Serialize(engine::Fields& f) {
    f.Ref("_attackRoot", _attackRoot);
    if (!f.reading()) return;
    if (f.Raw().contains("_skillConfigs") && f.Raw()["_skillConfigs"].is_array())
        _skillConfigs = ReadConfigs(f.Raw()["_skillConfigs"]);
    // Unlike the chains above, a map that is present but malformed replaces the old one with an
    // empty map.
    if (f.Raw().contains("_skillMap")) _skillMap = ReadMap(f.Raw()["_skillMap"]);
}

}  // namespace Wexlo
