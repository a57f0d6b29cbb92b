#pragma once
// The battle's head-up layer: the current and last finished objective with its counter, the hit and
// kill markers, the kill banner, the adrenaline gauge, the fire-delay ring, a friendly unit's bar,
// the target-range counter, the trial-weapon offer and damage numbers. It owns the player's
// overlays and the (never filled) table of team units.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/records/StageRecords.h"
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Types.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class AIPlayerBase;
class ActionController;
class DamageFromIndicator;
class HealthIndicator;
class Label;
class Pawn;
class PlayerBeHitShow;
class TeamUnit;
namespace engine {
class AudioSource;
class Fields;
}  // namespace engine
namespace Wexlo {
class ProgressBar;
}

class BattleIndicator : public engine::Behaviour {
public:
    // The battle screen root's, or null outside a battle.
    static BattleIndicator* Current();

    // --- objectives ---
    // Rebuilds the objective list and redraws the current and finished lines, moving on when the
    // current objective is reached.
    void ShowTaskLabel();
    void SetExcuteNUm(int num);
    void ShowOKTask();
    // 1 "B" ... 5 "SSS"; "" for any other grade.
    static std::string GetStringByParam(int param);
    void Init() { IsInitTask = true; }

    // --- markers and banners ---
    void HitEnemy();
    void HitEnemyFDY();
    void KillEnemy();
    void ShowHeadShootNum(int num);
    void ShowChestKill();
    void ShowLimbaKill();

    // --- adrenaline gauge ---
    void ShowBtValue(float a, float b, const engine::Color& c);
    void ShowBtVNUM(int num);
    void BtVulaZero();
    void ShowBtBullet(int k);
    void ShBtmask(bool on);
    void HideShowBTshow(bool on);

    // --- fire-delay ring ---
    void PlayerShootCDShow();
    void PlugEnd();

    // --- the rest ---
    void SetFrendPro(float f);
    void ShowTrialWeapon();
    void CloseTaskShow();
    void DaliyTaskModelHitEnemy(int value);
    void OnPlayerHpChange(float curHp, int totalHp, int deltaHp);
    void OnPlayerBeHit(Pawn* attacker, ActionController* player);
    void OnTeamKill(int id, const std::string& tag);
    void OnTeamMemBeKill(int instanceId);
    void OnTeamMemHpChange(int instanceId, float newPercent);
    void ShowHitDamage(int damage, float x, float y, float z, int type, bool isCrit);
    void ClearTmpText();
    void DamgaeNumClear();
    void PushBloodUnenable(engine::SceneObject* o);
    void Show();
    void HideAll();
    void ShowBossWarning() {}
    void OnKillTarget(Pawn* /*victim*/) {}
    void RefreshTask() {}

    // The rows the objective list was last built from.
    const std::vector<Wexlo::LevelResult>& LevelResults() const { return _levelResult; }

    BattleIndicator();
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;
    void Serialize(engine::Fields& fields) override;

    // --- adrenaline gauge ---
    engine::Ref<engine::SceneObject> btshow, btmask;
    engine::Ref<engine::Text> btvalue;
    std::vector<engine::Ref<engine::SceneObject>> btvlueshow;  // value marks 1 to 3
    std::vector<engine::Ref<engine::SceneObject>> btbullet;    // shots left
    engine::Ref<engine::Image> Btprogress;

    // --- objectives ---
    int executenum = 0;  // executions done
    engine::Ref<Label> TaskLabel;
    engine::Ref<engine::SceneObject> TaskPartParent;
    engine::Ref<Label> TaskPartLabel;
    engine::Ref<engine::Text> TaskNumCount;

    // --- owned overlays ---
    engine::Ref<DamageFromIndicator> damageFromIndicator;
    engine::Ref<PlayerBeHitShow> playerBeHitShow;
    engine::Ref<HealthIndicator> healthIndicator;

    engine::Ref<engine::AudioSource> fullenergy;  // switched off, never played
    engine::Ref<engine::Text> timmer;             // the stage clock, "mm:ss"

    // --- damage numbers ---
    std::string damageNum;  // template
    std::vector<engine::Color> damageColors = std::vector<engine::Color>(3, engine::Color{1, 1, 1, 1});
    std::vector<std::string> damageNum_anis{"up", "left", "right"};
    std::vector<engine::Ref<engine::SceneObject>> _tempList;

    std::map<int, engine::Ref<TeamUnit>> teamUnits;  // never filled

    // --- fire-delay ring ---
    engine::Ref<engine::Image> shootcd;
    float _shootcd = 0;       // the delay shown, seconds
    float _shootCdTimer = 0;  // seconds left

    engine::Ref<AIPlayerBase> player;

    // --- objective lines ---
    std::vector<engine::Ref<Label>> NewTaskLable;        // element 1: the last finished objective
    bool IsInitTask = true;
    std::vector<engine::Ref<engine::SceneObject>> Taskobj;  // 0 current line, 1 finished line
    bool IsKillAll = false, IsKilltarget = false, IsTimeOver = false, IsMbRun = false;
    std::vector<Wexlo::LevelResult> _levelResult;  // one row per phase 0 ... 3
    int lenght = 1;             // 1-based position of the current row
    bool IsLeveltype = false;   // the next counter reads 0

    // --- kill banner ---
    std::shared_ptr<engine::Sprite> HeadShootIcon, ChestKillIcon, LimbaKillIcon, sp;
    engine::Ref<engine::Image> ShootImage;
    float IconDeleteTime = 1;  // hold and fade, seconds of real time
    bool IsStartShowTime = false, IsStartDelete = false;
    float t = 0;  // fade left
    std::string HeadShoot = "HeadShoot", ChestKill = "ChestKill", LimbaKill = "LimbaKill";

    engine::Ref<Wexlo::ProgressBar> FrendPro;

    // --- markers ---
    engine::Ref<engine::CanvasGroup> KillImage;
    bool IsKillImage = false;
    float killtime = 0.15f;
    engine::Ref<engine::CanvasGroup> HitImage;
    bool IsHitImage = false;
    float hittime = 0.15f;
    engine::Ref<engine::Image> HitFDY;

    bool isShowedTargetTask = false;  // held for the wave manager

    // --- trial weapon ---
    engine::Ref<engine::SceneObject> WeaponBuble, EnterMask;
    engine::Ref<engine::Image> WeaponIcon;
    engine::Ref<engine::Text> WeaponName;

    // --- target-range counter ---
    engine::Ref<engine::SceneObject> DaliyTask;
    engine::Ref<engine::Text> HitNum;

    // --- read by nothing ---
    std::string teamKill, headScore, commoScore;
    engine::Ref<engine::Text> NewTaskNumCount;
    engine::Ref<engine::SceneObject> TaskBG;
    int hsnum = 0;
    bool ishsshow = false, canhide = false;
    float TextShowTime = 0.1f, WaitShowTime = 2, IconShowTime = 5;
    std::string str, Continuity = "ContinuityKill";
    engine::Ref<engine::Text> ShootText;
    float a = 0, b = 0;
    bool IsStartIE = false;

private:
    // One pass of the objective label; false when it moved on (the next pass has drawn).
    void DrawTaskRow(const Wexlo::LevelResult& r);
    void MoveOn();
    void StartBanner(const std::string& key, const std::shared_ptr<engine::Sprite>& icon);
    engine::Routine Banner();
    static void Replay(engine::SceneObject* o);

    engine::RoutineHandle _banner;
    float _holdLeft = 0;  // banner hold left, seconds
    bool _firstShown = false;
};
