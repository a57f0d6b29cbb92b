/*
 * Turns a click on the level-up panel into a call on PVEUIManager, with the serialized _next
 * choosing which one.
 */
#include "battle/interface/LevelUpPage.h"

#include "battle/interface/PVEUIManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace {
const bool registered_LevelUpPage = engine::ComponentRegistry::Register<LevelUpPage>("LevelUpPage");
}  // namespace

LevelUpPage::LevelUpPage() { RegisterMethod("OnClick", [this] { OnClick(); }); }

void LevelUpPage::Hide() { gameObject()->SetActive(false); }

void LevelUpPage::OnClick() {
    PVEUIManager* ui = PVEUIManager::Instance();
    // Without a battle UI manager the click does nothing.
    if (!ui) return;
    if (_next == RestartNext) ui->RestartGame();
    else ui->GoSelectLevelPage();
}

void LevelUpPage::Serialize(engine::Fields& f) {
    f.Ref("CurrentLevel", CurrentLevel);
    f.Ref("LevelFrom", LevelFrom);
    f.Ref("LevelTo", LevelTo);
    f.Ref("HpFrom", HpFrom);
    f.Ref("HpTo", HpTo);
    f.Ref("SPFrom", SPFrom);
    f.Ref("SPTo", SPTo);
    f.Ref("LevelFrom1", LevelFrom1);
    f.Ref("LevelTo1", LevelTo1);
    // Show ignores its own next argument, so this loaded value alone decides where the click
    // leads.
    f.Field("_next", _next);
}
