#pragma once
// The battle's slow motion: "SlowTime" [scale, seconds] slows the game for that much real time and
// answers its sender when asked; "StopSlowTime" holds it at normal speed until the next "SlowTime".
#include "core/Options.h"
#include "engine/core/Behaviour.h"

class TimeController : public engine::Behaviour {
public:
    MaybeOptions SetTimeToSlow(bool hasCallback, const MaybeOptions& options);
    MaybeOptions StopTimeToSlow(bool hasCallback, const MaybeOptions& options);

    bool InState() const { return _inState; }
    bool InPause() const { return _inPause; }
    bool NeedCallBack() const { return _needCallBack; }

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine SlowRoutine(float scale, float duration);

    bool _inState = false;       // a slow motion is running
    bool _inPause = false;       // the running one is held at normal speed
    bool _needCallBack = false;  // its sender wants an answer when it ends
    bool _registered = false;
};
