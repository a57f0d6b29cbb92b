#pragma once
// The breath gauge of the scope: 100 points that drain while the breath is held and refill
// otherwise, its colours, the heart icon and the glow and five-second cool-down of an empty gauge.
#include "engine/animation/Tween.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Types.h"
#include "engine/ui/Image.h"

class HeartChanged : public engine::Behaviour {
public:
    static HeartChanged* Instance() { return _instance.get(); }
    float Power() const;
    void Power(float value);

    // --- the fire button's notices ---
    void OnPressDown();
    void OnPressUp();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Serialize(engine::Fields& f) override;

    engine::Ref<engine::Image> ProcessImage;  // fill: the breath left, 1 full
    bool isPressing = false;
    int currentState = 0;  // 0 full, 1 draining, 2 refilling, 3 low
    engine::Ref<engine::SceneObject> Heart;  // the heart icon
    engine::Color Gray{0.5f, 0.5f, 0.5f, 1}, Yellow{1, 0.92f, 0.016f, 1}, Red{1, 0, 0, 1}, White{1, 1, 1, 1};
    float FullPower = 100;   // points of a full gauge
    float ReduceSpeed = 20;  // points a second of real time, held
    float IncressSpeed = 10; // points a second of real time, refilling
    float CD = 5, CDRemain = 5;  // seconds of real time of an empty gauge's cool-down
    bool isInCD = false;     // the last press ended at 0.1 or less: it refills even while held
    engine::Ref<engine::Image> HeartBG;  // the background
    engine::Ref<engine::Image> faguang;  // the glow of an empty gauge
    engine::TweenPtr t;      // the glow's pulse
    bool isfirstEndHoldBreath = true;

private:
    void Subscribe(bool on);
    // A 0.3 s real-time fade, started only when the target changes.
    void FadeTo(engine::Image* image, const engine::Color& colour, engine::Color& last);
    void Step(float f, float dt);
    void Empty(float dt);
    engine::Routine HideHeartLater();
    engine::RoutineHandle _hideHeart;  // the pending hide of the icon after a refill

    engine::Color lastGauge{-1, -1, -1, -1}, lastBg{-1, -1, -1, -1};
    bool subscribed = false;
    int tracedState = -1;
    static inline engine::Ref<HeartChanged> _instance;
};
