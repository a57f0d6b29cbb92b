#pragma once
// A screen's window on the shared 3D stage: switches the stage's sections, loads the weapon or
// prop model onto its turntable and turns it by drag, by automatic rotation or by tweens. Every
// screen that shows a model owns one; the stage itself is shared (Player3DManager).
#include <functional>
#include <string>

#include "armory/ItemAutoRotate.h"
#include "armory/UiDowning.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RawImage.h"

class Player3DShow : public engine::Behaviour,
                     public engine::IPointerUpHandler,
                     public engine::IDragHandler,
                     public engine::IPointerClickHandler {
public:
    using Callback = std::function<void()>;

    // --- showing weapons ---
    // Downloads first when the viewer has a download panel, then ShowWeapon.
    void ShowWeaponWichCheck(int id, Callback showSuc, bool isVip, bool rotate, bool isUnScaleTime,
                             bool isWeaponBuyEnterShow, bool weaponBgIsShow);
    // Nothing but a log line when the weapon's content is not on the device. weaponBgIsShow has no
    // effect.
    void ShowWeapon(int id, Callback showSuc, bool isVip, bool rotate, bool isUnScaleTime, bool isWeaponBuyEnterShow,
                    bool weaponBgIsShow);
    // Weapon id on the turntable: wtype 0 assembles every part, 1 to 5 only that part; callBack
    // once the model is in place (also without a model: an unknown weapon or a failed load).
    void RefreshWeapon(int id, Callback callBack, int wtype);
    // Turntable at local (a, b, c), the holder at local Euler (d, e, f), the turntable's own Euler 0.
    void RefeshWeaponModel(float a, float b, float c, float d, float e, float f);
    void ChangeCameraFov(int fov, float value);
    // Parks every registered weapon root.
    void Deletemodel();
    void StopRote(bool IsVIP);
    void startRote(bool IsVIP);
    void PropShow(const std::string& strPath);
    void ModelDoudong();
    void CloseUpdata();
    void WeaponShowPart(int wps);
    void KillDo();
    void SetWeaponRotation() { mWeaponRotation = {0, -200, 0}; }
    static float calc(float value) { return value > 180 ? value - 360 : value; }
    // The shadows are collapsed whatever isShow says.
    void IsShowWeaponBG(bool isShow);

    // --- pointer input ---
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnPointerClick(engine::PointerEventData& data) override;

    Player3DShow();
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void Serialize(engine::Fields& f) override;

    // --- set on the screen ---
    bool IsRotate = true;
    bool _isWeapon = false;
    int mDefaultWeaponId = 0;  // shown when the viewer first becomes visible; 0 none
    bool IsGameMain = false, IsSkill = false;
    bool IsRestore = false;   // automatic rotation resumes after a drag and a load
    bool IsNeedYing = false;  // hide the weapon's "gun_YY"
    engine::Ref<engine::SceneObject> _3DShowObj;

    // --- taps ---
    bool canClick = false;
    std::function<void(int)> OnClick;  // gets the tap count of the series
    float SeriesClickInterval = 0.25f;  // seconds
    double LastClickTime = 0;           // seconds
    int mSeriesClickCount = 0;

    // --- the stage's parts ---
    engine::Ref<engine::SceneObject> _playerModel, _weaponParent, _weaponModel, _Player3d;
    engine::Ref<engine::SceneObject> Skill, SkillParent, huoxing, Scene_glow;
    engine::Ref<engine::Camera> _WeaponCamera;
    engine::Ref<ItemAutoRotate> autoRotate;
    engine::Ref<UiDowning> mUiDowning;
    engine::Ref<engine::RawImage> weaponImage;
    engine::Vector3 mWeaponPosition{0, 0, -1};
    engine::Vector3 mWeaponRotation{0, 0, 0};
    bool mIsInit = false;

    // --- shake, part focus and the one-second tick ---
    engine::Vector3 pos{0, 0, 0};
    bool IsDrak = false;
    engine::Ref<engine::Animator> _weaponpart;
    int wpnow = 0;  // WeaponPart in focus
    bool IsKill = false;
    engine::Ref<engine::SceneObject> tf;
    float Updatetime = 0;  // seconds towards the next tick

    static inline const std::string StageName = "Player3D";
    static inline const std::string RotateTweenId = "WeaponSystemPageWeaponRotate";

private:
    void SetUp();
    engine::SceneObject* Stage() const;
    engine::SceneObject* StagePart(const std::string& path) const;
    void SetStagePart(const std::string& path, bool active) const;
    engine::SceneObject* Holder() const;
    // Places the loaded template, or reports a failed load; nothing but the mask when the viewer's
    // stage went away meanwhile.
    void OnWeaponLoaded(int id, const engine::TemplatePtr& tpl, int wtype, const Callback& callBack);
    static void ShowMask(bool on);
};
