#pragma once
// The battle screen's root: the one door through which weapons, actors, skills, level scripts and
// stage play reach the controls, the indicators and the crosshairs. It shows the alert banner, the
// talk box and the clock itself, hands the end of the battle to the win and lose pages and takes
// the player back to the lobby.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/interface/AIState.h"
#include "battle/scripting/skills/EquipSkill.h"
#include "battle/stage/PVELevelManager.h"
#include "core/Options.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Types.h"

namespace engine {
class Animator;
class Canvas;
class Fields;
class Image;
class Text;
}  // namespace engine
class ActionController;
class BattleControl;
class BattleIndicator;
class Bunker;
class CrosshairManager;
class HWeapon;
class Label;
class LevelUpPage;
class LosePage;
class PackagePopPage;
class Pawn;
class WinPage;
namespace Wexlo {
class StageLevel;
}

// How an item button changes.
enum class ItemOpType { Init = 0, Pickup = 1, Consume = 2 };

class PVEUIManager : public engine::Behaviour {
public:
    // --- lifetime ---
    // The recorded root, or null outside a battle.
    static PVEUIManager* Instance() { return _instance.get(); }
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override {}
    // Starts GameInit; stage play calls it once right after making the screen.
    void Init();
    void Serialize(engine::Fields& fields) override;

    // --- forwarders to the touch controls ---
    void OnPlayerStateChange(int state);
    void OnMoveToBunker(Bunker* bunker);
    void OnFireAmmo(int cur, int total);
    void InitItems(const EquipSkillList& skills);
    void UpdateItems(const std::shared_ptr<EquipSkill>& skill, ItemOpType type);
    void InitWeapons(HWeapon* weapon);
    void ShowCoolDown(int skillId, float cd);
    // Ends hold-breath; the player starts moving.
    void ReleaseFireButton();
    void EnableAwardMode(bool isAward);
    void OnCurrentWeaponReloadOver(HWeapon* weapon, bool isPlayerNotStd);

    // --- forwarders to the indicators ---
    void OnPlayerHpChange(float curHp, int totalHp, int deltaHp);
    void OnTeamMemHpChange(int instanceId, float newPercent);
    void OnTeamMemBeKill(int instanceId);
    void OnPlayerBeHit(Pawn* attacker, ActionController* player);
    void ClearComboInfo();

    // --- forwarders to the crosshair manager ---
    void RefreshCrosshair(float currAccuracy);
    void ShowRecoil();
    void ShowBx();
    void QuitBx();
    void ShowMoveAni(float x, float y);
    void ShowUseLimit(float limitTime);
    void HideUseLimit();
    void ShowCrossHair();

    // --- visibility of the screen and its control groups ---
    void Hide();
    void Show();
    void HideAttackControl(bool toHide);
    void ShowBattleControl();
    // Hides the zoom slider after 1 s of game time.
    void HideBattleControl();
    void DisableBattleControl();
    void EnableBattleControl();
    void UIClose();
    void ColBtEffect(bool show);
    void RefreshAmmo();
    // The touch controls' object, or null.
    engine::SceneObject* ControlObject() const;

    // --- alert banner, talk box, clock, heart text ---
    void ShowAIState(int state);
    void ChangeState();
    // Event handlers of "PVEUIManage_AlertnessShow" and "PVEUIManage_TaskShowClose".
    MaybeOptions AlertnessShow(bool hasCallBack, const MaybeOptions& options);
    MaybeOptions TaskShowClose(bool hasCallBack, const MaybeOptions& options);
    void CloseGasMaskImageBlack();
    // Colours and the localization keys of the talk box's two lines.
    void ShowTalkFarm(const engine::Color& upColor, const std::string& up, const engine::Color& downColor,
                      const std::string& down);
    // The stage clock: remaining seconds as "mm:ss" in the indicator's timer text.
    void SetTimeText(float remainTime);
    void HeartBeatingTextChaning();

    // --- pause and the end of the battle ---
    void ShowPause();
    void ClosePause() {}
    // Opens "winPage" with [LevelUpData, std::vector<SrvAward>, std::vector<KillAward>].
    void ShowWin(const LevelUpData& levelUpData, const std::vector<PVELevelManager::SrvAward>& awards,
                 const std::vector<PVELevelManager::KillAward>& killAwards, int score);
    // Opens "LosePage" with [std::vector<SrvAward>, std::vector<KillAward>].
    void ShowFailed(const std::vector<PVELevelManager::SrvAward>& awards,
                    const std::vector<PVELevelManager::KillAward>& killAwards);
    void DealyTimePause();
    void ShowGveResult(bool isWin);

