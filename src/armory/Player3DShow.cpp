/*
 * Finds or builds the shared stage, keeps references to its parts and passes weapon, prop, shake
 * and pointer requests on to them. A weapon request runs from ShowWeaponWichCheck through
 * ShowWeapon to RefreshWeapon, which reuses a root from the controller's pool or loads a template
 * and finishes in OnWeaponLoaded. SetUp must come before the parts are used, so Awake and
 * ShowWeaponWichCheck both call it. Callbacks that may outlive the viewer hold a Ref to it and
 * test that first. Stage and pool are shared, so showing a weapon here also changes what other
 * viewers display.
 */
#include "armory/Player3DShow.h"

#include "armory/Player3DManager.h"
#include "armory/StorageManager.h"
#include "armory/WeaponData.h"
#include "armory/WeaponModleControler.h"
#include "armory/WeponPartSelect.h"
#include "common/TimeUtil.h"
#include "core/Constant.h"
#include "data/DAO.h"
#include "data/Localization.h"
#include "engine/animation/Tweens.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "resources/ResManager.h"
#include "resources/ResMgr.h"
#include "ui/navigation/PageManager.h"
#include "ui/popups/HudManager.h"

namespace {
const bool registered_Player3DShow = engine::ComponentRegistry::Register<Player3DShow>("Player3DShow");

// Null for a null object or an index past the last child, so lookups can be chained; the index
// must not be negative.
engine::SceneObject* ChildAt(engine::SceneObject* obj, int index) {
    if (!obj || obj->transform().childCount() <= index) return nullptr;
    return obj->transform().GetChild(index)->gameObject();
}
engine::SceneObject* FindUnder(engine::SceneObject* obj, const std::string& path) {
    if (!obj) return nullptr;
    engine::Transform* t = obj->transform().Find(path);
    return t ? t->gameObject() : nullptr;
}
// Leaves the scale alone, so a template keeps its own size. The object must not be null.
void Zero(engine::SceneObject* obj) {
    obj->transform().setLocalEulerAngles({0, 0, 0});
    obj->transform().setLocalPosition({0, 0, 0});
}
WeaponModleControler* Models() {
    return StorageManager::Instance().weaponModleController.get();
}
// For example, the prefab "abc" gives "weapon/abc/weapon_abc_UI".
std::string LobbyTemplate(const std::string& prefab) {
    return "weapon/" + prefab + "/weapon_" + prefab + "_UI";
}
}  // namespace

Player3DShow::Player3DShow() {
    // ModelDoudong schedules this method by name, so both strings must stay the same.
    RegisterMethod("CloseUpdata", [this] { CloseUpdata(); });
}

// --- set-up ---

void Player3DShow::Awake() {
    SetUp();
}

