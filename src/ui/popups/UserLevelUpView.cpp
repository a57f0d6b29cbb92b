/*
 * Chooses between two layouts when the pop-up opens and keeps every button locked until the entry
 * animation of the visible continue button has ended. Init reads the levels, wires the buttons and
 * picks the video layout (ADbtN and btn) or the plain one (changBtn). A finished video leads back
 * to the plain layout, so the reward is offered once per opening. Both continue buttons, the close
 * event and Close itself end in the same closing path, while OnClicked has its own. Event handlers
 * are registered only between OnEnable and OnDisable.
 */
#include "ui/popups/UserLevelUpView.h"

#include <any>

#include "battle/stage/StageManager.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "data/records/ActorRecords.h"
#include "engine/animation/TweenAnimation.h"
#include "engine/camera/Camera.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "platform/AdvertisingManager.h"
#include "platform/E_AdState.h"
#include "platform/FalcrestSDKMgr.h"
#include "progression/achievements/AchievementsPopPage.h"
#include "ui/audio/UIAudioDefs.h"
#include "ui/audio/UIAudioManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {

const bool registered_UserLevelUpView =
    engine::ComponentRegistry::Register<UserLevelUpView>("UserLevelUpView");

template <class T>
void SetShown_UserLevelUpView(const engine::Ref<T>& ref, bool shown) {
    if (ref) ref->gameObject()->SetActive(shown);
}

// The pointer form of any_cast yields null on a type mismatch instead of throwing, so an absent
// entry and one that holds anything but an int both read as 0.
int IntAt_UserLevelUpView(const Options& o, size_t i) {
    const int* v = i < o.size() ? std::any_cast<int>(&o[i]) : nullptr;
    return v ? *v : 0;
}

bool BoolAt_UserLevelUpView(const Options& o, size_t i) {
    const bool* v = i < o.size() ? std::any_cast<bool>(&o[i]) : nullptr;
    return v && *v;
}

}  // namespace

UserLevelUpView::UserLevelUpView() {
    RegisterMethod("OnClicked", [this] { OnClicked(); });
    RegisterMethod("OnClickClose", [this] { OnClickClose(); });
    RegisterMethod("UpLevelAD", [this] { UpLevelAD(); });
    RegisterMethod("PlayAudio", [this] { PlayAudio(); });
}

int UserLevelUpView::RewardOf(int level) {
    const Wexlo::ActorUpgrade* row = Wexlo::DAO<Wexlo::ActorUpgrade>::GetById(level);
    return row ? row->reward : 0;
}

// --- opening ---

void UserLevelUpView::OnAwake() {
    PopPageBase::OnAwake();
    // Drawn by the main camera, in front of the battle's result screen.
    if (auto* canvas = GetComponent<engine::Canvas>()) {
        canvas->setRenderMode(engine::RenderMode::ScreenSpaceCamera);
        canvas->setWorldCamera(engine::Camera::main());
        canvas->setPlaneDistance(50);
    }
}

void UserLevelUpView::Init(const MaybeOptions& options) {
    PopPageBase::Init(options);
    // Close sets this name back to "WinPage", so the two assignments belong together.
    PageManager::Instance()._curPageName = "UserLevelUpView";
    PlayAudio();
    const Options o = options.value_or(Options{});
    _lvFrom = IntAt_UserLevelUpView(o, 0);
    _lvTo = IntAt_UserLevelUpView(o, 1);
    _unNeedClose = BoolAt_UserLevelUpView(o, 2);
    SDK::FalcrestSDKMgr::GetInstance().gaManager.RoleLv(_lvTo);
    // Old listeners go first because a second Init on the same view would otherwise stack them,
    // and one tap would then close the view twice.
    for (const auto* button : {&btn, &changBtn})
        if (*button) {
            (*button)->onClick().RemoveAllListeners();
            (*button)->onClick().AddListener([this] { OnClickClose(); });
        }
    if (ADbtN) {
        ADbtN->onClick().RemoveAllListeners();
        ADbtN->onClick().AddListener([this] { UpLevelAD(); });
    }

    const int reward = RewardOf(_lvTo);
    if (lvTo) lvTo->Text(std::to_string(_lvTo));
    if (dimoReward) dimoReward->setText(std::to_string(reward));
    // This is the level just below the new one, not _lvFrom: a rise from 3 to 6 shows 5 and 6. In
    // this method _lvFrom only reaches the trace line.
    if (lvToup) lvToup->Text(std::to_string(_lvTo - 1));
    engine::Trace::Line("popup", "UserLevelUpView " + std::to_string(_lvFrom) + " -> " + std::to_string(_lvTo) +
                                     ", " + std::to_string(reward) + " diamonds");

    // Locked before a layout is shown, so a tap during the entry animation does nothing;
    // UnlockAfterEntry lifts the lock.
    SetButtonsInteractable(false);
    const bool video = AdvertisingManager::Instance().IsLoadedAdvertisiment() &&
                       StageManager::Instance().IsStageLevelWin(VideoAfterStage);
    if (video) {
        SetShown_UserLevelUpView(ADbtN, true);
        SetShown_UserLevelUpView(btn, true);
        SetShown_UserLevelUpView(changBtn, false);
        if (auto& analytics = SDK::FalcrestSDKMgr::GetInstance().MyAnalytics)
            analytics->OnRewardBtnEnable(AdvertisementType::LevelUpDouble);
        UnlockAfterEntry(btn);
    } else {
        SetShown_UserLevelUpView(ADbtN, false);
        SetShown_UserLevelUpView(btn, false);
        SetShown_UserLevelUpView(changBtn, true);
        UnlockAfterEntry(changBtn);
    }
}

