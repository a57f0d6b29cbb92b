#pragma once
// The match-waiting counters: elapsed seconds from "0:00" upwards while a match is sought, and a
// cancel event once the wait has run too long. The versus and co-op forms differ only in that event.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class SimpleAlertMatchCounter : public engine::Behaviour {
public:
    // Starts counting and the waiting music.
    void Init();

    void Update() override;
    void OnDisable() override;
    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::Text> _counter;
    float _showTime = 20;     // seconds
    float _minShowTime = 10;  // seconds
    float _timeCount = 0;     // seconds left of _showTime; goes below 0
    engine::Ref<engine::Button> _cancelButton;

protected:
    explicit SimpleAlertMatchCounter(std::string cancelEvent);

private:
    std::string _cancelEvent;  // sent, with empty options, every frame once the wait ran out
};

class SimpleAlertPVP : public SimpleAlertMatchCounter {
public:
    SimpleAlertPVP() : SimpleAlertMatchCounter("AutomatchCancel") {}
    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::SceneObject> _1v1;
    engine::Ref<engine::SceneObject> _2v2;
};

class SimpleAlertGVE : public SimpleAlertMatchCounter {
public:
    SimpleAlertGVE() : SimpleAlertMatchCounter("GVECancel") {}
};
