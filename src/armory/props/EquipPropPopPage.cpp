/*
 * Lets the player pick one of two slots and place, replace or swap props there. ClickItem stores
 * the choice in pos and decides which buttons that slot offers; EquipBtnClick and ChangeBtnClicked
 * then act on pos and send requests through PropSlots. A granted change ends in AfterChange, which
 * redraws both slots and hides the chosen slot's buttons. The index in pos counts from 0 while
 * PropSlots counts slots from 1, so the two must be converted wherever they meet.
 */
#include "armory/props/EquipPropPopPage.h"

#include "armory/props/PropSlots.h"
#include "core/EventDispatcher.h"
#include "data/Localization.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "resources/ResUtil.h"

namespace {
const bool registered_EquipPropPopPage =
    engine::ComponentRegistry::Register<EquipPropPopPage>("EquipPropPopPage");
const std::string kPage_EquipPropPopPage = "EquipPropPopPage";

void Show_EquipPropPopPage(const engine::Ref<engine::SceneObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}
template <class T>
void Enable(const engine::Ref<T>& widget, bool on) {
    if (widget) widget->setEnabled(on);
}
}  // namespace

EquipPropPopPage::EquipPropPopPage() {
    RegisterMethod("ClickItem", [this](const std::any& arg) {
        // The pointer form of any_cast gives null for an argument that isn't an int, and the click
        // then counts as index 0, slot 1.
        const int* index = std::any_cast<int>(&arg);
        ClickItem(index ? *index : 0);
    });
    RegisterMethod("EquipBtnClick", [this] { EquipBtnClick(); });
    RegisterMethod("ChangeBtnClicked", [this] { ChangeBtnClicked(); });
    RegisterMethod("Close", [this] { Close(); });
}

void EquipPropPopPage::Init(const MaybeOptions& options) {
    PopPageBase::Init(options);
    item = PropSlots::GoodsOption(options).value_or(Wexlo::PurchaseItem());
    RefashUI();
}

void EquipPropPopPage::Close() {
    PopPageBase::Close();
}

void EquipPropPopPage::RefashUI() {
    // Everything starts hidden, so fill only has to switch on what a slot really shows.
    for (SlotWidgets* w : {&one, &two}) {
        Enable(w->PropIcon, false), Enable(w->PropCountText, false), Enable(w->PropNameText, false);
    }
    const auto first = PropSlots::Held(PropSlots::SlotProp(1));
    const auto second = PropSlots::Held(PropSlots::SlotProp(2));
    // Null stands for a slot without a held prop; a default PropInfo then takes the entry's place.
    IsPrimary = first != nullptr;
    IsSecondary = second != nullptr;
    propinfo = first ? *first : PropInfo();
    propinfo2 = second ? *second : PropInfo();
    auto fill = [this](SlotWidgets& w, const PropInfo& entry, float& shown, bool held) {
        if (const Wexlo::PurchaseItem* goods = PropSlots::Goods(entry.id)) {
            if (w.PropIcon) w.PropIcon->setSprite(Wexlo::ResUtil::GetItemBigIconById(goods->icon));
            shown = static_cast<float>(entry.count);
            if (w.PropCountText) w.PropCountText->setText(std::to_string(entry.count));
            if (w.PropNameText) w.PropNameText->setText(Wexlo::Localization::GetText(goods->name));
        }
        // Without a held prop only the name text comes back, carrying the "not equipped" wording;
        // it is written last so that it replaces any name set above.
        if (held) {
            Enable(w.PropIcon, true), Enable(w.PropCountText, true), Enable(w.PropNameText, true);
        } else {
            Enable(w.PropNameText, true);
            if (w.PropNameText) w.PropNameText->setText(Wexlo::Localization::GetText(NoEquipDesc));
        }
    };
    fill(one, propinfo, count, IsPrimary);
    fill(two, propinfo2, count2, IsSecondary);
}

void EquipPropPopPage::ClickItem(int index) {
    pos = index;
    SlotWidgets& c = Chosen();
    SlotWidgets& o = Other();
    // Index 0 gives chosen slot 1 and other slot 2; index 1 gives 2 and 1.
    const int chosenSlot = pos + 1, otherSlot = pos == 1 ? 1 : 2;
    const bool taken = PropSlots::SlotProp(chosenSlot) != 0;
    Show_EquipPropPopPage(c.HightLight, true), Show_EquipPropPopPage(o.HightLight, false);
    Show_EquipPropPopPage(c.ChangeBtn, taken), Show_EquipPropPopPage(c.EquipBtn, !taken);
    Show_EquipPropPopPage(o.ChangeBtn, false), Show_EquipPropPopPage(o.EquipBtn, false),
        Show_EquipPropPopPage(c.JiaoHuanbtn, false), Show_EquipPropPopPage(o.JiaoHuanbtn, false);
    // An empty slot reads as 0, so without the id test a page with no prop would match an empty
    // slot and mark it as equipped.
    if (item.id != 0 && PropSlots::SlotProp(chosenSlot) == item.id) {
        Show_EquipPropPopPage(c.Equiped, true), Show_EquipPropPopPage(o.Equiped, false),
            Show_EquipPropPopPage(c.ChangeBtn, false), Show_EquipPropPopPage(c.EquipBtn, false);
    } else {
        Show_EquipPropPopPage(c.Equiped, false), Show_EquipPropPopPage(o.Equiped, false);
    }
    // Offered on top of the buttons set above. With slots (5, 0), prop 5 and index 1, the empty
    // slot 2 shows EquipBtn, and JiaoHuanbtn as well because slot 1 holds prop 5.
    if (item.id != 0 && PropSlots::SlotProp(otherSlot) == item.id)
        Show_EquipPropPopPage(c.JiaoHuanbtn, true), Show_EquipPropPopPage(o.JiaoHuanbtn, false);
}