// Reaches hidden buttons too. The video button wakes only while noAd_ is unset, so a late unlock
// cannot undo a reported lack of adverts.
void UserLevelUpView::SetButtonsInteractable(bool on) {
    if (btn) btn->setInteractable(on);
    if (changBtn) changBtn->setInteractable(on);
    if (ADbtN) ADbtN->setInteractable(on && !noAd_);
}

void UserLevelUpView::UnlockAfterEntry(const engine::Ref<engine::Button>& shown) {
    auto* tween = shown ? shown->gameObject()->GetComponent<engine::TweenAnimation>() : nullptr;
    if (!tween) {
        SetButtonsInteractable(true);
        return;
    }
    // The view may be gone when the tween ends, so the listener holds a Ref and tests it rather
    // than using a bare this.
    engine::Ref<UserLevelUpView> self(this);
    tween->onComplete().AddListener([self] {
        if (self) self->SetButtonsInteractable(true);
    });
}

// Changes visibility only. changBtn can be tapped right away because the earlier unlock covered it
// while it was hidden.
void UserLevelUpView::ShowPlainLayout() {
    SetShown_UserLevelUpView(ADbtN, false);
    SetShown_UserLevelUpView(btn, false);
    SetShown_UserLevelUpView(changBtn, true);
}

// --- buttons ---

void UserLevelUpView::OnClicked() {
    if (_clickCallback) _clickCallback();
    // The qualified call passes by this class's Close, so the page name stays as it is and no
    // click sound plays.
    if (!_unNeedClose) PopPageBase::Close();
}

void UserLevelUpView::OnClickClose() {
    Close();
}

void UserLevelUpView::Close() {
    PageManager::Instance()._curPageName = "WinPage";
    PopPageBase::Close();
    UIAudioManager::Instance().PlayEffect(UIAudioDefs::UI_Click, 1, false);
}

void UserLevelUpView::UpLevelAD() {
    auto& ads = AdvertisingManager::Instance();
    if (!ads.IsPlayVideo(AdvertisementType::LevelUpDouble)) {
        ads.PopNoVideoNotice("download009", 7);
        return;
    }
    // Taken before the video starts and captured by value, so the amount shown later does not
    // depend on the view's state at that time.
    const int reward = RewardOf(_lvTo);
    engine::Ref<UserLevelUpView> self(this);
    // The advert manager pays the diamonds before this runs; the display only shows them.
    ads.AutoVideoAdvertisiment(0, reward, AdvertisementType::LevelUpDouble, [self, reward](const AddMoney&) {
        // A video outlasts many frames and the view can disappear meanwhile; then there is nothing
        // left to update.
        if (!self) return;
        if (self->achievementsPopPage) {
            self->achievementsPopPage->gameObject()->SetActive(true);
            self->achievementsPopPage->Init(Options{std::any(0), std::any(reward)});
        }
        // Hides the video button, so the same level-up cannot be doubled again from this layout.
        self->ShowPlainLayout();
    });
}

void UserLevelUpView::PlayAudio() {
    UIAudioManager::Instance().PlayEffect(UIAudioDefs::UI_Level_Up, 1, false);
}

// --- events ---

void UserLevelUpView::OnEnable() {
    PopPageBase::OnEnable();
    EventDispatcher::RegEvent(UIEventKeyDef::UserLevelUpView, engine::Handler::Of(this, &UserLevelUpView::OnCloseEvent));
    EventDispatcher::RegEvent(UIEventKeyDef::Data_RewardVideoRefrush,
                              engine::Handler::Of(this, &UserLevelUpView::OnRewardVideoRefresh));
}

void UserLevelUpView::OnDisable() {
    // Key and handler must match the pairs registered in OnEnable; a new registration there needs
    // its counterpart here.
    EventDispatcher::UnRegEvent(UIEventKeyDef::UserLevelUpView,
                                engine::Handler::Of(this, &UserLevelUpView::OnCloseEvent));
    EventDispatcher::UnRegEvent(UIEventKeyDef::Data_RewardVideoRefrush,
                                engine::Handler::Of(this, &UserLevelUpView::OnRewardVideoRefresh));
    PopPageBase::OnDisable();
    // Sent last, after the handlers are removed and the base has finished. It goes out on every
    // disable, whichever way the view was closed.
    EventDispatcher::SendEvent(UIEventKeyDef::UserLevelUpView_Disable, std::nullopt);
}

MaybeOptions UserLevelUpView::OnCloseEvent(bool, const MaybeOptions&) {
    OnClickClose();
    return std::nullopt;
}

MaybeOptions UserLevelUpView::OnRewardVideoRefresh(bool, const MaybeOptions& options) {
    if (!options || options->empty()) return std::nullopt;
    // The state has to travel as a plain int. An E_AdState stored directly in the option would
    // fail this cast and be ignored.
    const int* state = std::any_cast<int>(&options->front());
    if (state && *state == static_cast<int>(E_AdState::PlayNoAd)) {
        // Remembered as well as applied, because the entry tween may still end later and call
        // SetButtonsInteractable(true).
        noAd_ = true;
        if (ADbtN) ADbtN->setInteractable(false);
    }
    return std::nullopt;
}

// --- template ---

void UserLevelUpView::Serialize(engine::Fields& fields) {
    PopPageBase::Serialize(fields);
    fields.Ref("lvTo", lvTo);
    fields.Ref("lvToup", lvToup);
    fields.Ref("dimoReward", dimoReward);
    fields.Ref("btn", btn);
    fields.Ref("changBtn", changBtn);
    fields.Ref("ADbtN", ADbtN);
    fields.Ref("achievementsPopPage", achievementsPopPage);
}
