#pragma once
// The app root: the one scene object that lives for the whole run. It ticks the managers once per
// frame, hosts every routine that waits across frames, runs the start sequence of the managers,
// applies the saved quality and frame rate, and turns the back key into navigation.
#include <cstdint>
#include <string>

#include "core/Options.h"
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class GameRoot : public engine::Behaviour {
public:
    // Names of the engine's quality levels the game selects.
    struct Quality {
        static inline const std::string High = "High";
        static inline const std::string Low = "Low";
        static inline const std::string VeryLow = "VeryLow";
        static inline const std::string UnKnow = High;  // used when nothing was saved
    };

    // The scene of the first tutorial stage, and a tutorial scene the battle compares with.
    static inline const std::string TUTORIAL_02 = "scenes_city00_01";
    static inline const std::string TUTORIAL_03 = "Tutorial03";

    // --- the root ---
    // Finds the object "GameRoot" (or creates it) and adds the root to it on first access;
    // null once the root has been destroyed at the end of the run.
    static GameRoot* Instance();
    static inline bool isQuiting = false;
    // Why the start sequence stopped ("" while it has not): nothing enters the lobby then, and the
    // program ends with an error.
    static const std::string& StartFailure() { return _startFailure; }
    // A failure later in the start (the lobby scene not loading): the first reason is kept.
    static void StopStart(const std::string& reason);

    // --- frame events (subscribe with +=, unsubscribe with -=) ---
    engine::Event<> onUpdate;           // raised once per frame
    engine::Event<> onDestroy;          // accepts subscribers, never raised
    engine::Event<> onLateUpdate;       // accepts subscribers, never raised
    engine::Event<> onApplicationQuit;  // accepts subscribers, never raised

    // --- time scale ---
    void PauseGame();
    void ResumeGame();
    static void SetTimeScale(float scale);

    // --- quality and frame rate ---
    void SetFps(int fps);
    void SetSavedQaulity(const std::string& quality);
    // Only the frame rate is applied.
    void SetPerformance(int fps, const std::string& quality);
    // The first engine level with that name; an unknown name changes nothing.
    void SetQuality(const std::string& name);

    // --- helpers other screens call ---
    static void GC();
    void BackToUI();
    void DisableDamageOnPlayer();
    void EnableDamageOnPlayer();

    // --- engine callbacks ---
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    // --- state read and written by other parts ---
    engine::AssetPtr battleUIPrefab;  // template "Prefabs/Pve/BattleUI_PVE", loaded in the last start step
    engine::AssetPtr
        battlePlayer;           // template "Characters/Prefabs/Soldier_PVE", loaded in the last start step
    bool IsShowWeapon = false;  // the 3D weapon display is open
    int32_t LockFps = 0;        // saved target frame rate; 0 when none was saved
    std::string LockQuality;    // saved quality level name; empty when none was saved
    bool IsApplicationPause = false;  // the application is in the background
    bool IsWinPageShow = false;       // set and read by the battle's win page

private:
    engine::Routine StartSequence();
    MaybeOptions OnEnterWeaponmodel(bool hasCallBack, const MaybeOptions& options);
    void OnBackKey();
    void BackAction();
    void ShowQuitView();
    void SetPlayerInvincible(bool invincible);

    static inline engine::Ref<GameRoot> _instance;
    static inline std::string _startFailure;
    bool _isRoot = false;  // false for a second GameRoot added by content: it stays inert
};
