#pragma once
// The battle interface root of the current battle scene. Only what the app frame and the actors
// reach exists so far.
#include <string>
#include <vector>

#include "battle/scripting/skills/EquipSkill.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Types.h"

class BattleIndicator;
class CrosshairManager;

// How an item button changes.
enum class ItemOpType { Init = 0, Pickup = 1, Consume = 2 };

// placeholder: the battle screen roots, the control layer and the top bar come with the battle
// interface; the player's displays only note what they were given.
class PVEUIManager : public engine::Behaviour {
public:
    // The battle interface of the current scene, or null outside a battle.
    static PVEUIManager* Instance() { return _instance.get(); }

    void Awake() override { _instance = this; }

    // --- the player's displays ---
    void OnPlayerHpChange(float current, float maximum, float delta);
    // Rebuilds the item buttons from the list.
    void InitItems(const EquipSkillList& items);
    void UpdateItems(const EquipSkill& item, ItemOpType type);
    // placeholder: the banner's wait for the objectives button and its texts come with the battle
    // interface; the alert state (a Wexlo.AIState value) is only noted.
    void ShowAIState(int state) { aiStates.push_back(state); }
    // The damage number of a hit at its world point.
    void ShowDamageText(int damage, const engine::Vector3& /*point*/, int /*zone*/, bool /*critical*/) {
        damageTexts.push_back(damage);
    }

    // --- the screen as a whole (the final-kill camera hides it and shows it again) ---
    void Show() { isShown = true; }
    void Hide() { isShown = false; }
    // True also ends the hold-breath icon; false shows the attack controls again.
    void HideAttackControl(bool hide) { attackControlHidden = hide; }
    bool isShown = true;
    bool attackControlHidden = false;
    engine::Ref<engine::SceneObject> control;           // the battle controls (BattleControl)
    engine::Ref<engine::SceneObject> ShootEffectImage;  // the shot overlay

    std::string CurrentPage;  // the battle page shown: "WinPage", "LosePage", "TaskShowPage" or another

    // Parents of the battle's pages, pop-ups and top bar (set on the battle interface's template).
    engine::Ref<engine::SceneObject> BattleUIRoot;
    engine::Ref<engine::SceneObject> BattlePopUIRoot;
    engine::Ref<engine::SceneObject> BattleTopMenuUIRoot;
    engine::Ref<BattleIndicator> indicator;
    engine::Ref<CrosshairManager> crosshairMng;  // the crosshair display

    // What the displays were last given.
    struct HpChange {
        float current, maximum, delta;
    };
    std::vector<HpChange> hpChanges;
    std::vector<int> damageTexts;                         // damage numbers shown
    std::vector<int> aiStates;                            // alert states asked for
    std::vector<int> itemButtons;                         // skill ids of the item buttons
    std::vector<std::pair<int, ItemOpType>> itemUpdates;  // (skill id, change)

private:
    static inline engine::Ref<PVEUIManager> _instance;
};
