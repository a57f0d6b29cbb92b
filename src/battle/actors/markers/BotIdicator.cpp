/*
 * Keeps a pointer from the interface over a living unit's head. Start creates it hidden under the
 * interface root, and Update shows it and moves it after the unit each frame.
 */
#include "battle/actors/markers/BotIdicator.h"

#include "battle/actors/bases/Pawn.h"
#include "battle/interface/PVEUIManager.h"
#include "battle/weapons/PVECameraController.h"
#include "engine/camera/Camera.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"

namespace {
const bool registered_BotIdicator = engine::ComponentRegistry::Register<BotIdicator>("BotIdicator");
constexpr const char* kTemplate_BotIdicator = "Prefabs/Tutorial/indicate";
constexpr float kAboveHead = 1.8f;  // metres over the unit's position
}  // namespace

void BotIdicator::Start() {
    pawn = GetComponent<Pawn>();
    mTrs = gameObject();
    auto tpl = engine::Templates::Load(kTemplate_BotIdicator);
    if (!tpl) {
        engine::Log::Error(std::string("missing template ") + kTemplate_BotIdicator);
        // The pointer reference stays empty, and Update then does nothing.
        return;
    }
    PVEUIManager* ui = PVEUIManager::Instance();
    engine::SceneObject* root = ui ? ui->gameObject() : nullptr;
    engine::SceneObject* go = engine::Instantiate(tpl, root, false);
    // Hidden until Update first finds the unit alive, so it does not show at an unset position.
    go->SetActive(false);
    _indicator = go;
}

void BotIdicator::Update() {
    Pawn* p = pawn.get();
    engine::SceneObject* go = _indicator.get();
    if (!p || !p->IsAlived() || !go) return;
    go->SetActive(true);
    PVECameraController* cams = PVECameraController::Instance();
    engine::Camera* world = cams ? cams->Core() : nullptr;
    engine::Camera* screen = cams ? cams->UICamera() : nullptr;
    // A unit standing at height 2 gets its pointer at 3.8.
    const engine::Vector3 head = transform().position() + engine::Vector3(0, kAboveHead, 0);
    // Without both cameras there is no way to convert, so the pointer takes the head's world
    // position directly.
    if (!world || !screen) {
        go->transform().setPosition(head);
        return;
    }
    // The world camera turns the head's position into a screen point, and the interface camera
    // turns that into a position in its own view, so the pointer appears over the head although
    // another camera draws it.
    go->transform().setPosition(screen->ScreenToWorldPoint(world->WorldToScreenPoint(head)));
}
