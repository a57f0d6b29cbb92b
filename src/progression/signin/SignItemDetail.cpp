/*
 * Shows one prop's icon, colours and texts at a given position. Refresh fills and reveals the
 * panel, Close hides it, and template parts that are not set are skipped.
 */
#include "progression/signin/SignItemDetail.h"

#include "data/Localization.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "resources/ResUtil.h"

namespace {
const bool registered_SignItemDetail = engine::ComponentRegistry::Register<SignItemDetail>("SignItemDetail");
}

SignItemDetail::SignItemDetail() {
    RegisterMethod("Close", [this] { Close(); });
}

void SignItemDetail::Refresh(const Wexlo::Props* prop, const engine::Transform* anchor) {
    // Returns before anything changes, so a panel already open keeps its last prop.
    if (!prop) return;
    _awardInfo = prop;
    gameObject()->SetActive(true);
    // Without an anchor the panel stays where it last was.
    if (anchor) gameObject()->transform().setPosition(anchor->position());
    if (fragSign) fragSign->SetActive(prop->type == 4);
    if (propIcon) propIcon->setSprite(Wexlo::ResUtil::GetSmallPropIconByProp(prop));
    const engine::Color color = Wexlo::ResUtil::GetColorByPropColor(prop->color);
    if (propColorBg) propColorBg->setColor(color);
    if (colorTriangle) colorTriangle->setColor(color);
    if (awardName) awardName->Key(prop->name);
    // An empty type name blanks the text instead of being looked up, so the previous prop's type
    // does not linger.
    if (awardType) awardType->setText(prop->tname.empty() ? "" : Wexlo::Localization::GetText(prop->tname));
    if (awardDesc) awardDesc->Key(prop->desc);
}

void SignItemDetail::Close() {
    gameObject()->SetActive(false);
}

void SignItemDetail::Serialize(engine::Fields& fields) {
    fields.Ref("propIcon", propIcon);
    fields.Ref("colorTriangle", colorTriangle);
    fields.Ref("propColorBg", propColorBg);
    fields.Ref("awardName", awardName);
    fields.Ref("awardType", awardType);
    fields.Ref("awardDesc", awardDesc);
    fields.Ref("fragSign", fragSign);
}
