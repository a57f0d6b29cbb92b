/*
 * Drives a button's press and release looks through its scale, its animator states and a child
 * effect, chosen by `_btntype`. Start replaces the event trigger's entries so that pointer down
 * runs PressBtn and pointer up runs RrcoveryScale, and hooks the click sound to the button; the
 * names registered in the constructor lead to the same looks. The scale and animator steps go
 * through `_targetBtn`, so they do nothing until Start has found a Button on the object.
 */
#include "ui/widgets/buttons/ButtonExtend.h"

#include "data/LocalDataManager.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "ui/audio/UIAudioDefs.h"
#include "ui/audio/UIAudioManager.h"

namespace {
const bool registered_ButtonExtend = engine::ComponentRegistry::Register<ButtonExtend>("ButtonExtend");
}

ButtonExtend::ButtonExtend() {
    RegisterMethod("PressBtn", [this] { PressBtn(); });
    RegisterMethod("RrcoveryButton", [this] { RrcoveryButton(); });
    RegisterMethod("BtnZoomInAnimation", [this] { BtnZoomInAnimation(); });
    RegisterMethod("BtnZoomOutAnimation", [this] { BtnZoomOutAnimation(); });
    RegisterMethod("BtnChangeNOAnimation", [this] { BtnChangeNOAnimation(); });
    // Bound to pointer releases in templates: the event's data is not needed.
    RegisterMethod("RrcoveryScale", [this](const std::any&) { Release(); });
    RegisterMethod("BtnNOAnimationRrcovery", [this](const std::any&) {
        // A blank event is enough, since BtnNOAnimationRrcovery does not read its argument.
        engine::PointerEventData data;
        BtnNOAnimationRrcovery(data);
    });
}

void ButtonExtend::Start() {
    _targetBtnTrigger = GetComponent<engine::EventTrigger>();
    if (_targetBtnTrigger) {
        _targetBtnTrigger->ClearEntries();
        _targetBtnTrigger->AddEntry(engine::EventTriggerType::PointerDown,
                                    [ref = engine::Ref<ButtonExtend>(this)](engine::PointerEventData) {
                                        if (ref) ref->PressBtn();
                                    });
        _targetBtnTrigger->AddEntry(engine::EventTriggerType::PointerUp,
                                    [ref = engine::Ref<ButtonExtend>(this)](engine::PointerEventData data) {
                                        if (ref) ref->RrcoveryScale(data);
                                    });
    }
    _targetBtn = GetComponent<engine::Button>();
    // The flag keeps a repeated Start from adding the sound listener to the button a second time.
    if (_targetBtn && !_isInited) {
        _targetBtn->onClick().AddListener(engine::Handler::Of(this, &ButtonExtend::OnClickSound));
        _isInited = true;
    }
    engine::Transform* effect = transform().Find("ui_iconEffect01");
    ButtonAnimaiton = effect ? effect->gameObject() : nullptr;
}

void ButtonExtend::OnClickSound() {
    // The shared sound switch holds for these buttons too.
    if (LocalDataManager::Instance().GetSettingSoundState() == 1) {
        if (clickAudio) UIAudioManager::Instance().PlayEffect(clickAudio, volume, false);
        else UIAudioManager::Instance().PlayEffect(UIAudioDefs::Btn_Normal, volume, false);
    }
    // A clicked button must not stay highlighted.
    engine::EventSystem::SetSelectedGameObject(nullptr);
}

// Two types have a press look: SmallUIButton jumps to a scale of 1.2, while BigUIButton switches
// on its child effect, if it has one, and plays the zoom-in state. The remaining types pass
// through unchanged.
void ButtonExtend::ButtonShow(ButtonType type) {
    if (type == ButtonType::SmallUIButton) {
        SetButtonScale(1.2f);
    } else if (type == ButtonType::BigUIButton) {
        if (ButtonAnimaiton) ButtonAnimaiton->SetActive(true);
        BtnZoomInAnimation();
    }
}

void ButtonExtend::RrcoveryScale(engine::PointerEventData&) {
    Release();
}

void ButtonExtend::RrcoveryButton() {
    Release();
}

// Common end of the release calls. The effect is hidden before the type is looked at, so this
// happens for None as well; None then leaves the animator alone, while MainUIButton and
// BattleUIButton go to the default state although ButtonShow gives them no press look.
void ButtonExtend::Release() {
    if (ButtonAnimaiton) ButtonAnimaiton->SetActive(false);
    if (_btntype == ButtonType::None) return;
    if (_btntype == ButtonType::BigUIButton) PlayState("Base Layer.ZoomIntoOut");
    else if (_btntype == ButtonType::SmallUIButton) PlayState("Base Layer.ZoomOuttoIn");
    else PlayState("Base Layer.Default");
}

void ButtonExtend::BtnZoomInAnimation() {
    PlayState("Base Layer.BtnZoomIn");
}

void ButtonExtend::BtnZoomOutAnimation() {
    PlayState("Base Layer.BtnZoomOut");
}

void ButtonExtend::BtnChangeNOAnimation() {
    // Shrinks only from 0.9 or above, so a button that is already smaller is not enlarged: a scale
    // of 1 becomes 0.9, one of 0.5 stays.
    if (_targetBtn && _targetBtn->transform().localScale().x >= 0.9f) SetButtonScale(0.9f);
}

void ButtonExtend::BtnNOAnimationRrcovery(engine::PointerEventData&) {
    // Counterpart of BtnChangeNOAnimation: 0.9 goes back to 1, while a button standing at 1.2 is
    // above the limit and keeps its size.
    if (_targetBtn && _targetBtn->transform().localScale().x <= 1) SetButtonScale(1);
}

// The animator is looked up on the button's object at each call. It is optional: without one the
// state change is skipped silently and the other parts of the look still run.
void ButtonExtend::PlayState(const std::string& state) {
    engine::Animator* animator = _targetBtn ? _targetBtn->GetComponent<engine::Animator>() : nullptr;
    if (animator) animator->Play(state);
}

void ButtonExtend::SetButtonScale(float scale) {
    if (_targetBtn) _targetBtn->transform().setLocalScale({scale, scale, scale});
}

void ButtonExtend::Serialize(engine::Fields& f) {
    // The clip is stored as its path. Writing passes the path of the current clip; reading loads
    // the clip again from it, and an empty path leaves clickAudio null, which makes OnClickSound
    // use the shared sound.
    std::string clip = clickAudio ? clickAudio->path() : "";
    f.Asset("clickAudio", clip);
    if (f.reading()) clickAudio = clip.empty() ? nullptr : engine::Resources::Load<engine::AudioClip>(clip);
    f.Field("volume", volume);
    f.Field("_btntype", _btntype);
}