// Runs once per viewer. The flag is set before the work starts, so a stage that failed to load is
// not tried again by later calls.
void Player3DShow::SetUp() {
    if (mIsInit) return;
    mIsInit = true;
    auto& manager = Player3DManager::Instance();
    engine::SceneObject* existing = engine::SceneObject::Find(StageName);
    // A stage that is found but inactive, or that the manager holds no reference to, counts as
    // missing and a new one is built.
    if (!existing || !existing->activeInHierarchy() || !manager.Player3Dobj()) {
        const std::string path = Constant::UIWidgetsPath + StageName;
        if (auto tpl = engine::AsTemplate(ResManager::GetInstance().Load(path, false))) {
            engine::SceneObject* stage = engine::Instantiate(tpl);
            stage->setName(StageName);
            manager.InitPlayer3D(stage);
        } else {
            engine::Log::Error("the 3D stage " + path + " is missing");
        }
    }
    engine::SceneObject* stage = manager.Player3Dobj();
    _Player3d = stage;
    // An object assigned on the screen wins over the stage. It affects just the glow lookup and
    // the activation here; the remaining parts come from the stage.
    if (!_3DShowObj) _3DShowObj = stage;
    Scene_glow = FindUnder(_3DShowObj.get(), "scene_glow");
    if (_3DShowObj) _3DShowObj->SetActive(true);
    Skill = FindUnder(stage, "PropModel");
    SkillParent = FindUnder(stage, "PropModel/RotateRoot");
    _playerModel = FindUnder(stage, "PlayerModel");
    _weaponParent = FindUnder(stage, "WeaponModel/RotateRoot");
    _WeaponCamera = [&]() -> engine::Camera* {
        engine::SceneObject* camera = FindUnder(stage, "Camera");
        return camera ? camera->GetComponent<engine::Camera>() : nullptr;
    }();
    if (_weaponParent) {
        // Until a weapon or prop is placed, _weaponModel refers to the holder itself, so the
        // switches further down show or hide the holder.
        _weaponModel = ChildAt(_weaponParent.get(), 0);
        // huoxing is looked up beside RotateRoot rather than under it, hence the step up to the
        // parent.
        if (engine::Transform* section = _weaponParent->transform().parent())
            huoxing = FindUnder(section->gameObject(), "huoxing");
        autoRotate = _weaponParent->GetComponent<ItemAutoRotate>();
    }
    if (engine::SceneObject* downloading = FindUnder(gameObject(), "DownLoading"))
        mUiDowning = downloading->GetComponent<UiDowning>();

    if (_playerModel) {
        _playerModel->SetActive(!_isWeapon);
        if (!_isWeapon) _playerModel->transform().setEulerAngles({0, 0, 0});
    }
    auto setActive = [](engine::SceneObject* obj, bool on) {
        if (obj) obj->SetActive(on);
    };
    // IsGameMain wins over IsSkill when both are set. The last branch leaves the "WeaponModel"
    // section's own state alone; RefreshWeapon switches that section on.
    if (IsGameMain) {
        setActive(FindUnder(stage, "WeaponModel"), false);
        setActive(_playerModel.get(), false);
        setActive(Skill.get(), false);
        setActive(_weaponModel.get(), false);
    } else if (IsSkill) {
        setActive(FindUnder(stage, "WeaponModel"), false);
        setActive(_playerModel.get(), false);
        setActive(_weaponModel.get(), false);
        setActive(Skill.get(), true);
    } else {
        setActive(Skill.get(), false);
        setActive(_weaponModel.get(), true);
    }
    if (gameObject()->name() == "Ui3Dshow") {
        // The picture stays disabled until ShowWeapon enables it.
        weaponImage = gameObject()->GetComponent<engine::RawImage>();
        if (weaponImage) weaponImage->setEnabled(false);
    }
}

void Player3DShow::Start() {
    if (mDefaultWeaponId != 0) ShowWeaponWichCheck(mDefaultWeaponId, nullptr, true, true, true, false, true);
}

engine::SceneObject* Player3DShow::Stage() const {
    return _Player3d.get();
}

engine::SceneObject* Player3DShow::StagePart(const std::string& path) const {
    return FindUnder(Stage(), path);
}

void Player3DShow::SetStagePart(const std::string& path, bool active) const {
    if (engine::SceneObject* part = StagePart(path)) part->SetActive(active);
}

// Looked up on each call because _weaponModel moves on to the loaded root and can't stand for the
// holder. Weapon roots are parented here, and drags turn this object, not the weapon root.
engine::SceneObject* Player3DShow::Holder() const {
    return ChildAt(_weaponParent.get(), 0);
}

// --- weapons ---

void Player3DShow::ShowWeaponWichCheck(int id, Callback showSuc, bool isVip, bool rotate, bool isUnScaleTime,
                                       bool isWeaponBuyEnterShow, bool weaponBgIsShow) {
    // mUiDowning is filled by SetUp, so a call that arrives before Awake would otherwise skip the
    // download check.
    SetUp();
    if (!mUiDowning)
        return ShowWeapon(id, showSuc, isVip, rotate, isUnScaleTime, isWeaponBuyEnterShow, weaponBgIsShow);
    engine::Ref<Player3DShow> self(this);
    mUiDowning->CheckWeaponDownLoad(id, [=] {
        if (self) self->ShowWeapon(id, showSuc, isVip, rotate, isUnScaleTime, isWeaponBuyEnterShow, weaponBgIsShow);
    });
}

