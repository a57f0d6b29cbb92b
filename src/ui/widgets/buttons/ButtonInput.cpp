/*
 * Keeps one text, `mText`, in step with two text elements and the host's text input. OnClick hands
 * the host the current text and two callbacks; new texts come back through OnValueChange, and the
 * keyboard's state through OnInputShowChange, which locks the button while the input is open. Both
 * pass the news on to the optional Act_ callbacks, which a direct SetText does not call.
 */
#include "ui/widgets/buttons/ButtonInput.h"

#include "core/Debug.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/device/Host.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/FalcrestSDKMgr.h"

namespace {
const bool registered_ButtonInput = engine::ComponentRegistry::Register<ButtonInput>("ButtonInput");
}

ButtonInput::ButtonInput() {
    RegisterMethod("OnClick", [this] { OnClick(); });
}

void ButtonInput::Awake() {
    mButton = GetComponent<engine::Button>();
    // Applies a text preset in the template, so the placeholder and the text element start in the
    // right state.
    SetText(mText);
}

void ButtonInput::SetText(const std::string& text) {
    mText = text;
    if (mPlaceHolder) mPlaceHolder->gameObject()->SetActive(mText.empty());
    if (mTextUi) {
        mTextUi->gameObject()->SetActive(!mText.empty());
        mTextUi->setText(mText);
    }
}

void ButtonInput::OnClick() {
    auto& bridge = SDK::FalcrestSDKMgr::GetInstance().MyCommonClass;
    if (!bridge) {
        engine::Log::Error("ButtonInput: no host bridge for the text input");
        return;
    }
    // The host answers later; a button destroyed by then is left alone.
    engine::Ref<ButtonInput> self(this);
    try {
        bridge->OpenInput(
            mText,
            [self](const std::string& text) {
                if (self) self->OnValueChange(text);
            },
            [self](bool isShow) {
                if (self) self->OnInputShowChange(isShow);
            });
    } catch (const engine::HostError& e) {
        // No keyboard came up: the button stays usable.
        engine::Log::Error(std::string("ButtonInput: the host's text input failed: ") + e.what());
        // Returning here skips the call below that would lock the button; with no keyboard open,
        // no closing answer would come to unlock it.
        return;
    }
    // Locks the button at once, without waiting for the host's first answer, so a second click
    // cannot open the input again. The host's later report of false makes it interactable again.
    OnInputShowChange(true);
}

void ButtonInput::OnInputShowChange(bool isShow) {
    Debug::Log(std::string("ButtonInput OnInputShowChange;") + (isShow ? "True" : "False"));
    if (mButton) mButton->setInteractable(!isShow);
    if (Act_OnInputShowChange) Act_OnInputShowChange(isShow);
}

void ButtonInput::OnValueChange(const std::string& text) {
    Debug::Log("ButtonInput OnValueChange; cur=" + mText + " new" + text);
    // A text equal to the current one ends here, so Act_OnValueChange hears of real changes only.
    if (text == mText) return;
    // Stored before the callback runs, so a listener that calls Text() already gets the new value.
    SetText(text);
    if (Act_OnValueChange) Act_OnValueChange(text);
}

void ButtonInput::Serialize(engine::Fields& f) {
    f.Ref("mPlaceHolder", mPlaceHolder);
    f.Ref("mTextUi", mTextUi);
    f.Field("mText", mText);
}
