#pragma once
// The player's kill statistics in battle: the running combo, the head-shot series and the per-battle
// record the combo objective and the combo meter read. The kill rules feed it.
#include <memory>

#include "battle/stage/BattleData.h"
#include "core/Options.h"

class BattleDataManager {
public:
    // Listens for "ResetOver" as long as it lives (the kill rules' one lives for the whole run).
    BattleDataManager();
    ~BattleDataManager();
    BattleDataManager(const BattleDataManager&) = delete;
    BattleDataManager& operator=(const BattleDataManager&) = delete;

    // --- the kill rules ---
    void OnPlayerCombo(bool isHeadshot);  // a kill within the combo interval
    void ResetCombo(bool isHeadshot);     // any other kill: a new chain opens
    void OnPlayerComboHeadShoot() { ++_curHeadshootCombo; }
    void ResertPlayerComboHeadShoot() { _curHeadshootCombo = 1; }
    void RefreshAssessScore(int point) { _data->assess_score += static_cast<float>(point); }
    // The player moved on or was created: the next kill starts from level 0.
    void ResetTempData() { _currentCombo = 0; }
    void OnPlayerShot(int damage);
    void OnUseSkill() { ++_data->UserUseSkillCount; }

    // --- readers ---
    int CurrentCombo() const { return _currentCombo; }
    int CurHeadshootCombo() const { return _curHeadshootCombo; }
    int MaxCombo() const { return _data->UserMaxCombo; }
    int HeadShot() const { return _data->UserHeadshot; }
    int OnHeadShot() const { return _data->UserOnHeadShot; }
    int KillCount() const { return _data->UserKillCount; }
    float Assess_Score() const { return _data->assess_score; }
    void Assess_Score(float value) { _data->assess_score = value; }
    BattleData& ClientData() { return *_data; }
    const BattleData& ClientData() const { return *_data; }
    void ClientData(std::shared_ptr<BattleData> data) { _data = data ? std::move(data) : std::make_shared<BattleData>(); }

    int _currentCombo = 0;
    int _curHeadshootCombo = 0;

private:
    MaybeOptions ResetOver(bool hasCallBack, const MaybeOptions& options);
    void RefreshMax();
    void CountHeadShot(bool isHeadshot);

    std::shared_ptr<BattleData> _data = std::make_shared<BattleData>();
};
