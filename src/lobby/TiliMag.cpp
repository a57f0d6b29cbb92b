/*
 * Draws the player's energy as a row of coloured cells and sends a button press to the purchase
 * page. Redraws are pushed in through ChangeTili, while the countdown text arrives separately over
 * the event bus between Start and OnDestroy. Both the countdown's visibility and the button's
 * decision read the role afresh through PlayerEp.
 */
#include "lobby/TiliMag.h"

#include <string>

#include "common/TimeUtil.h"
#include "core/EventDispatcher.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "progression/UserRoleInfo.h"
#include "progression/UserRoleManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {
const bool registered_TiliMag = engine::ComponentRegistry::Register<TiliMag>("TiliMag");
}  // namespace

TiliMag::TiliMag() {
    RegisterMethod("OnClickButton", [this] { OnClickButton(); });
}

int TiliMag::PlayerEp() {
    const auto& role = UserRoleManager::Instance().userRoleInfo;
    return role ? role->srvData.ep : 0;
}

void TiliMag::Refresh() {
    ChangeTili(PlayerEp());
}

void TiliMag::ChangeTili(int count) {
    int filled = 0;
    // With 5 cells, a count of 3 colours indices 0 to 2 active and 3 and 4 nonActive; a count of 7
    // fills all 5, and the surplus shows only in the trace.
    for (size_t i = 0; i < tiliCell.size(); ++i) {
        const bool on = static_cast<int>(i) < count;
        if (on) ++filled;
        if (tiliCell[i]) tiliCell[i]->setColor(on ? active : nonActive);
    }
    // Follows the stored energy, not `count`, so passing another number recolours the cells
    // without moving the countdown.
    const bool empty = PlayerEp() == 0;
    if (time) time->gameObject()->SetActive(empty);
    // Only the shown counter speaks; the hidden one mirrors the same energy.
    if (count != tracedCount_ && gameObject() && gameObject()->activeInHierarchy()) {
        // Stored only when traced, so a change made while hidden is still reported by the first
        // redraw after the counter is shown.
        tracedCount_ = count;
        engine::Trace::Line("page", "energy counter " + std::to_string(count) + "/" +
                                        std::to_string(UserRoleInfo::GetMaxEp()) + ": " + std::to_string(filled) +
                                        " of " + std::to_string(tiliCell.size()) + " cells" +
                                        (empty ? ", countdown shown" : ""));
    }
}

void TiliMag::BattleHide(bool on) {
    if (button) button->setInteractable(on);
    if (add) add->SetActive(on);
}

void TiliMag::OnClickButton() {
    if (PlayerEp() >= UserRoleInfo::GetMaxEp()) {
        engine::Trace::Line("page", "energy counter: full, nothing to buy");
        return;
    }
    PageManager::Instance().PopPage("PopTiliPage", std::nullopt);
}

MaybeOptions TiliMag::OnChangeTime(bool, const MaybeOptions& options) {
    if (!time || !options || options->empty()) return std::nullopt;
    // The pointer form of any_cast yields null unless the payload is exactly a double, so an int
    // leaves the old text standing.
    if (const double* seconds = std::any_cast<double>(&options->front()))
        time->setText(TimeUtil::ToDateTime(*seconds));
    return std::nullopt;
}

void TiliMag::Start() {
    EventDispatcher::RegEvent(UIEventKeyDef::UI_EP_ChangeTime, engine::Handler::Of(this, &TiliMag::OnChangeTime));
}

void TiliMag::OnDestroy() {
    // Names the same object and method as the registration in Start; keep the two in step.
    EventDispatcher::UnRegEvent(UIEventKeyDef::UI_EP_ChangeTime, engine::Handler::Of(this, &TiliMag::OnChangeTime));
}

void TiliMag::Serialize(engine::Fields& f) {
    f.Ref("button", button);
    f.RefList("tiliCell", tiliCell);
    f.Ref("time", time);
    f.Field("active", active);
    f.Field("nonActive", nonActive);
    f.Ref("add", add);
}