void Player3DShow::ShowWeapon(int id, Callback showSuc, bool isVip, bool rotate, bool isUnScaleTime,
                              bool isWeaponBuyEnterShow, bool weaponBgIsShow) {
    if (gameObject()->name() == "Ui3Dshow" && weaponImage) weaponImage->setEnabled(true);
    // A weapon without a configuration row has no content to check; the turntable handles it.
    if (Wexlo::DAO<Wexlo::WeaponInfo>::GetById(id)) {
        // Leaves before showSuc and before anything on the turntable changes, so the previous
        // model stays in view.
        auto record = StorageManager::Instance().GetLocalWeaponData(id);
        if (!record || !record->IsWeaponDownloaded()) {
            engine::Log::Info("Weapon Not Down:" + std::to_string(id));
            return;
        }
    }
    // Reports that the content check has passed, not that the model is in place; loading starts
    // further down.
    if (showSuc) showSuc();
    if (mUiDowning) mUiDowning->gameObject()->SetActive(false);
    mWeaponRotation = {0, -200, 0};
    // Clears running tweens and sets the starting pose before the model arrives: the turntable at
    // mWeaponPosition, by default (0, 0, -1), and the holder at a yaw of -200.
    RefeshWeaponModel(mWeaponPosition.x, mWeaponPosition.y, mWeaponPosition.z, 0, -200, 0);
    engine::Ref<Player3DShow> self(this);
    RefreshWeapon(
        id,
        [self, rotate, isUnScaleTime, isVip] {
            if (!self) return;
            if (self->_weaponParent) self->_weaponParent->SetActive(true);
            self->gameObject()->SetActive(true);
            if (self->autoRotate) self->autoRotate->SetRotate(rotate, isUnScaleTime);
            self->startRote(isVip);
        },
        0);
    // Doesn't wait for the callback above, so during a load this runs before the model is there.
    if (isWeaponBuyEnterShow && autoRotate) autoRotate->WeaponRotate = true;
    IsShowWeaponBG(weaponBgIsShow);
}

// Ends in one of three ways: a pooled root is reused and callBack runs at once, an id without a
// row runs callBack with no model, or a load starts and callBack follows later. If the viewer or
// its holder is gone when the load ends, callBack is not run.
void Player3DShow::RefreshWeapon(int id, Callback callBack, int wtype) {
    if (_weaponParent) _weaponParent->SetActive(true);
    if (!_playerModel) _playerModel = StagePart("PlayerModel");
    SetStagePart("PropModel", false);
    SetStagePart("WeaponModel", true);
    SetStagePart("WeaponModel/RotateRoot/Weaponparent", true);
    SetStagePart("NewWeaponModel", false);
    SetStagePart("Camera", true);
    SetStagePart("light", true);
    WeaponModleControler* models = Models();
    if (models) {
        // Other weapons are hidden but stay in the pool, so going back to one needs no new load.
        for (auto& [weaponId, root] : models->CurentweaponPoolModel)
            if (weaponId != id && root) root->SetActive(false);
        auto found = models->CurentweaponPoolModel.find(id);
        engine::SceneObject* holder = Holder();
        if (found != models->CurentweaponPoolModel.end() && found->second && holder) {
            engine::SceneObject* root = found->second.get();
            // A root that was switched off may hang elsewhere, so it is moved under this holder
            // and zeroed. One that is still active keeps its parent and pose.
            if (!root->activeSelf()) {
                root->SetActive(true);
                root->transform().SetParent(&holder->transform(), false);
                Zero(root);
            }
            _weaponModel = root;
            models->LoadWaponPartModel(id, root, wtype);
            engine::Trace::Line("page", "Player3D shows weapon " + std::to_string(id));
            if (callBack) callBack();
            return;
        }
    }
    const Wexlo::WeaponInfo* info = Wexlo::DAO<Wexlo::WeaponInfo>::GetById(id);
    if (!info) {
        if (callBack) callBack();
        return;
    }
    // The mask takes touches until the load ends. Each way out of the load callback and of
    // OnWeaponLoaded lowers it again; a new exit must do so too, or the screen stays blocked.
    ShowMask(true);
    engine::Ref<Player3DShow> self(this);
    FrameWork::ResMgr::Instance().LoadAsset(
        LobbyTemplate(info->prefab_name), std::nullopt,
        [self, id, wtype, callBack](const engine::AssetPtr& asset, const MaybeOptions&) {
            if (!self) return ShowMask(false);
            self->OnWeaponLoaded(id, engine::AsTemplate(asset), wtype, callBack);
        },
        true);
}

