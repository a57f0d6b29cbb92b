/*
 * Keeps the page manager's record of open pop-ups in step with the objects: Init pushes the
 * pop-up, and Close pops it, sends the event and destroys the object, in that order.
 */
#include "ui/navigation/PopPageBase.h"

#include <string>

#include "core/EventDispatcher.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {
const bool registered_PopPageBase = engine::ComponentRegistry::Register<PopPageBase>("PopPageBase");
}

void PopPageBase::Init(const MaybeOptions& options) {
    PageBase::Init(options);
    PageManager::Instance().PushPopPage(this);
}

void PopPageBase::Close() {
    // Gone from the registry before the announcement, so listeners see only the others.
    PageManager::Instance().PopPopPage(this);
    EventDispatcher::SendEvent(UIEventKeyDef::UI_PopPage_Destory, Options{std::string(gameObject()->name())});
    // Last, because the event above still reads the object's name.
    engine::SceneObject::Destroy(gameObject());
}
