#pragma once
// What the battle phases of the newcomer tutorial share: the battle screen root, their overlay laid
// over it, the local player's agent and the battle's touch controls.
#include <string>

#include "engine/core/SceneObject.h"

class AIPlayerBase;
class BattleControl;
class TutorialExcute;

namespace TutorialBattleScreen {

// The battle screen root "BattleUI", or null outside a battle.
engine::SceneObject* Root();
// The overlay template at `path` laid over `root` as its last child; null without either.
TutorialExcute* LayOverlay(const std::string& path, engine::SceneObject* root);
// The local player's agent, or null.
AIPlayerBase* Player();
// The battle's touch controls, or null.
BattleControl* Control();
// Shows or hides an object; nothing for none.
void Show(engine::SceneObject* obj, bool on);
// One trigger of kind T on the object; nothing for none.
template <class T>
void AddTrigger(engine::SceneObject* obj) {
    if (obj && !obj->GetComponent<T>()) obj->AddComponent<T>();
}
// The parent of an object, or null.
engine::SceneObject* ParentOf(engine::SceneObject* obj);

// --- what the item lessons do to the controls ---
// The zoom slider, the fire button, the pause button, or null.
engine::SceneObject* SliderObject(BattleControl* c);
engine::SceneObject* FireObject(BattleControl* c);
engine::SceneObject* PauseObject(BattleControl* c);
// The first button inside an item slot, or null.
engine::SceneObject* FirstButton(engine::SceneObject* slot);
// Every active item widget of the slot gets a trigger and is hidden.
void HookItems(engine::SceneObject* slot);
// The item slots keep the places they have now.
void FreezeLayout(BattleControl* c);
// Under a new parent, keeping the place on screen.
void MoveUnder(engine::SceneObject* obj, engine::SceneObject* parent);
// Step panel `index` of the overlay, or null.
engine::SceneObject* Panel(TutorialExcute* overlay, int index);
// Arrow `index` of the overlay, placed just above `at`.
void PlaceArrow(TutorialExcute* overlay, int index, engine::SceneObject* at);
// The local player's items become the given tutorial skills, one charge each (none for 0).
void GiveSkills(int first, int second = 0, bool hideFirstWidget = false);
// Empties the battle data's skill list.
void ClearBattleSkills();

}  // namespace TutorialBattleScreen
