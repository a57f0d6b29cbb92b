#pragma once
// Holding the breath on the scope: while the fire button is held past 0.2 s the game slows to a
// tenth, the scope creeps in and the heart model holds; releasing fires and ends the hold. Sits on
// the gauge's "PlayerControl/Bottom"; reached through instance().
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class HeartCD : public engine::Behaviour {
public:
    static HeartCD* instance() { return _instance.get(); }
    bool Isbx() const { return isbx; }

    // Ends a held breath (also the controls, on scope close, moves, reloads and adrenaline).
    void EndHoldBreath();
    // The gauge ran empty: the slow motion ends, the heart's hold and the creep stay.
    void InterraptHoldBreath();

    // --- the fire button's notices ---
    void OnStartPressFire();
    void Breath(float seconds);
    void OnReleaseBreath();
    void UseHeart();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;
    void Serialize(engine::Fields& f) override;

    bool isbx = false;         // a hold is active
    bool isInHeartCd = false;  // the hold's slow motion owns the time scale
    float Speed = 0.03f;       // the view shrinks by Speed / 5 degrees a frame
    float FovTimer = 0, FovCtiem = 0.3f;  // game seconds of creep done, creep length
    float fieldOfView = 0;     // the view when the hold began; 0 before the first
    bool IsFirstUse = true;    // the next Breath is the first of a press

private:
    void Subscribe(bool on);
    // The time scale back to 1 unless adrenaline (or, with the camera flag, the bullet camera) owns it.
    static void RestoreTimeScale(bool bulletCameraToo);

    bool creptThisPress = false;  // UseHeart began the hold of this press: its release undoes the creep
    bool subscribed = false;
    static inline engine::Ref<HeartCD> _instance;
};
