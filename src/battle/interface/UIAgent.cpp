#include "battle/interface/UIAgent.h"

#include "battle/actors/bases/Pawn.h"
#include "engine/core/ComponentRegistry.h"

namespace {
const bool registered = engine::ComponentRegistry::Register<UIAgent>("UIAgent");
}  // namespace

void UIAgent::Init(Pawn* pawn) {
    owner = pawn;
    if (pawn) pawn->SelfUIAgent(this);
}

void UIAgent::HidePanel(bool hideAll) {
    panelShown = false;
    if (hideAll) allHidden = true;
}