void Player3DShow::OnWeaponLoaded(int id, const engine::TemplatePtr& tpl, int wtype, const Callback& callBack) {
    engine::SceneObject* holder = Holder();
    if (!Stage() || !holder) return ShowMask(false);
    if (!tpl) {
        ShowMask(false);
        engine::Trace::Line("error", "weapon model " + std::to_string(id) + " could not be loaded");
        HudManager::Instance().PopTipPopView(Wexlo::Localization::GetText("Weapon3DLoadFail"));
        if (callBack) callBack();
        return;
    }
    engine::SceneObject* root = engine::Instantiate(tpl, holder, false);
    Zero(root);
    _weaponModel = root;
    if (WeaponModleControler* models = Models()) {
        models->LoadWaponPartModel(id, root, wtype);
        // Two loads of one weapon overlapped: the later root replaces the earlier one for good.
        auto& registered_Player3DShow = models->CurentweaponPoolModel[id];
        // On a first load the lookup has just created an empty entry, so nothing is destroyed. The
        // comparison keeps the new root from being destroyed if it is already registered.
        if (registered_Player3DShow && registered_Player3DShow.get() != root)
            engine::SceneObject::Destroy(registered_Player3DShow.get());
        registered_Player3DShow = root;
    }
    holder->SetActive(true);
    if (IsNeedYing)
        if (engine::SceneObject* shadow = FindUnder(root, "gun_YY")) shadow->SetActive(false);
    if (IsRestore && autoRotate) autoRotate->_beRotate = true;
    if (Scene_glow) Scene_glow->SetActive(true);
    engine::Trace::Line("page", "Player3D shows weapon " + std::to_string(id));
    if (callBack) callBack();
    // Lowered after callBack, so touches stay blocked while the callback arranges the view.
    ShowMask(false);
}

void Player3DShow::ShowMask(bool on) {
    engine::Image* mask = PageManager::Instance().blackMask();
    if (!mask) return;
    mask->gameObject()->SetActive(on);
    // Shown invisible so it only takes the touches; hidden with its colour back.
    mask->setColor(on ? engine::Color{0, 0, 0, 0} : engine::Color{0, 0, 0, 1});
}

// Tweens are ended before the pose is set, since one still running would overwrite it on its next
// step. Turntable and holder are separate tween targets and each needs its own call.
void Player3DShow::RefeshWeaponModel(float a, float b, float c, float d, float e, float f) {
    engine::Tweens::KillById(RotateTweenId);
    if (!_weaponParent) return;
    engine::Tweens::KillTarget(_weaponParent.get());
    engine::SceneObject* holder = Holder();
    if (holder) engine::Tweens::KillTarget(holder);
    _weaponParent->transform().setLocalPosition({a, b, c});
    if (holder) holder->transform().setLocalEulerAngles({d, e, f});
    _weaponParent->transform().setLocalEulerAngles({0, 0, 0});
}

// value is the holder's local z; its local x and y go back to 0.
void Player3DShow::ChangeCameraFov(int fov, float value) {
    if (_WeaponCamera) _WeaponCamera->fieldOfView = static_cast<float>(fov);
    if (engine::SceneObject* holder = Holder()) holder->transform().setLocalPosition({0, 0, value});
}

void Player3DShow::Deletemodel() {
    WeaponModleControler* models = Models();
    if (!_weaponParent || !models) return;
    // Covers the controller's whole pool, including roots that another viewer put on the stage.
    for (auto& [id, root] : models->CurentweaponPoolModel) models->ReturnObj(root.get());
}

// Starts no rotation itself: it picks the backdrop by child order under "WeaponModel", child 0 for
// normal and child 1 for VIP. Reordering those children in the stage template would swap or break
// the choice.
void Player3DShow::startRote(bool IsVIP) {
    engine::SceneObject* section = StagePart("WeaponModel");
    if (huoxing) huoxing->SetActive(IsVIP);
    if (engine::SceneObject* special = ChildAt(section, 1)) special->SetActive(IsVIP);
    if (engine::SceneObject* normal = ChildAt(section, 0)) normal->SetActive(!IsVIP);
}

