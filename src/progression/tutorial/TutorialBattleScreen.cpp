#include "progression/tutorial/TutorialBattleScreen.h"

#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/actors/player/AIPlayerBase.h"
#include "battle/interface/BattleControl.h"
#include "battle/interface/PVEUIManager.h"
#include "progression/tutorial/TutorialExcute.h"
#include "progression/tutorial/TutorialPhaseBase.h"

namespace TutorialBattleScreen {

engine::SceneObject* Root() { return engine::SceneObject::Find("BattleUI"); }

TutorialExcute* LayOverlay(const std::string& path, engine::SceneObject* root) {
    engine::SceneObject* obj = TutorialPhaseBase::CreateOverlay(path, root);
    return obj ? obj->GetComponent<TutorialExcute>() : nullptr;
}

AIPlayerBase* Player() {
    ActionController* pawn = Wexlo::ActorManager::Instance().LocalPlayer();
    return pawn ? dynamic_cast<AIPlayerBase*>(pawn->AIAgent()) : nullptr;
}

BattleControl* Control() {
    if (PVEUIManager* ui = PVEUIManager::Instance())
        if (ui->control) return ui->control.get();
    return BattleControl::Instance();
}

void Show(engine::SceneObject* obj, bool on) {
    if (obj) obj->SetActive(on);
}

}  // namespace TutorialBattleScreen
