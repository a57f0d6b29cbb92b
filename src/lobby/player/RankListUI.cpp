/*
 * Two handlers bound by name play the list's opposite animations on one shared agent.
 */
#include "lobby/player/RankListUI.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace {
const bool registered_RankListUI = engine::ComponentRegistry::Register<RankListUI>("RankListUI");
}

RankListUI::RankListUI() {
    RegisterMethod("OnRankListClickPop", [this] { OnRankListClickPop(); });
    RegisterMethod("OnRankListClickPush", [this] { OnRankListClickPush(); });
}

void RankListUI::Awake() {
    // A reference already set wins; otherwise the agent on the same object is used. With neither,
    // both handlers do nothing.
    if (!_aniAgent) _aniAgent = GetComponent<UIAniAgent>();
}

void RankListUI::OnRankListClickPop() {
    if (_aniAgent) _aniAgent->Play("RankShow");
}
void RankListUI::OnRankListClickPush() {
    if (_aniAgent) _aniAgent->Play("RankHide");
}

void RankListUI::Serialize(engine::Fields& f) {
    f.Ref("_aniAgent", _aniAgent);
}
