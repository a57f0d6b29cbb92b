#pragma once
// The turntable tab of the holiday event: shows the open group's slots and price, and a spin lights
// the slots one after another, slowing down, until the lamp stops on the drawn place; then the
// turntable grants it. Set up again on every enabling.
#include <optional>
#include <vector>

#include "core/Options.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Tween.h"
#include "engine/animation/TweenAnimation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "modes/dial/Dial.h"
#include "modes/dial/LuckeyTurntableItem.h"

class NationalDayActivityTurnTablePage : public engine::Behaviour {
public:
    // The steps of one spin: i runs from `first` while i < `end`; the slow-down starts at `slowAt`.
    struct SpinPlan {
        int first = 0, end = 0, slowAt = 0;
        int Steps() const { return end - first; }
    };
    static SpinPlan Plan(int currentIndex, int count, int laps, int views, int lastCount);

    // --- set-up ---
    void Init(const MaybeOptions& options);
    void RefreshUI();
    void RefreshNeededExpend();
    void CheckWeaponState();
    void CheckCoinIsEnough();

    // --- the spin ---
    // Does nothing while a spin runs; the place is drawn first and must have a slot and a view.
    void OnBtnPlayClicked();
    void PlayMask();
    void CancleMask();
    engine::Routine PlayEffect(int count);
    void PlayEnd(int count);
    void PopCoinNotEnough();
    void ClearEffect();
    // The index of the view showing that place, -1 when none.
    int GetItemIdByDialId(int dialId) const;
    bool IsSpinning() const { return spinning_; }

    // --- engine callbacks ---
    void Awake() override;
    void OnEnable() override;
    // Leaving mid-spin gives the spin up: nothing is charged.
    void OnDisable() override;
    void Serialize(engine::Fields& fields) override;

    std::vector<engine::Ref<LuckeyTurntableItem>> items;  // view k shows place k + 1
    engine::AnimationCurve acCurve, deCurve;
    float mintTime = 0.05f, duation = 0.05f, maxTime = 0.4f, accTime = 0.5f, deAccTime = 1;
    int n = 2;          // full turns before the landing turn
    int lastCount = 5;  // steps before the end where the slow-down starts
    engine::Ref<engine::TweenAnimation> failed;  // the coins-short notice
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Image> begin;  // the spin button: green when a spin is possible
    engine::Ref<engine::Image> weaponImg;
    std::optional<Dial> rewardWeapon;
    engine::Ref<LuckeyTurntableItem> weaponItem;
    int weaponId = 0;
    int currentIndex = -1;
    engine::Ref<LuckeyTurntableItem> item;  // the lit view
    bool haveWeapon = false;

    static constexpr engine::Color Green{0.35f, 0.85f, 0.35f, 1};
    static constexpr engine::Color Grey{0.5f, 0.5f, 0.5f, 1};

private:
    void EndSpin();
    void StopSpeedTween();

    bool spinning_ = false;
    engine::RoutineHandle routine_;
    engine::TweenPtr speedTween_;
};
