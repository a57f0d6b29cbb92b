/*
 * Runs the scope overlay: range text and drop dot, marks that turn green on target and red off it,
 * recoil scaling, and slow motion started by animation events. SetUp works once and adds clip
 * events that call methods Awake registered by name. Afterwards CrosshairManager drives the
 * overlay, its aim test through ChangeColor and its shot routine through RecoilEffect, while
 * OpenOrCloseRedImage decides whether colours reach the marks. The scope fade, recoil and flash
 * ignore the time scale, so they keep their speed when TimeSlowDown lowers it.
 */
#include "battle/weapons/Crosshair_Snipe.h"

#include <memory>

#include "armory/WeaponData.h"
#include "battle/actors/bases/AIAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/actors/player/AIPlayer.h"
#include "battle/interface/BattleControl.h"
#include "battle/interface/BtManager.h"
#include "battle/stage/StageManager.h"
#include "battle/weapons/HWeapon.h"
#include "battle/weapons/KeDuCtrl.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "data/records/WeaponRecords.h"
#include "engine/animation/Sequence.h"
#include "engine/animation/Tweens.h"
#include "engine/camera/Camera.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "progression/UserRoleInfo.h"
#include "progression/UserRoleManager.h"
#include "resources/ResUtil.h"

namespace {
const bool registered_Crosshair_Snipe =
    engine::ComponentRegistry::Register<Crosshair_Snipe>("Crosshair_Snipe");

const engine::Color kGreen_Crosshair_Snipe{0, 1, 0, 1};
const engine::Color kRed_Crosshair_Snipe{1, 0, 0, 1};
const engine::Color kWhite_Crosshair_Snipe{1, 1, 1, 1};
constexpr int kRifle = 1, kPistol = 6;  // WeaponType

// The record of the weapon in the local player's hands.
const Wexlo::WeaponInfo* MainWeaponInfo() {
    ActionController* pawn = Wexlo::ActorManager::Instance().LocalPlayer();
    Wexlo::AIAgent* agent = pawn ? pawn->AIAgent() : nullptr;
    PVEWeaponManager* weapons = agent ? agent->_weaponManager.get() : nullptr;
    HWeapon* weapon = weapons ? weapons->MasterWeapon() : nullptr;
    return weapon ? weapon->WeaponInfo() : nullptr;
}

// The role's primary weapon: the sight picture is chosen before any weapon is in hand.
const Wexlo::WeaponInfo* PrimaryWeaponInfo() {
    const auto& role = UserRoleManager::Instance().userRoleInfo;
    auto weapon = role ? role->GetPrimaryWeapon() : nullptr;
    return weapon ? weapon->weaponInfo : nullptr;
}

void SetShown_Crosshair_Snipe(engine::SceneObject* obj, bool shown) {
    if (obj) obj->SetActive(shown);
}
}  // namespace

// --- set-up ---

Crosshair_Snipe::Crosshair_Snipe() {
    // CrosshairManager files crosshairs by this kind in its Awake, so it has to be set before
    // then.
    type = CrosshairType::SnipeAim;
}

void Crosshair_Snipe::Awake() {
    // These names must match the functionName strings of the events added in SetUp, and are
    // registered before those events exist.
    RegisterMethod("TimeSlowDown", [this] { TimeSlowDown(); });
    RegisterMethod("HideWPmodles", [this] { HideWPmodles(); });
    SetUp();
}

void Crosshair_Snipe::SetUp() {
    // A second pass would add the same two events to the clip again, and each would then fire
    // twice.
    if (isInit) return;
    isInit = true;
    sinpeAnim = gameObject()->GetComponent<engine::Animator>();
    // Without an animator, a controller or a clip name no events are added, so the clip does not
    // start the slow motion or hide the weapon models.
    if (sinpeAnim && sinpeAnim->runtimeAnimatorController() && !clip.empty()) {
        auto controller = sinpeAnim->runtimeAnimatorController();
        for (const char* name : {"TimeSlowDown", "HideWPmodles"}) {
            engine::AnimationEvent event;
            // Both events sit 0.18 seconds into the clip.
            event.time = 0.18f;
            event.functionName = name;
            controller->AddEvent(clip, event);
        }
    }
    SetSightingImg();
    if (mImgDisChange) {
        engine::Image* blink = mImgDisChange.get();
        auto sequence = engine::Tweens::NewSequence();
        sequence->Append(engine::Tweens::Fade(blink, 1, 0.2f))
            ->Append(engine::Tweens::Fade(blink, 0, 0.5f))
            ->AppendCallback([blink] { blink->gameObject()->SetActive(false); });
        // Keeps the finished sequence alive, because ChangeDistance restarts this same one for
        // each new range. It is paused and its image hidden so that nothing blinks at set-up.
        sequence->SetAutoKill(false);
        sequence->SetTarget(blink);
        sequence->Pause();
        mTweenDisChange = sequence;
        blink->gameObject()->SetActive(false);
    }
}

