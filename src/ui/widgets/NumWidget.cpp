/*
 * Rebuilds a row of digit images from the decimal text of a number. A redraw first removes the
 * earlier copies, then clones the template digit and gives each clone the sprite of its digit. The
 * template is kept out of the clearing, so it can serve the next redraw.
 */
#include "ui/widgets/NumWidget.h"

#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"

namespace {
const bool registered_NumWidget = engine::ComponentRegistry::Register<NumWidget>("NumWidget");
}

void NumWidget::SetNum(int32_t num) {
    _num = num;
    RefreshUI();
}

void NumWidget::RefreshUI() {
    DestoryAllChild();
    if (!_baseImg) return;
    for (char ch : std::to_string(_num)) {
        // The character's distance from '0' is the sprite index: 407 takes the sprites at 4, 0 and
        // 7.
        const int digit = ch - '0';
        // A minus sign has no digit sprite and is left out.
        if (digit < 0 || digit >= static_cast<int>(_srcImages.size())) continue;
        engine::SceneObject* copy = engine::Instantiate(_baseImg->gameObject(), gameObject());
        copy->SetActive(true);
        if (auto* image = copy->GetComponent<engine::Image>()) image->setOverrideSprite(_srcImages[digit]);
    }
}

void NumWidget::DestoryAllChild() {
    _tmpList.clear();
    engine::SceneObject* keep = _baseImg ? _baseImg->gameObject() : nullptr;
    // Collected first, since detaching a child changes the list walked here.
    for (engine::SceneObject* child : transform().children())
        if (child != keep) _tmpList.push_back(child);
    for (engine::SceneObject* child : _tmpList) {
        // Detached at once, so the layout no longer counts it.
        child->transform().SetParent(nullptr, false);
        engine::SceneObject::Destroy(child);
    }
    _tmpList.clear();
}

void NumWidget::Serialize(engine::Fields& f) {
    f.Ref("_baseImg", _baseImg);
    std::vector<std::string> paths;
    for (const auto& s : _srcImages) paths.push_back(s ? s->path() : "");
    f.Field("_srcImages", paths);
    if (f.reading()) {
        _srcImages.clear();
        for (const auto& p : paths) _srcImages.push_back(engine::Resources::Load<engine::Sprite>(p));
    }
}
