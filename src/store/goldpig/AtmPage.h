#pragma once
// A plain gold pig panel: the pig of its level, its diamonds, the full mark and the price, and the
// same purchase and payout show as the pig's pop-up. Inside the win page it only hides itself and
// ends its payout there with the win page's award pop-up.
#include <string>
#include <vector>

#include "core/Options.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Types.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/navigation/PopPageBase.h"

class AtmPage : public PopPageBase {
public:
    AtmPage();

    void Init(const MaybeOptions& options) override;
    void RefashUI();

    // --- buttons ---
    void BuyAtm();
    void Buy() { BuyAtm(); }
    // Hides inside the win page, else closes; never gives the pig up.
    void Close() override;
    void PageClose() { Close(); }
    // An endless pulse of the pig: scale and colour out and back.
    void Effect();

    void Serialize(engine::Fields& fields) override;

    int ShowGem = 0;  // diamonds being paid out, for the award pop-up
    float WaitTime = -0.2f;
    float PopPageWaiteTime = -0.2f;
    float _Sicze = 1.2f;  // scale at the top of the pulse
    float _Time = 0.5f;   // seconds of each half of the pulse
    engine::Color _color{1, 1, 1, 1};
    engine::Ref<engine::Image> _Pig;  // the pig image
    engine::Ref<engine::Text> _Value;
    engine::Ref<engine::Text> _Money;  // price text of the pig's product
    engine::Ref<engine::SceneObject> MoneyMaxObj;
    engine::Ref<engine::SceneObject> Closeobj;
    engine::Ref<engine::SceneObject> panel;  // hidden at the end of a payout in the win page
    std::vector<engine::Ref<engine::SceneObject>> _gameEffect;
    std::vector<engine::Ref<engine::SceneObject>> _Effect;

private:
    void OnPaid();
    void EndPayout();
    engine::Ref<engine::Animator> animator_;  // on the pig image's parent, taken when paid
};
