/*
 * Keeps a message until Start writes it to the label, and fades the graphics under the toast in or
 * out when the template calls the registered names.
 */
#include "ui/popups/SimpleAlertWidget.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace {
const bool registered_SimpleAlertWidget =
    engine::ComponentRegistry::Register<SimpleAlertWidget>("SimpleAlertWidget");
}

SimpleAlertWidget::SimpleAlertWidget() {
    RegisterMethod("FadeIn", [this] { FadeIn(); });
    RegisterMethod("FadeOut", [this] { FadeOut(); });
    RegisterMethod("Hide", [this] { Hide(); });
}

// Only stores the values, so it has to run before Start; a message given later does not reach the
// label.
void SimpleAlertWidget::Init(const std::string& msg, float showTime, float fadeOutTime) {
    _msg = msg;
    _showTime = showTime;
    _fadeOutTime = fadeOutTime;
}

void SimpleAlertWidget::Start() {
    if (_msgLabel) _msgLabel->setText(_msg);
}

void SimpleAlertWidget::FadeIn() {
    for (auto* g : gameObject()->GetComponentsInChildren<engine::Graphic>(true)) {
        // The jump to 0 gives the fade its starting point; graphics already at alpha 1 would
        // otherwise show no fade-in.
        g->setCanvasRendererAlpha(0);
        g->CrossFadeAlpha(1, _fadeInTime, false);
    }
}

void SimpleAlertWidget::FadeOut() {
    for (auto* g : gameObject()->GetComponentsInChildren<engine::Graphic>(true))
        g->CrossFadeAlpha(0, _fadeOutTime, false);
}

void SimpleAlertWidget::Hide() {
    engine::SceneObject::Destroy(gameObject());
}

void SimpleAlertWidget::Serialize(engine::Fields& fields) {
    fields.Ref("_msgLabel", _msgLabel);
    fields.Field("_showTime", _showTime);
    fields.Field("_fadeOutTime", _fadeOutTime);
    fields.Field("_fadeInTime", _fadeInTime);
    fields.Field("_msg", _msg);
}
