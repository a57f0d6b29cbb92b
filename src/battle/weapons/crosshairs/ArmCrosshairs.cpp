/*
 * Moves, colours and fills the crosshair images. The arm kinds look up their four arms by name
 * once and from then on address them by index through PlaceArm. ShowCoolDown starts a timer that
 * FixedUpdate runs down into the fill. Crosshair_Other places its arms as soon as it is given an
 * accuracy, while the burst kinds store it as a target, which Crosshair_Rocket eases towards in
 * Update.
 */
#include "battle/weapons/crosshairs/ArmCrosshairs.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {
const bool registered_ArmCrosshairs =
    engine::ComponentRegistry::Register<Crosshair_Default>("Crosshair_Default") &&
    engine::ComponentRegistry::Register<Crosshair_Other>("Crosshair_Other") &&
    engine::ComponentRegistry::Register<Crosshair_Other1>("Crosshair_Other1") &&
    engine::ComponentRegistry::Register<Crosshair_Lighting>("Crosshair_Lighting") &&
    engine::ComponentRegistry::Register<Crosshair_Rocket>("Crosshair_Rocket");

// The order is the index into crosses and images, and the PlaceArm calls rely on it: 0 up, 1 down,
// 2 left, 3 right.
const char* const kArms[] = {"up", "down", "left", "right"};

void ClearFill(engine::Image* image) {
    if (image) image->setFillAmount(0);
}
}  // namespace

// --- the default crosshair ---

void Crosshair_Default::Serialize(engine::Fields& f) {
    Crosshair::Serialize(f);
    f.Ref("sprite", sprite);
    f.Ref("coolDown", coolDown);
}

void Crosshair_Default::Enable(bool isEnabled) {
    Crosshair::Enable(isEnabled);
    ClearFill(coolDown.get());
}

void Crosshair_Default::ShowCoolDown(float cd) {
    cdTime = cd;
    timer = cd;
}

void Crosshair_Default::StopCoolDown() { ClearFill(coolDown.get()); }

// --- the arm kinds ---

void ArmCrosshair::Serialize(engine::Fields& f) {
    Crosshair::Serialize(f);
    f.Ref("coolDown", coolDown);
}

// A missing arm still takes a null place in both lists, so the indexes of the others hold.
// Clearing first keeps a repeated call from doubling the lists.
void ArmCrosshair::FindArms() {
    crosses.clear();
    images.clear();
    for (const char* name : kArms) {
        engine::Transform* arm = gameObject()->transform().Find(name);
        crosses.emplace_back(arm ? arm->gameObject() : nullptr);
        images.emplace_back(arm ? arm->gameObject()->GetComponent<engine::Image>() : nullptr);
    }
    core = gameObject()->GetComponent<engine::Image>();
}

// Does nothing for a missing arm, or before FindArms has filled the list.
void ArmCrosshair::PlaceArm(size_t i, float x, float y) {
    engine::SceneObject* arm = i < crosses.size() ? crosses[i].get() : nullptr;
    if (auto* rect = arm ? arm->GetComponent<engine::RectTransform>() : nullptr) rect->setAnchoredPosition({x, y});
}

void ArmCrosshair::SetColor(engine::Color color) {
    if (core) core->setColor(color);
    for (auto& image : images)
        if (image) image->setColor(color);
    if (ColoursCoolDown() && coolDown) coolDown->setColor(color);
}

void ArmCrosshair::ShowCoolDown(float cd) {
    cdTime = cd;
    timer = cd;
}

// With the timer at 0 FixedUpdate returns early and no longer touches the fill, so it has to be
// emptied here.
void ArmCrosshair::StopCoolDown() {
    timer = 0;
    if (FillsCoolDown()) ClearFill(coolDown.get());
}

void ArmCrosshair::FixedUpdate() {
    if (timer <= 0) return;
    // Stopping at 0 lets the last step write an empty fill. A cool-down of 2 seconds with 1.5 left
    // shows 0.75.
    timer = std::max(0.0f, timer - engine::Time::fixedDeltaTime());
    if (FillsCoolDown() && coolDown && cdTime > 0) coolDown->setFillAmount(timer / cdTime);
}

