#pragma once
// The player's health overlays: a red vignette flashed on damage (and every 0.6 s at low health),
// and a breathing red layer whose strength follows the lost health; the heartbeat and injured
// sounds go with them.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

class AlphaTween;
namespace engine {
class Fields;
}

class HealthIndicator : public engine::Behaviour {
public:
    void OnPlayerHpChange(float curHp, int totalHp, int deltaHp);
    // The vignette clear and its image on.
    void HideAll();
    void ShowBreathing();
    void OnGameEnd() {}

    void Awake() override;
    void Start() override;
    void Update() override;
    void Serialize(engine::Fields& fields) override;

    float lowHealthPercent = 30;      // percent
    float lowHealthChangeTime = 0.6f;  // seconds between flashes at low health
    float damageDuration = 0.5f;       // seconds
    engine::Ref<AlphaTween> tween;     // the damage vignette
    engine::Ref<engine::Image> healthImage;
    engine::Ref<engine::Image> HpRed;  // the breathing overlay; its object carries a canvas group
    bool isLowHealth = false;
    bool beHit = false;
    float startTime = 0;  // game clock of the last flash
    float a = 100;        // not read
    int b = 100, c = 0;   // not read
    float MaxScale = 1.5f, MinScale = 1;
    float ChangeScaleTime = 1;  // seconds each way

private:
    engine::Routine Breathing();
};
