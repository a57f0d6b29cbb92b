#pragma once
// The battle screen's kill streak: a bar for the assess score, which it also drains over time, a
// kill counter and the head-shot labels, which forward the multi-head-shot events to the objectives.
#include <memory>
#include <vector>

#include "battle/stage/TaskEventData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class BattleDataManager;
namespace engine {
class Image;
class Sprite;
class Text;
}
namespace Wexlo {
class ProgressBar;
}

class ComboManager : public engine::Behaviour {
public:
    // --- showing ---
    // SinglePVE and the reward mode only: the kill of the battle statistics' numbers.
    void ShowComboInfo(int comboLevel, int score, int headshoot, const engine::Vector3& hitPoint,
                       const BattleDataManager& data, engine::Object* victim);
    void ShowKill(int killCount, int headshoot, int OnheadShot, engine::Object* victim);
    void ShowComboHitIcon(bool headshoot, int comboLevel);
    void ClearComboInfo();
    void ClearCountKill();
    void HideAll();

    int CountKill() const { return _countkill; }
    int RankLv() const { return RankLevel; }
    const std::vector<std::shared_ptr<TaskEventData>>& MultipleCombos() const { return MultipleComboList; }

    void Awake() override;
    void Update() override;
    void Serialize(engine::Fields& f) override;

    // --- set on the template ---
    float Constant_Duration = 8;  // assess score of a full bar
    engine::Ref<engine::Image> comboSign;
    engine::Ref<Wexlo::ProgressBar> comboProgress;
    engine::Ref<engine::Text> comboHeadNum;
    engine::Ref<engine::SceneObject> leftComboBG;
    engine::Ref<engine::Image> rightComboBG, HRrightCombo;
    engine::Ref<engine::Text> killNum;
    std::shared_ptr<engine::Sprite> HeadShot, OnHeadShot, doubleKill, tripleKill;
    bool isComboShow = false;  // the bar and the decay are on
    float attenuator = 0;      // assess points lost per second of game time

    // --- state ---
    int currHeadCombo = 0;
    int RankLevel = 1;
    float Times = 0;  // seconds the shown kill labels have aged
    bool OnTime = false;

private:
    void HeadLabel(const char* text, const std::shared_ptr<engine::Sprite>& icon);

    int _countkill = 0;
    std::vector<std::shared_ptr<TaskEventData>> MultipleComboList;  // one per shown kill
};
