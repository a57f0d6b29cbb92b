#pragma once
// The local player's character in a battle stage: set up from the player's battle record, its AI
// state drives the animation, it moves between covers through the move component, turns toward an
// enemy on request, fires, reloads and switches weapons, takes hits after the stage's guard time,
// dies once, and tells the enemy AI what it does.
#include <functional>
#include <string>

#include "battle/actors/player/AIPlayerBase.h"
#include "engine/core/Routine.h"

class AIPlayer : public AIPlayerBase {
public:
    enum class RotateType { left = 0, right = 1, up = 2, down = 3, middle = 4 };

    // --- overrides, in slot order ---
    void Awake() override;
    Bunker* CurrentBunker() const override;
    void ReloadAmmo() override;
    void Crouch() override;
    void Reborn() override;
    void BeginSlide() override;
    void Flip(bool flip) override;
    void StartFire() override;
    void StartFireGrab() override;
    void SetVisible(bool visible) override;
    void OnFireAmmo(int cur, int total) override;
    void OnBorn() override;
    void OnStartFire() override {}
    void OnReloadStart(HWeapon* weapon) override;
    void OnBoltStart(HWeapon* weapon) override;
    void OnReloadOver(HWeapon* weapon) override;
    void OnSwitchWeapon() override;
    void OnSwitchWeaponStart() override;
    void OnWeaponEnabled() override;
    void OnSwitchWeaponEnd(bool hasAmmo) override;
    void OnTaskEnter(AI_STATE state) override;
    void OnTaskQuit(AI_STATE state) override;
    bool OnMoveEnd() override;
    void OnStartMoveAni() override;
    bool OnRtateEnd() override;
    bool OnGoEnd() override;
    void OnHit(Pawn* attacker, float damage, const engine::Vector3& point, const engine::Vector3& direction,
               Wexlo::BodyType zone, engine::SceneObject* part, bool critical, StrikeType strike, float addStrike,
               bool lockBlood) override;
    void OnDie(bool isSuicide) override;
    void OnPrepareSkill(int type) override;
    void RiotAttck(Callback attack, Callback succ) override;
    void RiotAttckHead(Callback attack, Callback succ, float time) override;
    void StartGrab(Callback attack, Callback succ) override;
    void StartFloat(Callback attack, Callback succ) override;
    void UseSkill(const Wexlo::SkillBase* /*skill*/) override {}
    bool IsStanded() const override { return _isStanded; }
    void LockedByGrenade(engine::SceneObject* /*projectile*/) override {}
    void GoLeftBunker() override;
    void GoRightBunker() override;
    // Placed at the cover at once: Hiding, then the move's end.
    void GotoBunker0(Bunker* bunker) override;
    // Walk by navigation to `dest`; `appliedBunker` becomes current.
    void FindPathToPos(const engine::Vector3& dest, Bunker* appliedBunker) override;
    Pawn* GetCurrentAimed() override;
    // --- new slot ---
    // The path move to the next stage section.
    virtual void OnNotifyMove();

    // --- events to the enemy AI ---
    // To every soldier agent of every wave of the level.
    void SendPlayerEventToAI(PlayerEvent event);

    // --- turn toward an enemy ---
    void StartRote();

    // --- small operations ---
    void SetForward();
    void GotoStage() {}
    bool IsInSwitchBunker() const;
    void PlayWin();
    void ShowRate();
    void StopShowRate();
    engine::Transform* TargetForward() const;
    void TargetForward(engine::Transform* t);

    void Update() override;
    void Serialize(engine::Fields& f) override;

    // --- state ---
    bool _onPlayWin = false;   // the victory pose runs: reload and switch leave the animation alone
    bool _IsPlayTake = false;  // false until the first stand
    engine::Ref<engine::SceneObject> playerModel, hatmodel, maskmodel;
    float RiotAttckHeadoffTime = 0.5f, RiotAttckoffTime = 0.5f;  // seconds
    float PlayerMoveRotateSpeed = 1;
    bool StartRotate = false;
    engine::Vector3 TargetPosition{0, 0, 0};
    engine::Ref<engine::SceneObject> _targetForward;  // the stage's entry point
    float moveNowYaw = 0;                             // not read
    float moveDesiredYaw = 0, moveDesiredPitch = 0;   // degrees
    RotateType _rotateType = RotateType::middle, _rotateTypeX = RotateType::middle;
    engine::Vector3 RateAngle{0, 0, 0};  // degrees
    engine::Ref<engine::SceneObject> GasMask;  // the mask model, hidden once the mask is on

protected:
    // A path move along the way points of `from`'s route; `next` (if any) becomes the current cover.
    void MoveAlongRoute(Bunker* from, Bunker* next);

private:
    engine::Routine StandRoutine();
    engine::Routine StandWeaponWait();
    engine::Routine QuitWait(AI_STATE state);
    engine::Routine WaitWeapon(engine::Ref<HWeapon> weapon, std::function<void()> callback);
    engine::Routine TimedCall(float seconds, Callback callback);
    void Finisher(AI_STATE state, const std::string& clip, float attackAfter, float succAfter, Callback attack,
                  Callback succ);
    void SetUpWeapons();
    void OnWeaponCreated(HWeapon* weapon);
    void SetUpSkills();
    void UpdateRotate();
    void CrossFade(const std::string& state, float seconds);
    bool InGuardTime() const;
};
