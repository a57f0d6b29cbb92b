#pragma once
// The challenge's total score, redrawn when the data layer announces a new one.
#include "core/Options.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class Label;
namespace engine {
class Animator;
}

class TotalScore : public engine::Behaviour {
public:
    // The new total as option 0; an empty array changes nothing.
    MaybeOptions OnTotalScoreChanged(bool hasCallBack, const MaybeOptions& options);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Serialize(engine::Fields& fields) override;

    engine::Ref<Label> score;
    engine::Ref<engine::Animator> animator;
    int _totalScore = 0;

private:
    void Redraw();
};

// A counter of collected coins.
class CoinCollecter : public engine::Behaviour {
public:
    void Clear();
    void Collect(int n);
    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::Text> coinNum;
    int collected = 0;
};
