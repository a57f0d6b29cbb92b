#pragma once
// The fixed boss panel: HP bar with percentage, strike-type icon and a break gauge of ten segments
// that strike damage empties and a break refills.
#include <vector>

#include "battle/interface/UIAgent.h"
#include "engine/core/Routine.h"

class BossPanel;

class BossBattleInforUIAgent : public UIAgent {
public:
    // Red 225, green 216, blue 208 of the filled and refilling segments.
    static constexpr engine::Color kSegmentColor{225 / 255.0f, 216 / 255.0f, 208 / 255.0f, 1};

    void Update() override;
    void Init(Pawn* owner) override;
    void UpdateBreakProgress(float p) override;
    void ShowProgressBar() override;
    void ShowPanel() override;
    // The boss panel stays up through every hide call.
    void HidePanel(bool /*hideAll*/) override {}
    void GetBossProperty(int strikeType) override;
    float BossHPText(float hp) override;

    void InitBossIndicae();
    void TryTobreakGetProgressBar(engine::SceneObject* go);
    // Lights the shield and starts the break's countdown 2 s later; gives isBreak back.
    bool SetBreakTime(bool isBreak, float time);
    void ReBreakProgress(float r);

    void Serialize(engine::Fields& fields) override;

    engine::Ref<Wexlo::ProgressBar> _breakProgressBar;  // optional single bar
    std::string panelbreakPrefab;                       // not read
    float _breakprogress = 0;                           // last break fraction, 0-1
    engine::Ref<engine::SceneObject> a;                 // "BreakGround", the gauge
    std::vector<engine::Ref<Wexlo::ProgressBar>> _breakprogressArray;
    float BossBreakTime = 0;       // seconds of the break elapsed
    float BossBreakTimeTotal = 0;  // the break's length
    float ShowTimeText = 0;        // seconds left as shown
    bool IsBreakTime = false;
    engine::Ref<BossPanel> bosspanl;

private:
    engine::Routine BreakStart(bool isBreak);
    engine::RoutineHandle _breakStart;  // the pending start of the latest break's countdown
    Wexlo::ProgressBar* Segment(int i) const;
    void ShowAnimation(int i, bool on) const;
    void Tint(int i) const;
};
