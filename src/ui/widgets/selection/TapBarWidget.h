#pragma once
// A row of buttons as tabs: the selected tab shows its selected sprite, the others their own.
#include <memory>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/UIEvent.h"
#include "ui/widgets/selection/TapBarAction.h"

namespace engine {
class Button;
}

class TapBarWidget : public engine::Behaviour {
public:
    void Awake() override;
    void Serialize(engine::Fields& fields) override;

    // --- set-up ---
    void Init(int index);
    void ReLoad(int index) { Init(index); }
    void Reset();
    void SetClickDelegate(TapBarAction::Action callback);

    // --- selection ---
    void SetIndex(int index);  // no callback
    void Refresh() { SwitchSelect(); }
    void OnClick(int index);
    int CurrentIndex() const { return _currIdx; }
    std::shared_ptr<engine::Sprite> GetSelectSprite(int i) const;
    std::shared_ptr<engine::Sprite> GetNormalSprite(int i) const;

    std::vector<engine::Ref<engine::Button>> _buttons;
    std::vector<std::shared_ptr<engine::Sprite>> _selects;  // a tab without its own uses the first
    TapBarAction _clickDelegate;

private:
    void SwitchSelect();

    int _currIdx = 0;
    std::vector<std::shared_ptr<engine::Sprite>> _normalSpr;  // each tab image's sprite, from Init
    std::vector<engine::UIEvent<>::Listener> _delegate;       // the listeners added to the buttons
};
