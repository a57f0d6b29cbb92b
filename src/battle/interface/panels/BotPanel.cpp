/*
 * Switches the parts of an actor's panel on and off and fills in their contents. Timed steps go
 * through Invoke by name: ShowPanel books HideAll one second ahead, ShowWarning books EndWarning
 * two seconds ahead. Both ways of hiding share HideParts and are gated by ishide. hasIcon, set
 * once a sprite has loaded, decides whether the icon is moved between its two places. Widget
 * references are tested before use, so a panel that lacks a part goes without it.
 */
#include "battle/interface/panels/BotPanel.h"

#include "core/Util.h"
#include "data/Localization.h"
#include "engine/camera/Camera.h"
#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "ui/widgets/ProgressBar.h"

namespace {
const bool registered_BotPanel = engine::ComponentRegistry::Register<BotPanel>("BotPanel");

void SetShown_BotPanel(engine::SceneObject* o, bool on) {
    if (o) o->SetActive(on);
}

// Both anchors get the same point, so pos is an offset from that one point of the parent and not a
// stretch between two.
void PlaceIcon(engine::Image* icon, const engine::Vector2& anchor, const engine::Vector2& pos) {
    if (!icon) return;
    if (auto* rt = icon->rectTransform()) {
        rt->setAnchorMin(anchor);
        rt->setAnchorMax(anchor);
        rt->setAnchoredPosition(pos);
    }
}
}  // namespace

BotPanel::BotPanel() {
    // These strings are the ones ShowPanel and ShowWarning hand to Invoke; rename one side and the
    // other must follow.
    RegisterMethod("HideAll", [this] { HideAll(); });
    RegisterMethod("EndWarning", [this] { EndWarning(); });
}

void BotPanel::ShowPanel() {
    // With bg already active nothing happens, and no further hide is booked either.
    if (bg && bg->activeSelf()) return;
    SetShown_BotPanel(panel.get(), true);
    if (auto* bar = hpProgress.get()) bar->gameObject()->SetActive(true);
    // Anchor (0, 0.5) is the middle of the parent's left edge, so the icon stands 10 units to the
    // left of it while the bar shows. HideParts puts it 10 units below the parent's centre
    // instead.
    if (hasIcon) PlaceIcon(icon.get(), {0, 0.5f}, {-10, 0});
    Invoke("HideAll", 1);
}

void BotPanel::HideParts() {
    SetShown_BotPanel(bg.get(), false);
    SetShown_BotPanel(panel.get(), false);
    if (auto* bar = hpProgress.get()) bar->gameObject()->SetActive(false);
    if (hasIcon) PlaceIcon(icon.get(), {0.5f, 0.5f}, {0, -10});
}

void BotPanel::HideAll() {
    // ishide is tested when the booked call arrives, not when it is booked, so clearing it within
    // that second keeps the panel up.
    if (!ishide) return;
    HideParts();
    if (auto* i = icon.get()) i->gameObject()->SetActive(false);
}

// With hideAll false the icon and MARKKK stay as they are and the object lives on; with true the
// whole object goes.
void BotPanel::HidePanel(bool hideAll) {
    if (!ishide) return;
    HideParts();
    if (!hideAll) return;
    SetShown_BotPanel(MARKKK.get(), false);
    if (auto* i = icon.get()) i->gameObject()->SetActive(false);
    gameObject()->SetActive(false);
    // The level text is read for the trace before the object is given up; without a level widget
    // the name is left empty.
    engine::Trace::Line("battle", "panel " + (level ? level->text() : std::string()) + " removed");
    engine::SceneObject::Destroy(gameObject());
}

void BotPanel::ShowWarning() {
    SetShown_BotPanel(warning.get(), true);
    Invoke("EndWarning", 2);
}

void BotPanel::EndWarning() {
    SetShown_BotPanel(warning.get(), false);
}

void BotPanel::ShowShootHead() {
    SetShown_BotPanel(ShootHead.get(), true);
}

void BotPanel::SetName(const std::string& text) {
    if (auto* t = botName.get()) t->setText(text);
}

void BotPanel::SetLevel(const std::string& text) {
    if (auto* t = level.get()) t->setText(text);
}

void BotPanel::SetColor(const std::string& color) {
    if (color.empty()) return;
    const engine::Color c = Util::Parse(color);
    if (auto* t = botName.get()) t->setColor(c);
    if (auto* t = level.get()) t->setColor(c);
}

void BotPanel::SetIcon(const std::string& path) {
    auto sprite = engine::Resources::Load<engine::Sprite>("Textures/Common/" + path);
    // A sprite that fails to load leaves the old picture and hasIcon untouched.
    if (!sprite) return;
    hasIcon = true;
    if (auto* i = icon.get()) i->setSprite(sprite);
}

void BotPanel::SetMark(int n) {
    // n counts from 1: with three marks, 3 lights typemark[2], while 0, 4 and negative values do
    // nothing. The size is cast to int so that the comparison stays signed. Marks lit earlier are
    // not turned off.
    if (n != 0 && n - 1 < static_cast<int>(typemark.size()) && n > 0)
        SetShown_BotPanel(typemark[n - 1].get(), true);
}

void BotPanel::SetProgress(float p) {
    if (auto* bar = hpProgress.get()) bar->SetProgress(p);
}

void BotPanel::ModePageBtn() {
    engine::SceneObject* btn = UIBTN.get();
    if (!btn) return;
    if (auto* b = btn->GetComponent<engine::Button>()) b->onClick().AddListener([] {});
    // The label is looked for on the first child only, and GetChild(0) needs at least one child. A
    // BtnType other than 1 gets the stage text.
    if (btn->transform().childCount() > 0)
        if (auto* t = btn->transform().GetChild(0)->gameObject()->GetComponent<engine::Text>())
            t->setText(Wexlo::Localization::GetText(BtnType == 1 ? "mode_bounty" : "mode_stage"));
}

void BotPanel::deleteMode() { engine::SceneObject::Destroy(gameObject()); }

void BotPanel::Update() {
    if (!IsSurvivModePage) return;
    // Taking over the camera's rotation keeps the panel parallel to the screen, wherever the actor
    // stands.
    if (engine::Camera* cam = engine::Camera::main()) transform().setRotation(cam->transform().rotation());
}

void BotPanel::Serialize(engine::Fields& fields) {
    fields.Ref("botName", botName);
    fields.Ref("level", level);
    fields.Ref("icon", icon);
    fields.Ref("hpProgress", hpProgress);
    fields.Ref("rectTransform", rectTransform);
    fields.Ref("bg", bg);
    fields.Ref("panel", panel);
    fields.Ref("ShootHead", ShootHead);
    fields.RefList("typemark", typemark);
    fields.Field("ishide", ishide);
    fields.Ref("MARKKK", MARKKK);
    fields.Ref("warning", warning);
    fields.Ref("UIBTN", UIBTN);
}
