#pragma once
// The free VIP weapon panel: the weapon, its power and shop price, and the player's way towards it
// (stages of chapter 1). It grants nothing itself; the claim button only tells the player.
#include <memory>
#include <string>

#include "core/Options.h"
#include "engine/assets/Assets.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/navigation/PopPageBase.h"

class VipTaskObj : public PopPageBase {
public:
    VipTaskObj();

    // --- the panel ---
    // Progress, claim button, power and price of the weapon shown.
    void ReafashUI();
    // The claim button: hides the panel, tells the weapon display and shows the notice.
    void Buy();
    void CloseClick();

    // --- engine callbacks ---
    void OnAwake() override;
    void OnEnable() override;
    void Start() override;
    void Serialize(engine::Fields& fields) override;

    static constexpr int Steps = 10;  // stages of chapter 1 the weapon asks for

    // --- template fields ---
    int weapondata = 101023;  // weapon id shown
    engine::Ref<engine::Slider> ProValue;
    engine::Ref<engine::Text> SliderValueText;
    engine::Ref<engine::Button> OverBtn;
    std::string borwPath;  // "borw": the grey material of the locked claim button
    engine::Ref<engine::Text> PowerValue;
    engine::Ref<engine::Text> Yuanjia;  // the weapon's shop price
    engine::Ref<engine::SceneObject> _WeaponIcon, Viptaskbtn, mTextVipBtn;

private:
    std::shared_ptr<engine::Material> borw;
    std::shared_ptr<engine::Material> _ownMaterial;  // the claim button's material from the template
    bool _materialKept = false;
};