void Crosshair_Snipe::Start() {
    ActionController* pawn = Wexlo::ActorManager::Instance().LocalPlayer();
    player = pawn ? dynamic_cast<AIPlayer*>(pawn->AIAgent()) : nullptr;
}

// Enable(false) deactivates the object and so leads here: closing the scope also switches off the
// reticle, Image1 and the Killobj entries themselves.
void Crosshair_Snipe::OnDisable() {
    SetShown_Crosshair_Snipe(Reticle.get(), false);
    SetShown_Crosshair_Snipe(Image1.get(), false);
    for (auto& obj : Killobj) SetShown_Crosshair_Snipe(obj.get(), false);
}

void Crosshair_Snipe::SetSightingImg() {
    const Wexlo::WeaponInfo* info = PrimaryWeaponInfo();
    // With no weapon record the reticle keeps the sprite it already has.
    if (!info || !Reticle) return;
    if (auto* image = Reticle->GetComponent<engine::Image>())
        image->setSprite(Wexlo::ResUtil::GetWeaponSightImg(info->type, info->isbolt == 1));
}

void Crosshair_Snipe::Serialize(engine::Fields& f) {
    Crosshair::Serialize(f);
    f.Field("clip", clip);
    f.Ref("flush", flush);
    f.Ref("Reticle", Reticle);
    f.Field("ReticleAC", ReticleAC);
    f.Ref("Image1", Image1);
    f.RefList("Killobj", Killobj);
    f.Ref("Distance", Distance);
    f.Ref("duCtrl", duCtrl);
    f.RefList("DisInfo", DisInfo);
    f.Ref("NorMalIcon", NorMalIcon);
    f.RefList("Fram", Fram);
    f.RefList("mGbNeedHideOpenScope", mGbNeedHideOpenScope);
    f.Ref("mImgDisChange", mImgDisChange);
    f.Field("distance", distance);
    f.Field("IsCanSetColor", IsCanSetColor);
}

// --- range and the drop dot ---

engine::Vector2 Crosshair_Snipe::ChangeDistance(int value) {
    // A non-zero distance from the content overrides the caller's value. The text and the dot can
    // then differ: 150 shows "--ft" with the dot at 200, 2000 shows "2000ft", and 2500 shows
    // "--ft" with the dot at 2000.
    if (distance != 0) value = distance;
    std::string shown = std::to_string(value) + "ft";
    // Out of the scale's 200 ... 2000 feet: no number, and the dot stops at the nearest end.
    if (value <= 199) {
        shown = "--ft";
        value = 200;
    } else if (value > 2000) {
        shown = "--ft";
        value = 2000;
    }
    if (Distance) Distance->setText(shown);
    // Compares the clamped value, so a change from 2500 to 3000, both held at 2000, does not
    // blink.
    if (value != mDisPre && mImgDisChange) {
        mImgDisChange->gameObject()->SetActive(true);
        if (mTweenDisChange) mTweenDisChange->Restart();
    }
    mDisPre = value;
    // The caller gets the dot's position from duCtrl, or (0, 0) when there is none.
    return duCtrl ? duCtrl->ShowDianPos(value, false) : engine::Vector2(0, 0);
}

// The aiming point is the middle of the drop dot, not of the screen. Only when the dot or its
// rectangle is missing does it fall back to the screen's middle, (960, 540) on a 1920 x 1080
// display.
engine::Vector2 Crosshair_Snipe::GetScreenCenter() {
    const engine::Vector2 centre(engine::Device::ScreenWidth() * 0.5f, engine::Device::ScreenHeight() * 0.5f);
    engine::Image* dot = duCtrl ? duCtrl->Dian.get() : nullptr;
    auto* rect = dot ? dot->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return centre;
    return KeDuCtrl::ThroughMainCamera(rect->canvas(), rect->ScreenRect().center());
}

// --- marks and colour ---

void Crosshair_Snipe::OpenOrCloseKeDu(bool value) {
    for (auto& obj : DisInfo) SetShown_Crosshair_Snipe(obj.get(), value);
}

void Crosshair_Snipe::ShowWindKeDu(bool isShow) {
    // Looked up on first use and then kept; if the child is not found, the next call searches
    // again.
    if (!mWindUi)
        if (engine::Transform* found = transform().Find("WindShow")) mWindUi = found->gameObject();
    SetShown_Crosshair_Snipe(mWindUi.get(), isShow);
}

void Crosshair_Snipe::OpenOrCloseRedImage(bool value) {
    engine::SceneObject* dot = duCtrl && duCtrl->Dian ? duCtrl->Dian->gameObject() : nullptr;
    // Only one mark is used at a time: below chapter 2 the plain icon follows value and the dot
    // stays off; from chapter 2 on it is the other way round.
    if (StageManager::Instance().GetNewestChapterUnLocked() < 2) {
        if (NorMalIcon) {
            NorMalIcon->gameObject()->SetActive(value);
            NorMalIcon->setEnabled(value);
        }
        SetShown_Crosshair_Snipe(dot, false);
    } else {
        SetShown_Crosshair_Snipe(dot, value);
        if (NorMalIcon) {
            NorMalIcon->gameObject()->SetActive(false);
            NorMalIcon->setEnabled(false);
        }
    }
    // Closing the marks also stops ChangeColor from recolouring the icon and the frame.
    IsCanSetColor = value;
}

