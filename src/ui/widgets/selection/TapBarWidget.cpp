/*
 * Runs a row of tab buttons from one current index. Init adds a listener to the buttons and
 * records their normal sprites, and a click then passes through OnClick to SwitchSelect and the
 * click callback. SetIndex changes the tab without the callback. The recorded sprites and
 * listeners are matched to _buttons by position, so after changing that list Init must run again.
 */
#include "ui/widgets/selection/TapBarWidget.h"

#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace {
const bool registered_TapBarWidget = engine::ComponentRegistry::Register<TapBarWidget>("TapBarWidget");

engine::Image* ImageOf(const engine::Ref<engine::Button>& button) {
    return button ? button->GetComponent<engine::Image>() : nullptr;
}
}  // namespace

void TapBarWidget::Awake() {
    Init(_currIdx);
}

void TapBarWidget::Init(int index) {
    // Reset zeroes _currIdx, so the wanted index is set again further down; with no buttons it
    // stays 0.
    Reset();
    if (_buttons.empty()) return;
    engine::Ref<TapBarWidget> self(this);
    for (size_t i = 0; i < _buttons.size(); ++i) {
        engine::Image* image = ImageOf(_buttons[i]);
        // A missing button or image still adds a null entry, which keeps the positions in step
        // with _buttons.
        _normalSpr.push_back(image ? image->sprite() : nullptr);
        engine::UIEvent<>::Listener listener(engine::UIEvent<>::Listener::Function([self, i] {
            if (self) self->OnClick(static_cast<int>(i));
        }));
        if (_buttons[i]) _buttons[i]->onClick().AddListener(listener);
        _delegate.push_back(listener);
    }
    _currIdx = index;
    SwitchSelect();
}

void TapBarWidget::Reset() {
    // Both sizes bound the loop, since _buttons may have changed length since Init.
    for (size_t i = 0; i < _delegate.size() && i < _buttons.size(); ++i)
        if (_buttons[i]) _buttons[i]->onClick().RemoveListener(_delegate[i]);
    _currIdx = 0;
    _normalSpr.clear();
    _delegate.clear();
}

void TapBarWidget::SetClickDelegate(TapBarAction::Action callback) {
    // Starting from a fresh TapBarAction drops the callback bound before, including one read from
    // the template.
    _clickDelegate = TapBarAction();
    _clickDelegate.InitWithAction(std::move(callback));
}

void TapBarWidget::SetIndex(int index) {
    _currIdx = index;
    SwitchSelect();
}

void TapBarWidget::OnClick(int index) {
    // The index is stored before the callback runs, so a callback that asks for CurrentIndex gets
    // the new tab.
    _currIdx = index;
    SwitchSelect();
    engine::Button* button =
        index >= 0 && index < static_cast<int>(_buttons.size()) ? _buttons[static_cast<size_t>(index)].get() : nullptr;
    _clickDelegate.Execute(index, button);
}

std::shared_ptr<engine::Sprite> TapBarWidget::GetSelectSprite(int i) const {
    if (_selects.empty()) return nullptr;
    // With one sprite for four tabs, tab 2 gets _selects[0]; a null entry inside the list is
    // returned as null.
    if (i >= 0 && i < static_cast<int>(_selects.size())) return _selects[static_cast<size_t>(i)];
    return _selects[0];
}

std::shared_ptr<engine::Sprite> TapBarWidget::GetNormalSprite(int i) const {
    if (i < 0 || i >= static_cast<int>(_normalSpr.size())) return nullptr;
    return _normalSpr[static_cast<size_t>(i)];
}

void TapBarWidget::SwitchSelect() {
    for (size_t i = 0; i < _buttons.size(); ++i) {
        const int idx = static_cast<int>(i);
        auto sprite = idx == _currIdx ? GetSelectSprite(idx) : GetNormalSprite(idx);
        engine::Image* image = ImageOf(_buttons[i]);
        // A null sprite leaves the image as it is. An index outside the row selects no tab.
        if (sprite && image) image->setOverrideSprite(sprite);
    }
}

void TapBarWidget::Serialize(engine::Fields& f) {
    f.RefList("_buttons", _buttons);
    std::vector<std::string> paths;
    // A null sprite is written as an empty path and read back as null, so later sprites keep their
    // tab.
    for (const auto& s : _selects) paths.push_back(s ? s->path() : "");
    f.Field("_selects", paths);
    if (f.reading()) {
        _selects.clear();
        for (const auto& p : paths) _selects.push_back(p.empty() ? nullptr : engine::Resources::Load<engine::Sprite>(p));
    }
    _clickDelegate.Serialize(f, "_clickDelegate");
    f.Field("_currIdx", _currIdx);
}