// Squares the turntable only; the holder keeps the angle a drag has given it.
void Player3DShow::StopRote(bool IsVIP) {
    if (_weaponParent) _weaponParent->transform().setLocalEulerAngles({0, 0, 0});
    startRote(IsVIP);
}

// Scales the shadows away instead of deactivating them, so their active flags are untouched.
void Player3DShow::IsShowWeaponBG(bool) {
    for (const char* path : {"Player3D/WeaponModel/shadow", "Player3D/WeaponModel/shadow_VIP"})
        if (engine::SceneObject* shadow = engine::SceneObject::Find(path))
            shadow->transform().setLocalScale(engine::Vector3(0));
}

// --- props ---

void Player3DShow::PropShow(const std::string& strPath) {
    SetStagePart("PropModel", true);
    SetStagePart("WeaponModel", false);
    SetStagePart("NewWeaponModel", false);
    engine::SceneObject* turntable = SkillParent ? SkillParent.get() : StagePart("NewWeaponModel/RotateRoot");
    // The turntable is left as it is while the player model is switched on.
    if (turntable && !(_playerModel && _playerModel->activeSelf())) {
        const int before = turntable->transform().childCount();
        // RefreshWeapon turns light and camera on again for the next weapon.
        SetStagePart("light", false);
        SetStagePart("Camera", false);
        if (!strPath.empty()) {
            // Walks the children by fixed index, which relies on Destroy not taking them off the
            // list before the loop ends. L1, L2 and L3 survive a change of prop.
            for (int i = 0; i < before; ++i) {
                engine::SceneObject* child = ChildAt(turntable, i);
                const std::string& name = child->name();
                if (name != "L1" && name != "L2" && name != "L3") engine::SceneObject::Destroy(child);
            }
            // The old prop is already given up here, so a failed load leaves the turntable without
            // one.
            if (auto tpl = engine::AsTemplate(ResManager::GetInstance().Load("PVE/GunsPreview/" + strPath, false))) {
                engine::SceneObject* prop = engine::Instantiate(tpl, turntable, false);
                Zero(prop);
                _weaponModel = prop;
            }
        }
    }
    if (engine::SceneObject* section = StagePart("PropModel"))
        for (int i = 0; i < section->transform().childCount(); ++i) ChildAt(section, i)->SetActive(true);
}

// --- shake, focus and reset ---

void Player3DShow::ModelDoudong() {
    // Records the resting position that Update scatters around and that CloseUpdata restores 0.2
    // seconds later.
    IsDrak = true;
    engine::Tweens::KillTarget(gameObject());
    if (_weaponParent) pos = _weaponParent->transform().localPosition();
    Invoke("CloseUpdata", 0.2f);
}

// Relies on pos from an earlier ModelDoudong; before the first shake pos is the origin.
void Player3DShow::CloseUpdata() {
    IsDrak = false;
    if (_weaponParent) _weaponParent->transform().setLocalPosition(pos);
}

// wps indexes kStates directly, with an unused entry at 0: 3 fades to "Clip" and calls ShowClip.
// Repeating a part skips the fade but still calls the selector. A value outside 1 to 5 is just
// remembered, so 3, 0, 3 fades to "Clip" twice.
void Player3DShow::WeaponShowPart(int wps) {
    if (!_weaponParent) return;
    auto* animator = _weaponParent->GetComponentInChildren<engine::Animator>(true);
    if (!animator) return;
    _weaponpart = animator;
    auto* select = _weaponParent->GetComponentInChildren<WeponPartSelect>(true);
    static const char* kStates[] = {"", "scoper", "stock", "Clip", "Muzzle", "barrel"};
    if (wps >= 1 && wps <= 5) {
        if (wps != wpnow) animator->CrossFadeInFixedTime(kStates[wps], 1);
        if (select) {
            if (wps == 1) select->ShowScoper();
            if (wps == 2) select->ShowStock();
            if (wps == 3) select->ShowClip();
            if (wps == 4) select->ShowMuzzle();
            if (wps == 5) select->ShowBarrel();
        }
    }
    wpnow = wps;
}

// Leaves a request that Update answers by turning the turntable back to zero. A drag of the weapon
// or OnDisable withdraws it if it comes first.
void Player3DShow::KillDo() {
    IsKill = true;
    if (_weaponParent) engine::Tweens::KillTarget(_weaponParent.get(), true);
}

