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

}  // namespace TutorialBattleScreen
