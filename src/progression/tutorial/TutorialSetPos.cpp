/*
 * Feeds a material the viewport position of this object each frame, and loads and saves the
 * settings it draws with.
 */
#include "progression/tutorial/TutorialSetPos.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Resources.h"
#include "engine/camera/Camera.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"

namespace {
// Static initialisation registers the type by name before the program's main code runs.
const bool registered_TutorialSetPos = engine::ComponentRegistry::Register<TutorialSetPos>("TutorialSetPos");
}

void TutorialSetPos::Update() {
    camera = engine::Camera::main();
    if (!material || !camera) return;
    const engine::Vector3 pos = camera->WorldToViewportPoint(gameObject()->transform().position());
    // The position travels in a colour: x as red, y as green, the rest fixed at 1.
    material->SetColor("_pos", engine::Color{pos.x, pos.y, 1, 1});
    material->SetFloat("_canshux", canshux);
    material->SetFloat("_canshuy", canshuy);
    material->SetColor("_color", black);
}

void TutorialSetPos::Serialize(engine::Fields& fields) {
    std::string path = material ? material->path() : "";
    fields.Asset("material", path);
    // The material is stored as its asset path and loaded again only when reading.
    if (fields.reading()) material = path.empty() ? nullptr : engine::Resources::Load<engine::Material>(path);
    fields.Field("canshux", canshux);
    fields.Field("canshuy", canshuy);
    fields.Field("row", row);
    fields.Field("Column", Column);
    fields.Field("black", black);
}