// pos is kept, so Chosen still names the slot that was changed. The redraw covers icons and texts
// only; the buttons and marks have to be hidden here.
void EquipPropPopPage::AfterChange(bool hideEquiped) {
    RefashUI();
    SlotWidgets& c = Chosen();
    Show_EquipPropPopPage(c.ChangeBtn, false), Show_EquipPropPopPage(c.EquipBtn, false),
        Show_EquipPropPopPage(c.HightLight, false), Show_EquipPropPopPage(c.JiaoHuanbtn, false);
    if (hideEquiped) Show_EquipPropPopPage(c.Equiped, false);
    EventDispatcher::SendEvent("BuyItemChangeInfo", std::nullopt);
}

void EquipPropPopPage::EquipBtnClick() {
    // The count is limited by SlotCap, and with none held no request is sent. Unlike EquipPopPage,
    // this doesn't ask for the slot to be emptied first.
    const int c = PropSlots::HeldCount(item.id, PropSlots::SlotCap);
    if (c == 0) return;
    // Without a chosen slot this asks for slot 0, which the service refuses.
    engine::Ref<EquipPropPopPage> self(this);
    PropSlots::Request(kPage_EquipPropPopPage, item.id, pos + 1, c, [self] {
        if (self) self->AfterChange(false);
    });
}

// The slots and counts are read up front because the requests below change the slots. When only
// one slot is filled, the prop to place must be the one in the other slot, as it is when ClickItem
// shows JiaoHuanbtn; the count read for that slot is then this prop's own.
void EquipPropPopPage::ChangeBtnClicked() {
    const int A = PropSlots::SlotProp(1), B = PropSlots::SlotProp(2), g = item.id;
    const int a = PropSlots::HeldCount(A), b = PropSlots::HeldCount(B);
    const bool both = A != 0 && B != 0;
    engine::Ref<EquipPropPopPage> self(this);
    auto done = [self] {
        if (self) self->AfterChange(true);
    };
    // Both slots are emptied before either is filled, so no prop is requested for two slots at
    // once. With slots (5, 7), 5 and 7 come out, 7 goes into slot 1 and 5 into slot 2. The chosen
    // slot is filled last in each branch, and only that request carries the callback, so the page
    // redraws once.
    if (pos == 1 && both) {
        PropSlots::Request(kPage_EquipPropPopPage, A, 1, 0),
            PropSlots::Request(kPage_EquipPropPopPage, B, 2, 0);
        PropSlots::Request(kPage_EquipPropPopPage, B, 1, b),
            PropSlots::Request(kPage_EquipPropPopPage, A, 2, a, done);
    } else if (pos == 1) {
        PropSlots::Request(kPage_EquipPropPopPage, g, 1, 0),
            PropSlots::Request(kPage_EquipPropPopPage, g, 2, a, done);
    } else if (both) {
        PropSlots::Request(kPage_EquipPropPopPage, B, 2, 0),
            PropSlots::Request(kPage_EquipPropPopPage, A, 1, 0);
        PropSlots::Request(kPage_EquipPropPopPage, A, 2, a),
            PropSlots::Request(kPage_EquipPropPopPage, B, 1, b, done);
    } else {
        PropSlots::Request(kPage_EquipPropPopPage, g, 2, 0),
            PropSlots::Request(kPage_EquipPropPopPage, g, 1, b, done);
    }
}

void EquipPropPopPage::Serialize(engine::Fields& f) {
    PopPageBase::Serialize(f);
    // One pass per slot, with keys such as "PropIcon" for slot 1 and "PropIcon2" for slot 2.
    for (auto [suffix, w] : {std::pair{"", &one}, std::pair{"2", &two}}) {
        const std::string s = suffix;
        f.Ref("PropIcon" + s, w->PropIcon), f.Ref("PropCountText" + s, w->PropCountText);
        f.Ref("PropNameText" + s, w->PropNameText), f.Ref("EquipBtn" + s, w->EquipBtn);
        f.Ref("ChangeBtn" + s, w->ChangeBtn), f.Ref("HightLight" + s, w->HightLight);
        f.Ref("Equiped" + s, w->Equiped), f.Ref("JiaoHuanbtn" + s, w->JiaoHuanbtn);
    }
    f.Field("NoEquipDesc", NoEquipDesc);
}
