/*
 * Places the overlay under the main interface root, not the tutorial root.
 */
#include "progression/tutorial/SubTutorialEp.h"

#include "ui/navigation/PageManager.h"

engine::SceneObject* SubTutorialEp::PlacingRoot() const {
    return PageManager::Instance().mainUIRoot();
}
