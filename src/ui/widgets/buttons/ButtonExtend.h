#pragma once
// Press and release looks of the lobby's main buttons, by button type, and their click sound.
// Pointer down and up reach it through the object's event trigger, whose entries it takes over.
#include <memory>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class Button;
class EventTrigger;
class SceneObject;
}  // namespace engine

class ButtonExtend : public engine::Behaviour {
public:
    ButtonExtend();
    enum class ButtonType { None = 0, MainUIButton = 1, BattleUIButton = 2, BigUIButton = 3, SmallUIButton = 4 };

    void Start() override;
    void Serialize(engine::Fields& fields) override;

    // --- looks ---
    void PressBtn() { ButtonShow(_btntype); }
    void ButtonShow(ButtonType type);
    void RrcoveryScale(engine::PointerEventData& data);
    void RrcoveryButton();
    void BtnZoomInAnimation();
    void BtnZoomOutAnimation();
    void BtnChangeNOAnimation();
    void BtnNOAnimationRrcovery(engine::PointerEventData& data);

    std::shared_ptr<engine::AudioClip> clickAudio;  // none: the shared button sound
    float volume = 1;
    engine::Ref<engine::Button> _targetBtn;
    bool _isInited = false;  // the click listener is on the button
    engine::Ref<engine::EventTrigger> _targetBtnTrigger;
    engine::Ref<engine::SceneObject> ButtonAnimaiton;  // child "ui_iconEffect01", may be absent
    ButtonType _btntype = ButtonType::None;

private:
    void OnClickSound();
    void Release();
    void PlayState(const std::string& state);
    void SetButtonScale(float scale);
};