// --- Crosshair_Other: arms that spread with the inaccuracy ---

void Crosshair_Other::Serialize(engine::Fields& f) {
    ArmCrosshair::Serialize(f);
    f.Field("crossSizeNormal", crossSizeNormal);
    f.Field("crossSizeBase", crossSizeBase);
}

void Crosshair_Other::Awake() { Init(); }

void Crosshair_Other::Init() {
    if (isInit) return;
    FindArms();
    isInit = true;
}

// Enable can come before Awake, so both go through Init, and isInit keeps the search to one run.
void Crosshair_Other::Enable(bool isEnabled) {
    Init();
    Crosshair::Enable(isEnabled);
    StopCoolDown();
}

void Crosshair_Other::DrawCSCrosshair(float accuracy) {
    // At accuracy 0.5 the defaults give 26 + 26 * 0.5 = 39, so the up arm goes to (0, 39) and the
    // left one to (-39, 0).
    const float s = crossSizeNormal + crossSizeBase * accuracy;
    PlaceArm(0, 0, s);
    PlaceArm(1, 0, -s);
    PlaceArm(2, -s, 0);
    PlaceArm(3, s, 0);
}

// --- the burst kinds ---

void BurstCrosshair::Serialize(engine::Fields& f) {
    ArmCrosshair::Serialize(f);
    f.Field("enlargeDistance", enlargeDistance);
    f.Field("originalDistance", originalDistance);
    f.Field("csCrosshairSpeed", csCrosshairSpeed);
    f.Field("fireBurstDuration", fireBurstDuration);
    f.Field("fireBurstDistance", fireBurstDistance);
}

void BurstCrosshair::Awake() { FindArms(); }

// A shot during a burst restarts the clock but keeps the distance reached so far.
void BurstCrosshair::OnFireAmmo() { burstStartTime = engine::Time::time(); }

void Crosshair_Other1::Enable(bool isEnabled) {
    Crosshair::Enable(isEnabled);
    StopCoolDown();
    targetInaccurrency = 0;
}

void Crosshair_Lighting::Enable(bool isEnabled) {
    Crosshair::Enable(isEnabled);
    StopCoolDown();
}

void Crosshair_Rocket::Update() {
    const float dt = engine::Time::deltaTime();
    const float step = csCrosshairSpeed * dt;
    // The min and max stop the spread at the target instead of stepping past it. At speed 2 a
    // change of 0.5 takes a quarter of a second.
    if (curInaccurrency < targetInaccurrency) curInaccurrency = std::min(targetInaccurrency, curInaccurrency + step);
    else curInaccurrency = std::max(targetInaccurrency, curInaccurrency - step);
    if (burstStartTime > 0) {
        const float elapsed = engine::Time::time() - burstStartTime;
        if (elapsed > fireBurstDuration) {
            curFireBurstDistance = 0;
            burstStartTime = 0;
        } else {
            // The arms go out in the first half of the burst and back in the second. By default
            // that is 8 / 0.05 = 160 units per second; the clamp absorbs uneven frame lengths, and
            // the branch above clears what is left at the end.
            const float rate = fireBurstDistance / (fireBurstDuration / 2) * dt;
            curFireBurstDistance += elapsed < fireBurstDuration / 2 ? rate : -rate;
            curFireBurstDistance = std::clamp(curFireBurstDistance, 0.0f, fireBurstDistance);
        }
    }
    // The arms sit on the diagonals here. A spread of 0.5 without a burst gives 0.5 * 40 + 4 = 24,
    // so "up" goes to (-24, 24) and "right" to (24, 24).
    const float d = curInaccurrency * enlargeDistance + curFireBurstDistance, o = originalDistance;
    PlaceArm(0, -(o + d), o + d);
    PlaceArm(1, o + d, -(o + d));
    PlaceArm(2, -(o + d), -(o + d));
    PlaceArm(3, o + d, o + d);
}
