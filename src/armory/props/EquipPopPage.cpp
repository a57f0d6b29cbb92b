/*
 * Shows what the two prop slots hold and puts the page's prop into the one tapped. Init stores the
 * goods record and draws both slots from PropSlots, which holds the slot state; the page keeps no
 * copy of it. A tap sends slot requests, and only the answer to the put request redraws the page,
 * notifies listeners and animates the slot's marker.
 */
#include "armory/props/EquipPopPage.h"

#include "armory/SpriteFields.h"
#include "armory/props/PropSlots.h"
#include "core/EventDispatcher.h"
#include "engine/animation/Tweens.h"
#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "resources/ResUtil.h"
#include "ui/audio/UIAudioDefs.h"
#include "ui/audio/UIAudioManager.h"

namespace {
const bool registered_EquipPopPage = engine::ComponentRegistry::Register<EquipPopPage>("EquipPopPage");
const std::string kPage_EquipPopPage = "EquipPopPage";
}  // namespace

EquipPopPage::EquipPopPage() {
    RegisterMethod("ClickItem1", [this] { ClickItem1(); });
    RegisterMethod("ClickItem2", [this] { ClickItem2(); });
    RegisterMethod("Close", [this] { Close(); });
}

void EquipPopPage::Init(const MaybeOptions& options) {
    PopPageBase::Init(options);
    // Without a goods record in the options, the page works with a default one.
    pi = PropSlots::GoodsOption(options).value_or(Wexlo::PurchaseItem());
    RefreshUi();
}

void EquipPopPage::Close() {
    PopPageBase::Close();
}

void EquipPopPage::RefreshUi() {
    struct Slot {
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::Text> num, name;
    };
    // Slots are numbered from 1 and this table from 0, hence the s - 1 below.
    const Slot slots[] = {{item1icon, item1num, item1Name}, {item2icon, item2num, item2Name}};
    for (int s = 1; s <= 2; ++s) {
        const Slot& slot = slots[s - 1];
        const int prop = PropSlots::SlotProp(s);
        const Wexlo::PurchaseItem* goods = PropSlots::Goods(prop);
        // A slot prop of 0 means the slot is empty.
        if (prop != 0) {
            if (slot.icon) {
                // If no goods record is found for the prop, the old picture stays, but the count
                // and name are still written.
                if (goods) slot.icon->setSprite(Wexlo::ResUtil::GetItemBigIconById(goods->icon));
                slot.icon->setEnabled(true);
            }
            if (slot.num) slot.num->setText(std::to_string(PropSlots::HeldCount(prop, PropSlots::ShownCap)));
            if (slot.name) slot.name->setText(PropSlots::Name(prop));
        } else {
            if (slot.icon) {
                slot.icon->setSprite(defute);
                slot.icon->setEnabled(false);
            }
            if (slot.num) slot.num->setText("");
            if (slot.name) slot.name->setText("");
        }
    }
}

// Runs on a tap on either slot. The removal is requested with count 0 and without a callback, so
// the put request goes out without looking at its outcome.
void EquipPopPage::ClickItem(int slot) {
    // 1. The slot's prop comes out first.
    if (const int current = PropSlots::SlotProp(slot); current != 0)
        PropSlots::Request(kPage_EquipPopPage, current, slot, 0);
    // 2. The whole held count goes in.
    const int c = PropSlots::HeldCount(pi.id);
    // With none held, no put request is sent.
    if (c > 0) {
        engine::Ref<EquipPopPage> self(this);
        PropSlots::Request(kPage_EquipPopPage, pi.id, slot, c, [self, slot] {
            // The answer may come after the page is gone, so the page is held by a reference that
            // is tested before use.
            if (!self) return;
            self->RefreshUi();
            // BuyPropValue sends the same event after a purchase, so its listeners serve both
            // changes.
            EventDispatcher::SendEvent("EquipPopPage_ClickItem", std::nullopt);
            self->SettleMarker(slot);
        });
    }
    // 3. One change an opening.
    for (const auto& button : btn)
        if (button) button->setInteractable(false);
    // Plays on the tap itself, not on the answer.
    UIAudioManager::Instance().PlayEffect(UIAudioDefs::UI_Equip, 1.0f, false);
}

// Brings the marker to full size in 0.05 seconds, then shows it and shrinks it to its resting
// scale, by default from 1 to 0.85 in 0.2 seconds.
void EquipPopPage::SettleMarker(int slot) {
    const engine::Ref<engine::SceneObject>& marker = slot == 1 ? Item1Pos : Item2Pos;
    if (!marker) return;
    // The second step captures the marker and copies of the two numbers instead of the page, so it
    // doesn't need the page to be alive, only the marker.
    engine::Ref<engine::SceneObject> target = marker;
    const float scale = Scale, speed = Speed;
    engine::Tweens::Scale(marker->transform(), 1.0f, 0.05f)->OnComplete([target, scale, speed] {
        if (!target) return;
        target->SetActive(true);
        engine::Tweens::Scale(target->transform(), scale, speed);
    });
}

void EquipPopPage::Serialize(engine::Fields& f) {
    PopPageBase::Serialize(f);
    f.Ref("item1icon", item1icon), f.Ref("item1num", item1num), f.Ref("item1Name", item1Name);
    f.Ref("item2icon", item2icon), f.Ref("item2num", item2num), f.Ref("item2Name", item2Name);
    armory::SpriteField(f, "defute", defute);
    f.RefList("btn", btn);
    f.Ref("Item1Pos", Item1Pos), f.Ref("Item2Pos", Item2Pos);
    f.Field("Scale", Scale), f.Field("Speed", Speed);
}
