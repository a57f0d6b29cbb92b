/*
 * Drives a team member's card. Kill reports a kill made by the member: it shows the weapon and
 * dead icons and stamps the time, and Update hides them later. OnKill is the other direction and
 * marks the member as killed. Awake has to run before Dead, because it finds the inner icon that
 * Dead empties.
 */
#include "battle/interface/widgets/TeamUnit.h"

#include "battle/interface/CoolDownController.h"
#include "core/Tags.h"
#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"

namespace {
const bool registered_TeamUnit = engine::ComponentRegistry::Register<TeamUnit>("TeamUnit");

void SetShown_TeamUnit(engine::Behaviour* b, bool on) {
    if (b) b->gameObject()->SetActive(on);
}
}  // namespace

void TeamUnit::Awake() {
    if (auto* dead = deadIcon.get()) {
        // The search also returns the image on deadIcon's own object, hence the test below; the
        // first other image is taken. Passing true includes inactive children.
        for (auto* img : dead->gameObject()->GetComponentsInChildren<engine::Image>(true))
            if (img != dead) {
                deadUnitIcon = img;
                break;
            }
    }
    SetShown_TeamUnit(weapon.get(), false);
    SetShown_TeamUnit(deadIcon.get(), false);
}

void TeamUnit::Init(int /*id*/, int /*type*/) {
    if (auto* w = weapon.get()) w->setSprite(engine::Resources::Load<engine::Sprite>("Textures/Common/WeaponSign/icon_rifle"));
    // Takes back the mark that OnKill shows, so a card that is set up starts as not killed.
    SetShown_TeamUnit(_beKilled.get(), false);
}

void TeamUnit::Kill(const std::string& tag) {
    // Leaving before the time stamp means such a kill neither shows a notice nor prolongs a
    // running one.
    if (tag == Tags::unit_target) return;
    lastKillTime = engine::Time::time();
    needShow = true;
    SetShown_TeamUnit(weapon.get(), true);
    SetShown_TeamUnit(deadIcon.get(), true);
}

void TeamUnit::OnKill() {
    // The skill and the health bar give way to the killed mark.
    if (auto* s = _skill.get()) s->SetActive(false);
    SetShown_TeamUnit(progress.get(), false);
    SetShown_TeamUnit(_beKilled.get(), true);
}

void TeamUnit::CaskSkill(float cd) {
    if (auto* c = cooldownController.get()) c->ShowCoolDown(cd);
}

void TeamUnit::SetHpPercent(float v) {
    if (auto* s = progress.get()) s->setValue(v);
}

void TeamUnit::Dead() {
    // Only the picture inside the dead icon is emptied; deadIcon itself keeps its sprite.
    if (auto* img = deadUnitIcon.get()) img->setSprite(nullptr);
}

void TeamUnit::Update() {
    // Counted from the latest kill: with kills at 10.0 and 11.5 the notice goes in the first frame
    // after 13.5. needShow spares the hiding work while no notice is up.
    if (!needShow || engine::Time::time() - lastKillTime <= 2) return;
    SetShown_TeamUnit(weapon.get(), false);
    SetShown_TeamUnit(deadIcon.get(), false);
    needShow = false;
}

void TeamUnit::Serialize(engine::Fields& fields) {
    fields.Ref("teamIcon", teamIcon);
    fields.Ref("skillIcon", skillIcon);
    fields.Ref("weapon", weapon);
    fields.Ref("deadIcon", deadIcon);
    fields.Ref("progress", progress);
    fields.Ref("cooldownController", cooldownController);
    fields.Ref("_skill", _skill);
    fields.Ref("_beKilled", _beKilled);
}
