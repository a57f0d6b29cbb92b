/*
 * Start records the button's resting colour and scale, prepares the optional particle effect and
 * hooks up the click sound. OnPointerDown then tweens towards the pressed look chosen by `type`
 * and plays the effect, and OnPointerUp tweens back to the recorded values. Both target fixed
 * values and not the current state, so quick repeated presses do not add up. The click sound comes
 * from the button's own click event and does not depend on the press look.
 */
#include "ui/widgets/buttons/ButtonFK.h"

#include "data/LocalDataManager.h"
#include "engine/animation/Tweens.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Templates.h"
#include "engine/media/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/audio/UIAudioDefs.h"
#include "ui/audio/UIAudioManager.h"

namespace {
const bool registered_ButtonFK = engine::ComponentRegistry::Register<ButtonFK>("ButtonFK");
}

engine::Image* ButtonFK::image() const {
    return GetComponent<engine::Image>();
}

void ButtonFK::Start() {
    // Colour and scale have to be read before the first press, since each release returns to them.
    // A scale changed by other code after Start is therefore undone by the next release of a
    // `_default` button.
    if (engine::Image* img = image()) color = img->color();
    const engine::Vector3 s = transform().localScale();
    scale_x = s.x;
    scale_y = s.y;
    scale_z = s.z;
    btn = GetComponent<engine::Button>();
    // The effect is created once and kept as a child of the button, so a press only has to switch
    // it on. An empty PS, no Button or a template that fails to load leaves `obj` null, and
    // presses then run without particles.
    if (!PS.empty() && btn) {
        if (auto tpl = engine::Templates::Load(PS)) {
            engine::SceneObject* effect = engine::Instantiate(tpl, btn->gameObject());
            effect->transform().setLocalPosition({0, 0, 0});
            obj = effect->GetComponent<engine::ParticleSystem>();
            if (obj) obj->startSizeMultiplier = Scale;
            effect->transform().setLocalScale({40, 40, 40});
            // Stays hidden until OnPointerDown activates it.
            effect->SetActive(false);
            if (canshu != 0) effect->transform().SetSiblingIndex(canshu);
        }
    }
    if (btn) btn->onClick().AddListener(engine::Handler::Of(this, &ButtonFK::OnClickSound));
}

void ButtonFK::OnClickSound() {
    if (LocalDataManager::Instance().GetSettingSoundState() != 1) return;
    UIAudioManager::Instance().PlayEffect(IsBattleUI ? UIAudioDefs::UI_Click_Battle : UIAudioDefs::UI_Click, true,
                                          1, false);
}

void ButtonFK::OnPointerDown(engine::PointerEventData&) {
    engine::Image* img = image();
    // A press needs an enabled button and an image that takes raycasts, even for the `_default`
    // look, which only scales. Battle and sound-only buttons stop here too, so their particle
    // effect is not played either.
    if (!btn || !btn->IsInteractable() || !img || !img->raycastTarget() || LooksFrozen()) return;
    switch (type) {
        case FKType::_changecolor:
            engine::Tweens::Color(img, changecolor, changetime)->SetUpdate(true);
            break;
        case FKType::_disappear:
            engine::Tweens::Color(img, {color.r, color.g, color.b, 0.5f}, changetime)->SetUpdate(true);
            break;
        case FKType::_default:
            // Clears the object's running tweens first, so a release still under way does not pull
            // against the new press. The target comes from the start scale: 1.2 shrinks to 1.08 on
            // each press, however often it is pressed.
            engine::Tweens::KillTarget(gameObject());
            engine::Tweens::Scale(transform(), engine::Vector3(scale_x, scale_y, scale_z) * 0.9f, changetime)
                ->SetUpdate(true);
            break;
    }
    if (obj) {
        obj->gameObject()->SetActive(true);
        // Stop before Play starts the effect over when a new press comes while the last burst is
        // still running.
        obj->Stop();
        obj->Play();
    }
}

void ButtonFK::OnPointerUp(engine::PointerEventData&) {
    engine::Image* img = image();
    // Unlike the press, the release does not ask for raycastTarget, so a button whose image stops
    // taking raycasts while held still gets its look back.
    if (!btn || !btn->IsInteractable() || LooksFrozen()) return;
    engine::Ref<engine::Button> button = btn;
    // Holds its own reference to the button and not to this component, so the callback stays valid
    // if the button is destroyed before the tween ends. It runs only after the return tween, for
    // whichever look was used.
    auto makeInteractable = [button] {
        if (button) button->setInteractable(true);
    };
    if (type == FKType::_default) {
        engine::Tweens::KillTarget(gameObject());
        engine::Tweens::Scale(transform(), {scale_x, scale_y, scale_z}, changetime)
            ->SetUpdate(true)
            ->OnComplete(makeInteractable);
    } else if (img) {
        engine::Tweens::Color(img, color, changetime)->SetUpdate(true)->OnComplete(makeInteractable);
    }
}

void ButtonFK::Serialize(engine::Fields& f) {
    f.Field("type", type);
    f.Field("changecolor", changecolor);
    f.Field("changetime", changetime);
    f.Field("IsBattleUI", IsBattleUI);
    f.Asset("PS", PS);
    f.Field("Scale", Scale);
    f.Field("canshu", canshu);
    f.Field("IsOnlyNeedMusic", IsOnlyNeedMusic);
}
