#pragma once
// The scope overlay: reticle, range read-out in feet, drop graduation and wind scale, aim colour,
// and the recoil, hold-breath and scope-open animations.
#include <string>
#include <vector>

#include "battle/weapons/Crosshair.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class AIPlayer;
class KeDuCtrl;

class Crosshair_Snipe : public Crosshair {
public:
    // --- range and the drop dot ---
    // Shows the range in feet and returns where the drop dot goes for it.
    engine::Vector2 ChangeDistance(int value);
    // The drop dot's place on the screen, through the scene's main camera.
    engine::Vector2 GetScreenCenter();

    // --- marks and colour ---
    void OpenOrCloseKeDu(bool value);
    void ShowWindKeDu(bool isShow);
    void OpenOrCloseRedImage(bool value);
    void ChangeColor(bool value);
    void SetRed();
    void OpenOrCloseShowDistance(bool value);

    // --- scope, reticle and animation events ---
    void OnScoperOperate(bool isOpen);
    void SetSightingImg();
    void HideFlush();
    void HideWPmodles();
    void TimeSlowDown();

    // --- crosshair operations ---
    void RecoilEffect() override;
    void BxEffext() override;
    void QuitBX() override {}
    void ShowMoveAni(float /*x*/, float /*y*/) override {}

    Crosshair_Snipe();
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void Serialize(engine::Fields& f) override;

    // --- references (set on the overlay's template) ---
    engine::Ref<engine::Animator> sinpeAnim;  // taken at set-up
    std::string clip;                         // the overlay clip that carries the two events
    bool isInit = false;
    engine::Ref<AIPlayer> player;  // the local player's agent when it is the player kind
    engine::Ref<engine::Image> flush;
    engine::Ref<engine::SceneObject> Reticle;
    engine::AnimationCurve ReticleAC;  // easing of the recoil animations
    engine::Ref<engine::SceneObject> Image1;
    std::vector<engine::Ref<engine::SceneObject>> Killobj;
    engine::Ref<engine::Text> Distance;
    engine::Ref<KeDuCtrl> duCtrl;
    std::vector<engine::Ref<engine::SceneObject>> DisInfo;
    engine::Ref<engine::Image> NorMalIcon;
    std::vector<engine::Ref<engine::Image>> Fram;
    engine::Ref<engine::CanvasGroup> cg;
    std::vector<engine::Ref<engine::CanvasGroup>> mGbNeedHideOpenScope;
    int mDisPre = -1;  // feet last shown
    engine::TweenPtr mTweenDisChange;
    engine::Ref<engine::Image> mImgDisChange;
    engine::Ref<engine::SceneObject> mWindUi;
    int distance = 0;  // feet; when not 0 it replaces every measured range
    bool IsCanSetColor = false;

private:
    void SetUp();
    void ScaleRecoil(float to, float seconds);
};
