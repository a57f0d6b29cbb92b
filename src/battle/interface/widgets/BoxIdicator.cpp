/*
 * Creates a marker in Start and moves it in Update to where this object appears on the battle
 * screen. The position goes from the world to the screen through the core camera, then from the
 * screen into the UI camera's world. Without a template there is no marker, and Update returns at
 * once.
 */
#include "battle/interface/widgets/BoxIdicator.h"

#include "battle/interface/PVEUIManager.h"
#include "battle/weapons/PVECameraController.h"
#include "engine/camera/Camera.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Templates.h"

namespace {
const bool registered_BoxIdicator = engine::ComponentRegistry::Register<BoxIdicator>("BoxIdicator");
}  // namespace

void BoxIdicator::Start() {
    mTrs = gameObject();
    auto tpl = engine::Templates::Load("Prefabs/Tutorial/indicate");
    PVEUIManager* ui = PVEUIManager::Instance();
    if (!tpl) return;
    // The marker hangs under the UI manager's object if there is one. It starts hidden because it
    // has no position until Update.
    _indicator = engine::Instantiate(tpl, ui ? ui->gameObject() : nullptr, false);
    _indicator->SetActive(false);
}

void BoxIdicator::Update() {
    engine::SceneObject* marker = _indicator.get();
    if (!marker) return;
    marker->SetActive(true);
    PVECameraController* cams = PVECameraController::Instance();
    engine::Camera* core = cams ? cams->Core() : nullptr;
    engine::Camera* ui = cams ? cams->UICamera() : nullptr;
    if (!core || !ui) return;
    // The offset is in world units along y: a box at (2, 0, 5) gives the point (2, 1.8, 5).
    const engine::Vector3 p = transform().position() + engine::Vector3(0, 1.8f, 0);
    marker->transform().setPosition(ui->ScreenToWorldPoint(core->WorldToScreenPoint(p)));
}