void Player3DShow::Update() {
    // The work below runs about once a second. The excess is dropped, not carried over: 0.98 plus
    // a frame of 0.05 gives 1.03, which ticks and restarts at 0.
    Updatetime += engine::Time::deltaTime();
    if (Updatetime < 1) return;
    Updatetime = 0;
    // Offsets are taken from pos, not from the current position, so they don't add up; each is at
    // most 0.025 long.
    if (IsDrak && _weaponParent)
        _weaponParent->transform().setLocalPosition(pos + engine::Random::insideUnitSphere() * 0.025f);
    if (IsKill) {
        // The first request spends one tick on finding the turntable and rotates on the next;
        // later ones rotate at once.
        if (!tf) {
            tf = StagePart("WeaponModel/RotateRoot");
        } else {
            engine::Tweens::LocalRotate(tf->transform(), {0, 0, 0}, 0.25f, engine::RotateMode::Fast);
            IsKill = false;
        }
    }
}

void Player3DShow::OnDisable() {
    if (_weaponParent && huoxing) huoxing->SetActive(false);
    IsKill = false;
    if (IsNeedYing && _weaponModel)
        if (engine::SceneObject* shadow = FindUnder(_weaponModel.get(), "gun_YY")) shadow->SetActive(false);
    // The rotation component sits on the shared stage, so the state left here outlives this
    // viewer's screen.
    if (autoRotate) autoRotate->_beRotate = PageManager::Instance().GetCurPageName() != "Weaponpartinfopage";
}

// --- pointer input ---

void Player3DShow::OnDrag(engine::PointerEventData& data) {
    // A drag breaks the tap series, even with rotation off: the next click counts as 1.
    mSeriesClickCount = 0;
    if (!IsRotate) return;
    const float dx = data.delta.x;
    if (!_isWeapon && _playerModel) {
        _playerModel->transform().Rotate({0, 1, 0}, -dx);
    } else if (IsSkill && SkillParent) {
        if (engine::SceneObject* prop = ChildAt(SkillParent.get(), 0)) prop->transform().Rotate({0, 1, 0}, -dx);
    } else if (_isWeapon && _weaponModel) {
        // Withdraws a pending KillDo, which would otherwise turn the weapon back during the drag.
        IsKill = false;
        if (engine::SceneObject* holder = Holder()) {
            // Weapons turn at a quarter of the drag: a delta of 40 lowers the yaw by 10 degrees.
            // Pitch and roll are set to 0.
            const float yaw = holder->transform().eulerAngles().y;
            holder->transform().setEulerAngles({0, yaw - 0.25f * dx, 0});
        }
        if (autoRotate) autoRotate->_beRotate = false;
    }
}

void Player3DShow::OnPointerUp(engine::PointerEventData&) {
    if (_isWeapon && _weaponModel && IsRestore && autoRotate) autoRotate->_beRotate = true;
}

void Player3DShow::OnPointerClick(engine::PointerEventData&) {
    const double now = TimeUtil::GetLocalTS();
    // The gap is measured from the previous click, not the first of the series. With an interval
    // of 0.25, clicks at 10.0, 10.2 and 10.6 count 1, 2, 1.
    mSeriesClickCount = now - LastClickTime > SeriesClickInterval ? 1 : mSeriesClickCount + 1;
    LastClickTime = now;
    if (OnClick && canClick) OnClick(mSeriesClickCount);
}

// Stage parts are absent because SetUp finds them at run time. A stored mWeaponRotation lasts
// until ShowWeapon overwrites it.
void Player3DShow::Serialize(engine::Fields& f) {
    f.Field("IsRotate", IsRotate);
    f.Field("_isWeapon", _isWeapon);
    f.Field("mDefaultWeaponId", mDefaultWeaponId);
    f.Field("IsGameMain", IsGameMain);
    f.Field("IsSkill", IsSkill);
    f.Field("canClick", canClick);
    f.Field("SeriesClickInterval", SeriesClickInterval);
    f.Ref("_3DShowObj", _3DShowObj);
    f.Field("IsRestore", IsRestore);
    f.Field("IsNeedYing", IsNeedYing);
    f.Field("mWeaponPosition", mWeaponPosition);
    f.Field("mWeaponRotation", mWeaponRotation);
}