void Crosshair_Snipe::ChangeColor(bool value) {
    // Sent before the check below, so the scale follows the aim even while the marks may not be
    // coloured.
    if (duCtrl) duCtrl->ChangeColor(value);
    if (!IsCanSetColor) return;
    if (!value) {
        SetRed();
        return;
    }
    if (NorMalIcon) NorMalIcon->setColor(kGreen_Crosshair_Snipe);
    for (auto& image : Fram)
        if (image) image->setColor(kGreen_Crosshair_Snipe);
}

void Crosshair_Snipe::SetRed() {
    auto redden = [](engine::Image* image) {
        // The aim test asks for red at each interval, so an image that is already red is left
        // alone. On target, green follows within the same call, and no frame shows the red in
        // between.
        if (image && image->color() != kRed_Crosshair_Snipe) image->setColor(kRed_Crosshair_Snipe);
    };
    for (auto& image : Fram) redden(image.get());
    redden(NorMalIcon.get());
}

void Crosshair_Snipe::OpenOrCloseShowDistance(bool value) {
    if (!Distance) return;
    // Switches the text's parent, so whatever else sits under that parent appears and disappears
    // with the number.
    if (engine::Transform* parent = Distance->transform().parent()) parent->gameObject()->SetActive(value);
}

// --- scope, reticle and animation events ---

void Crosshair_Snipe::OnScoperOperate(bool isOpen) {
    for (auto& group : mGbNeedHideOpenScope) {
        if (!group) continue;
        // With several groups, cg ends up as the last one that is set.
        if (isOpen) cg = group;
        // A fade still running from an earlier opening has to end first, or it would raise the
        // alpha again after the scope has closed.
        engine::Tweens::KillTarget(group.get());
        group->setAlpha(0);
        // Fully visible 0.8 seconds after opening: 0.3 of delay and 0.5 of fade. Closing has no
        // fade; the alpha simply stays at 0.
        if (isOpen) engine::Tweens::Fade(group.get(), 1, 0.5f)->SetDelay(0.3f)->SetUpdate(true);
    }
}

void Crosshair_Snipe::RecoilEffect() {
    const Wexlo::WeaponInfo* info = MainWeaponInfo();
    // With no weapon in hand the type is 0, which takes the strong recoil below and then leaves
    // before the flash.
    const int weaponType = info ? info->type : 0;
    const bool light = weaponType == kRifle || weaponType == kPistol;
    if (light) ScaleRecoil(1.1f, 0.1f);
    else ScaleRecoil(2, 0.3f);
    // Only bolt-action weapons outside the two light types flash the screen.
    if (light || !info || info->isbolt != 1 || !flush) return;
    engine::Image* flash = flush.get();
    flash->gameObject()->SetActive(true);
    engine::Tweens::Color(flash, kWhite_Crosshair_Snipe, 0.1f)->SetUpdate(true)->OnComplete([flash] {
        // Back to transparent white, so that the next shot fades in again; left opaque, the flash
        // would appear at full strength at once.
        flash->setColor({1, 1, 1, 0});
        flash->gameObject()->SetActive(false);
    });
}

void Crosshair_Snipe::ScaleRecoil(float to, float seconds) {
    for (engine::SceneObject* obj : {Reticle.get(), Image1.get()}) {
        if (!obj) continue;
        engine::Transform* t = &obj->transform();
        engine::Tweens::KillTarget(obj);
        engine::Tweens::Scale(*t, to, seconds)->SetEase(ReticleAC)->SetUpdate(true)->OnComplete([t] {
            // There is no tween back: a light weapon's reticle grows to 1.1 in 0.1 seconds and
            // then snaps to 1.
            t->setLocalScale({1, 1, 1});
        });
    }
}

void Crosshair_Snipe::BxEffext() {
    // Nothing restores the size at the end, so Image1 stays at 0.8 until something else sets it,
    // as the end of ScaleRecoil does.
    if (Image1) engine::Tweens::Scale(Image1->transform(), 0.8f, 1.5f)->SetUpdate(true);
}

void Crosshair_Snipe::HideFlush() {
    if (flush) flush->gameObject()->SetActive(false);
}

void Crosshair_Snipe::HideWPmodles() {
    if (BattleControl* controls = BattleControl::Instance()) controls->HidePlayerWeaponModles();
}

void Crosshair_Snipe::TimeSlowDown() {
    // At a tenth of normal speed, waits counted in game time stretch too: the 0.2 second aim
    // interval of CrosshairManager lasts about 2 real seconds.
    if (BtManager::IsInBt()) engine::Time::setTimeScale(0.1f);
}
