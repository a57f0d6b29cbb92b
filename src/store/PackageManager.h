#pragma once
// The offer packages: made once the player's data is loaded, told every push place (a page opened,
// a stage won, a stage lost), found by kind or promotion id, and their countdowns run on the app
// root so they outlive pages and scenes.
#include <functional>
#include <map>
#include <memory>

#include "core/Options.h"
#include "core/Singleton.h"
#include "engine/core/Routine.h"
#include "store/PackageBase.h"

namespace Package {

class PackageManager : public FrameWork::Singleton<PackageManager> {
public:
    using UpdateCallback = std::function<void(int)>;  // seconds left, never below 0
    using EndCallback = std::function<void()>;

    // --- start (called by UserDataManager after sign-in) ---
    // Adds the four packages, registers the push places, then starts each package in order.
    void Init();
    // Registers the three bus handlers of the push places.
    void RegisterEvent();

    // --- lookups (none when nothing matches) ---
    PackageBase* GetPackage(E_Package kind) const;
    // The first package, in the manager's order, whose offer row has that id.
    PackageBase* GetPackage(int promotionId) const;
    template <class T>
    T* GetPackage(E_Package kind) const {
        return dynamic_cast<T*>(GetPackage(kind));
    }

    // --- countdowns ---
    // After one frame, every 0.1 s of game time: actionUpdate(max(left, 0)) with left = timeEnd (Unix
    // seconds) minus the server-corrected now; ends with actionEnd once left < 1. `interval` is
    // not used: the tick is always 0.1 s.
    engine::RoutineHandle CountDown(int timeEnd, float interval, UpdateCallback actionUpdate, EndCallback actionEnd);
    void StopCountDown(const engine::RoutineHandle& handle);

    // --- push places: bus handlers, answering nothing ---
    MaybeOptions OnPageShow(bool hasCallBack, const MaybeOptions& options);
    MaybeOptions OnGameSuc(bool hasCallBack, const MaybeOptions& options);
    MaybeOptions OnGameFail(bool hasCallBack, const MaybeOptions& options);

    // The packages by kind; map order (time-limited, re-login, weapon push, fund) is every walk's.
    std::map<E_Package, std::unique_ptr<PackageBase>> mPackages;

private:
    // Every package is told, whatever the one before did.
    void OnPlace(E_PushPlace place, const MaybeOptions& options);
};

}  // namespace Package
