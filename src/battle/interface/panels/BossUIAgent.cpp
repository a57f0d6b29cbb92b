/*
 * Adds a weak-point marker to the ordinary agent's display. Start creates the marker's panel and
 * hides its cross images, Update moves it to the projected anchor each frame, and the lock methods
 * switch the images. If the panel could not be made, its references stay null and these steps do
 * nothing.
 */
#include "battle/interface/panels/BossUIAgent.h"

#include "battle/actors/bases/AIAgent.h"
#include "battle/actors/bases/Pawn.h"
#include "common/GlobalMiscData.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace {
const bool registered_BossUIAgent = engine::ComponentRegistry::Register<BossUIAgent>("BossUIAgent");
const bool registeredPanel = engine::ComponentRegistry::Register<BossUIPanel>("BossUIPanel");

void ShowAll(std::vector<engine::Ref<engine::Image>>& images, bool on) {
    for (auto& i : images)
        if (i) i->gameObject()->SetActive(on);
}
}  // namespace

void BossUIPanel::ShowPanel() { ShowAll(cross, true); }

// Only the images go off; the panel's object stays active, so PlaceWeakPointPanel keeps moving it
// and the cross is already in place when shown again.
void BossUIPanel::HidePanel() { ShowAll(cross, false); }

void BossUIPanel::Serialize(engine::Fields& fields) { fields.RefList("cross", cross); }

void BossUIAgent::Start() {
    if (engine::SceneObject* go = MakeUnderCanvas(bossWeakPointPanlPrefab)) {
        bossUP = go->GetComponent<BossUIPanel>();
        BOSS_panelRT = go->GetComponent<engine::RectTransform>();
        PlaceWeakPointPanel();
    }
    HideLockPanel();
}

void BossUIAgent::PlaceWeakPointPanel() {
    engine::RectTransform* rt = BOSS_panelRT.get();
    engine::SceneObject* anchor = boss_uiPointTransform.get();
    // An inactive panel is not moved, so it keeps its old position until the first update after it
    // becomes active.
    if (!rt || !anchor || !rt->gameObject()->activeInHierarchy()) return;
    // A projection that is not a number leaves it where it was, as for the main panel.
    engine::Vector3 p;
    if (ToCanvas(anchor->transform().position(), p, true)) rt->gameObject()->transform().setPosition(p);
}

void BossUIAgent::Update() {
    // ShowKiller is called each frame, and only in a PVP game when the owner's agent is the
    // client's player.
    if (GlobalMiscData::Instance().isPVPGame())
        if (Pawn* owner = Owner())
            if (Wexlo::AIAgent* agent = owner->AIAgent(); agent && agent->IsClientPlayer()) ShowKiller();
    PlaceWeakPointPanel();
    UpdateWidgetPos();
}

void BossUIAgent::ShowLockPanel() {
    if (auto* p = bossUP.get()) p->ShowPanel();
}

void BossUIAgent::HideLockPanel() {
    if (auto* p = bossUP.get()) p->HidePanel();
}

void BossUIAgent::Serialize(engine::Fields& fields) {
    UIAgent::Serialize(fields);
    fields.Asset("bossWeakPointPanlPrefab", bossWeakPointPanlPrefab);
    fields.Ref("boss_uiPointTransform", boss_uiPointTransform);
}