    // --- offer and page objects ---
    void CreatLibao();
    void CreateWinPage();
    void CreateLosePage();

    // --- empty operations ---
    void ShowDamageText(int /*damage*/, const engine::Vector3& /*point*/, int /*type*/, bool /*isCrit*/) {}
    void OnSBDead(int /*killerID*/, int /*deadID*/, int /*weaponID*/, bool /*isRevenge*/) {}
    void OnPlayerReborn() {}
    void ShowItemWarning(int /*leftWarning*/, int /*rightWarning*/) {}
    void OnPVPStart() {}
    void OnPVPEnd() {}
    void HidenBattleControl() {}
    void AccordingBattleControl() {}
    void EnableGVEMode() {}

    // --- back to the lobby (each first runs CheckTutorialPhase) ---
    void RestartGame();
    // The holiday page after a holiday stage, else the weapon display; resumes the downloads.
    void GoSelectLevelPage();
    void GoWeaponPartinfo(int id, const Wexlo::StageLevel* sl);
    void GoWeaponDisplayPage();
    void GoPreparePage();
    // -1 names the primary weapon's player-row id.
    void GoWeaponInfoPage(int weaponId);
    void GoStoragePage();
    void GoMissionPage();
    // True when it has sent a new player to the mission map instead.
    bool CheckTutorialPhase();

    // --- fields, in the template's order ---
    engine::Ref<BattleControl> control;
    engine::Ref<BattleIndicator> indicator;
    engine::Ref<CrosshairManager> crosshairMng;
    engine::Ref<WinPage> winPage;          // when the template holds one
    engine::Ref<LosePage> losePage;        // when the template holds one
    engine::Ref<LevelUpPage> levelUpPage;  // the level-up panel; nothing opens it
    bool gveEnable = false;                // held, never read
    int battleTotalDuration = 300;         // held, never read
    engine::Ref<engine::Text> HeartText;
    engine::Ref<engine::Image> Mask;  // full-screen mask of the move-on flow and the adrenaline skill
    engine::Ref<engine::SceneObject> ShootEffectImage;
    engine::Ref<engine::Animator> ReloadMove;  // "ReloadCome" / "ReloadOut"
    engine::Ref<engine::Animator> _hbtextani;
    float speed = 0.1f;  // held, never read
    engine::Ref<engine::SceneObject> entermask;
    float ExpProgress = 0;  // experience / experience for the next level; never read
    engine::Ref<engine::SceneObject> BattleUIRoot;
    engine::Ref<engine::SceneObject> BattlePopUIRoot;
    engine::Ref<engine::SceneObject> BattleTopMenuUIRoot;
    bool _hasPlayed = true;  // false when this stage had never been won before this battle
    std::vector<engine::Ref<engine::SceneObject>> gameObjects;  // hidden by UIClose
    engine::Ref<engine::SceneObject> Alertness;
    engine::Ref<engine::SceneObject> Danger;
    std::string CurrentPage;  // "TaskShowPage", "BattleUI", "WinPage", "LosePage" or ""
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Text> DesText, Des1Text;
    engine::Ref<Label> Des, Des1;
    engine::Color DangerColor{1, 0, 0, 1}, AlertnessColor{1, 0.8f, 0, 1};
    engine::Ref<engine::Image> DangerIcon, AlertnessIcon;
    engine::Ref<engine::SceneObject> TaskShow;
    bool CurrentIsDanger = false;
    engine::Ref<engine::SceneObject> GasMaskImage;
    engine::Ref<engine::SceneObject> GasMaskImageBlack;
    bool IsPutMaskLevel = false;
    bool isEquipBurshshell = false;
    bool GVECheckLosePageTextShow = false;
    std::chrono::system_clock::time_point dd;  // diagnostics only
    int hbv = 1;
    engine::Ref<PackagePopPage> Package, LosePackage;
    engine::Ref<engine::SceneObject> talkFarm;
    engine::Ref<engine::Text> upcontent, downcontent;
    engine::Ref<engine::SceneObject> btimage;
    int currentState = 0;  // the alert state last shown (0: none)

private:
    engine::Routine GameInit();
    engine::Routine WaitTaskBtn(int state);
    engine::Routine WaitWeapon();
    engine::Routine Delay(float seconds, std::function<void()> action);
    engine::Routine WinRoutine(Options options);
    engine::Routine LoseRoutine(Options options);
    void CreateTopMenu();
    void EnableButtons(bool on);
    // The end of a battle freezes the scope blur fully covered.
    void FreezeScopeBlur();
    void StopLocalRain();
    // The scene change of every return, unless the tutorial redirect took over.
    void GoLobby(const Options& options);

    static inline engine::Ref<PVEUIManager> _instance;
};
