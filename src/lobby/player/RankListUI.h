#pragma once
// Plays the rank list's show and hide animations.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "ui/widgets/effects/UIAniAgent.h"

class RankListUI : public engine::Behaviour {
public:
    RankListUI();
    void OnRankListClickPop();   // plays "RankShow"
    void OnRankListClickPush();  // plays "RankHide"

    void Awake() override;
    void Serialize(engine::Fields& fields) override;

    engine::Ref<UIAniAgent> _aniAgent;
};
