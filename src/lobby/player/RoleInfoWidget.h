#pragma once
// The player's statistics in two tabs: the base tab (battle power, level and experience, the two
// ranks) and the detail tab (the computed attributes). Both refresh on "UI_MRP_Refresh", which it
// hears for its whole life.
#include <memory>

#include "core/Options.h"
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class RoleInfoWidget : public engine::Behaviour {
public:
    RoleInfoWidget();

    void UpdateBaseInfo();
    void UpdateDetailInfo();
    // Select a tab: its button lit, its panel shown, the other's normal and hidden.
    void BaseInfoBtnClicked();
    void DetailInfoBtnClicked();

    // The handler of "UI_MRP_Refresh".
    MaybeOptions OnRefresh(bool hasCallback, const MaybeOptions& options);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Serialize(engine::Fields& fields) override;

    // --- base tab ---
    engine::Ref<engine::SceneObject> _baseInfo;
    engine::Ref<engine::Text> _battlePowerLabel, _lvLabel, _lvExpLabel;
    engine::Ref<engine::Slider> _lvProgress;
    engine::Ref<engine::Text> _rankLabel, _danLabel, _rankExpLabel, _danExpLabel;
    // --- detail tab ---
    engine::Ref<engine::SceneObject> _detailInfo;
    engine::Ref<engine::Text> _hpLabel, _defenseLabel, _critLabel, _reloadSpeedLabel, _porpCDLabel,
        _moveSpeedLabel, _gearPowerLabel;
    // --- tab buttons ---
    engine::Ref<engine::Image> _baseInfoBtn, _detailInfoBtn;
    std::shared_ptr<engine::Sprite> _baseInfoBtnLight, _baseInfoBtnNormal, _detailInfoBtnLight,
        _detailInfoBtnNormal;

private:
    void Select(bool detail);

    bool _listening = false;
};
