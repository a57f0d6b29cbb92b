#pragma once
// The boot scene's object: plays the intro movie on the very first launch, works out the UI scale
// for the screen's shape and loads the next scene while a progress bar fills. It also carries a few
// run-wide values and the feature gates that open once a stage level is won.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/animation/Movie.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "ui/widgets/ProgressBar.h"

class Booter : public engine::Behaviour {
public:
    // --- engine callbacks ---
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void Serialize(engine::Fields& fields) override;

    // --- loading ---
    void CheckAndLoadLevel();
    void OnQuitApp();

    // --- host helpers ---
    // The application's version code (and package name in obb_package).
    static int32_t GetVesion();
    static void openPackage(const std::string& pkgName, const std::function<void()>& callback = nullptr);
    // The locked lobby buttons pass their key here; it does nothing.
    static void OnLockClick(const std::string& key);
    void AttributionCallback(const std::string& data);
    void Permisson();

    // --- feature gates (a stage level won) ---
    static bool IsMissionUnlocked();
    static bool IsPlayerUpgradeUnlocked();
    static bool IsStoreUnlocked();
    static bool IsSwitchWeaponUnlocked();
    static bool IsLansUpgradeUnlocked();
    static bool IsGunUpgradeUnlocked();
    static bool IsGunSellUnlocked();
    static bool IsItemSellUnlocked();
    static bool IsLansArmorUnlocked();
    static bool IsMCArmorUnlocked();
    static bool IsMainWeaponReplaceUnlocked();
    static bool IsSecondWeaponUnlocked();
    static bool IsLansWeaponUnlocked();
    static bool IsLansUnfireUnlocked();
    static bool IsGunSetUpgradeUnlocked();
    static bool IsGunConfigUnlocked();
    static bool TeamPageUnlocked();
    static bool IsMailItemUnlocked();
    static bool IsSurvivalUnlocked();
    static bool IsPVPUnlocked();
    static bool IsCoopUnlocked();

    // --- item gates (by item id) ---
    static std::string GetItemUnlockLv(int gid);
    static bool IsItemConfigUnlocked(int gid);
    static bool CanShowItem(int gid);
    static bool IsHighlightLv(int /*id*/) { return false; }

    // --- state ---
    std::string nextScene = "UIScene";                     // loaded after the boot scene
    engine::Ref<Wexlo::ProgressBar> loadingSceneProgress;  // may be absent
    std::shared_ptr<engine::AsyncOperation> async;         // the scene load while loading

    static inline float _screenWidth = 0;       // the longer screen side, pixels
    static inline float _screenHeight = 0;      // the shorter screen side, pixels
    static inline float _standHW = 0.5633803f;  // reference short / long side (40 / 71)
    static inline float _currHW = 0;
    static inline float _defaultScale = 1;  // UI scale for this screen shape
    static inline bool _isSign = false;     // the sign-in check of this run has been made
    static inline std::string obb_package;
    static inline int32_t obb_version = 0;

private:
    engine::Routine PlayMovie();
    engine::Routine LoadLevel();
    bool MayActivate() const;

    std::shared_ptr<engine::MoviePlayback> _movie;  // the intro while it plays
};
