/*
 * Helpers with which the battle lessons find and rearrange the battle screen. They keep no lesson
 * state: the player, the controls and the root are looked up afresh on request, and a missing
 * object turns into null or into no action, so lessons can chain calls without checks between
 * them. GiveSkills is the one with a strict order, since it empties the player's items before
 * granting new ones and rebuilding the widgets.
 */
#include "progression/tutorial/TutorialBattleScreen.h"

#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/actors/player/AIPlayerBase.h"
#include "battle/interface/BattleControl.h"
#include "battle/interface/PVEUIManager.h"
#include "battle/interface/SkillUIItem.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Slider.h"
#include "progression/tutorial/TutorialEvent.h"
#include "progression/tutorial/TutorialExcute.h"
#include "progression/tutorial/TutorialPhaseBase.h"

namespace TutorialBattleScreen {

engine::SceneObject* Root() { return engine::SceneObject::Find("BattleUI"); }

TutorialExcute* LayOverlay(const std::string& path, engine::SceneObject* root) {
    engine::SceneObject* obj = TutorialPhaseBase::CreateOverlay(path, root);
    return obj ? obj->GetComponent<TutorialExcute>() : nullptr;
}

// Null without a pawn, and also when the pawn's agent is of some other kind, because the cast then
// fails.
AIPlayerBase* Player() {
    ActionController* pawn = Wexlo::ActorManager::Instance().LocalPlayer();
    return pawn ? dynamic_cast<AIPlayerBase*>(pawn->AIAgent()) : nullptr;
}

// The PVE screen's own control wins; the shared instance serves only when there is no such screen
// or it has no control.
BattleControl* Control() {
    if (PVEUIManager* ui = PVEUIManager::Instance())
        if (ui->control) return ui->control.get();
    return BattleControl::Instance();
}

void Show(engine::SceneObject* obj, bool on) {
    if (obj) obj->SetActive(on);
}

engine::SceneObject* ParentOf(engine::SceneObject* obj) {
    return obj && obj->transform().parent() ? obj->transform().parent()->gameObject() : nullptr;
}

engine::SceneObject* SliderObject(BattleControl* c) {
    return c && c->FalcrestSlider ? c->FalcrestSlider->gameObject() : nullptr;
}

engine::SceneObject* FireObject(BattleControl* c) {
    return c && c->bottom.btn_Fire ? c->bottom.btn_Fire->gameObject() : nullptr;
}

engine::SceneObject* PauseObject(BattleControl* c) {
    return c && c->top.btn_Pause ? c->top.btn_Pause->gameObject() : nullptr;
}

engine::SceneObject* FirstButton(engine::SceneObject* slot) {
    auto* button = slot ? slot->GetComponentInChildren<engine::Button>(true) : nullptr;
    return button ? button->gameObject() : nullptr;
}

void HookItems(engine::SceneObject* slot) {
    if (!slot) return;
    for (SkillUIItem* item : slot->GetComponentsInChildren<SkillUIItem>()) {
        AddTrigger<TutorialEvent>(item->gameObject());
        item->gameObject()->SetActive(false);
    }
}

void FreezeLayout(BattleControl* c) {
    if (!c || !c->Skills) return;
    if (auto* layout = c->Skills->GetComponent<engine::LayoutGroup>()) layout->setEnabled(false);
}

void MoveUnder(engine::SceneObject* obj, engine::SceneObject* parent) {
    if (obj && parent) obj->transform().SetParent(&parent->transform(), true);
}

engine::SceneObject* Panel(TutorialExcute* overlay, int index) {
    // The index is checked against the template's own panel list, so a template with fewer panels
    // gives null.
    if (!overlay || index < 0 || index >= static_cast<int>(overlay->TutorialStep.size())) return nullptr;
    return overlay->TutorialStep[index].get();
}

void PlaceArrow(TutorialExcute* overlay, int index, engine::SceneObject* at) {
    static const engine::Vector3 offset(-35, 280, 0);
    if (!overlay || !at || index >= static_cast<int>(overlay->jiantou.size()) || !overlay->jiantou[index]) return;
    // An object at local (100, -200, 0) puts the arrow at (65, 80, 0).
    overlay->jiantou[index]->transform().setLocalPosition(at->transform().localPosition() + offset);
}

void GiveSkills(int first, int second, bool hideFirstWidget) {
    ActionController* actor = Wexlo::ActorManager::Instance().LocalPlayer();
    if (!actor) return;
    // Actor, battle data and control each hold item state, so all three are emptied before the
    // first grant; otherwise old items could stay beside the tutorial ones.
    actor->skillItemMap.clear();
    if (actor->ConfigData()) actor->ConfigData()->skills->clear();
    BattleControl* control = Control();
    if (control) control->ClearSkillMap();
    actor->TutorialUpSkill(first, 1);
    if (second != 0) actor->TutorialUpSkill(second, 1);
    if (hideFirstWidget && control && control->P1)
        if (auto* item = control->P1->GetComponentInChildren<SkillUIItem>()) item->gameObject()->SetActive(false);
    // Last, because the widgets are built from the list as it stands after the grants.
    if (PVEUIManager* ui = PVEUIManager::Instance(); ui && actor->ConfigData()) ui->InitItems(*actor->ConfigData()->skills);
}

// Leaves the actor's skillItemMap and the widgets alone; only the stored list is emptied.
void ClearBattleSkills() {
    ActionController* actor = Wexlo::ActorManager::Instance().LocalPlayer();
    if (actor && actor->ConfigData()) actor->ConfigData()->skills->clear();
}

}  // namespace TutorialBattleScreen
