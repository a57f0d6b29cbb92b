#pragma once
// The card of a co-op team member: health, score, coins and a dead timer in whole seconds.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Types.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class GVETeamUnit : public engine::Behaviour {
public:
    // Both ignored while dead.
    void SetHpPercent(float v);
    void SetScore(int n);
    void SetHost(int /*host*/) {}
    void MakeOffline();
    void Revival();
    void RefreshCoin(int coin);
    void DeadAndStartTimmer(int seconds, int coins);
    void OnRevivalBtnClicked() {}

    void Update() override;
    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::Slider> progress;
    engine::Ref<engine::SceneObject> playerIcon;
    engine::Color hostColor{1, 1, 1, 1}, clientColor{1, 1, 1, 1};
    engine::Ref<engine::Text> score;
    engine::Ref<engine::SceneObject> deadPanel, offlineIcon;
    engine::Ref<engine::Text> deadTimmer;
    bool isDead = false;
    engine::Ref<engine::SceneObject> isHost;
    int duration = 0;  // seconds left
    engine::Ref<engine::SceneObject> coinArea, scoreArea;
    engine::Ref<engine::Text> coinText;
    float deltaTime = 0;
    int unitId = 0;
};
