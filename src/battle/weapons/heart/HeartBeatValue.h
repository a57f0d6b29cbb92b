#pragma once
// A two-digit rolling counter for a heart rate: it climbs quickly to a peak, then counts slowly down
// to 1, each changed digit rolling out upwards while the new one rolls in from below.
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

class HeartBeatValue : public engine::Behaviour {
public:
    static HeartBeatValue* instance() { return _instance.get(); }

    // Starts at HeartBeatStart and climbs to the peak (truncated), then counts down.
    void HeartBeat(int HeartBeatStart, float HeartBeatOver);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void Serialize(engine::Fields& f) override;

    engine::Ref<engine::Text> HeartText1;  // units shown
    engine::Ref<engine::Text> HeartText2;  // tens shown
    engine::Ref<engine::Text> HeartText3;  // tens rolling in
    engine::Ref<engine::Text> HeartText4;  // units rolling in
    int a = 0;         // the value
    int b = 0;         // the peak
    int num = 0;       // peak - start
    bool Open = false; // counting up
    bool sw = false;   // steps change the value
    bool on = false;   // counting down
    float Rate = 0.05f;  // seconds of game time per upward step
    float next = 0;      // game time of the next upward step
    float time = 0;      // game time of the next downward step
    float Rest = 1;      // seconds of game time per downward step

private:
    void CountUp();
    void CountDown();
    // The four texts by slot: HeartText1 to HeartText4.
    enum Slot { kUnits, kTens, kTensIn, kUnitsIn };
    engine::Text* Digit(int slot) const;
    // Where the slot's text rests, taken the first time a roll moves it.
    float RestY(int slot);
    // The shown text rolls out and the incoming one rolls in with `digit` over d seconds.
    void Roll(int shownSlot, int incomingSlot, const std::string& digit, float d);

    std::optional<float> _rest[4];  // rest height of each slot's text, canvas units

    static inline engine::Ref<HeartBeatValue> _instance;
};
