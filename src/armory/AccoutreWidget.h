#pragma once
// One slot of an equipment or weapon-part row: its icon by slot index, the level, a selection mark
// and the "held/needed" material count.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/RoleBase.h"

namespace Wexlo {
class Props;
}

class AccoutreWidget : public engine::Behaviour {
public:
    using AccoutreWidgetClick = std::function<void(int idx)>;

    AccoutreWidget();

    // attach[0]: the weapon type for a weapon part (accoutreType 1), the role type for an equipment
    // piece (accoutreType 0, optional).
    void Init(int idx, AccoutreWidgetClick routine, const std::vector<int>& attach);
    void Refreshcurlv(int lv);
    void OnClick();
    void SwitchState(bool selected);
    void RefreshText();

    // Nothing sets them: null, 0 and 0.
    const Wexlo::Props* PropData() const { return _prop; }
    int MaterialCount() const { return _materialCnt; }
    int NeedCount() const { return _needCnt; }

    void Serialize(engine::Fields& f) override;

    int accoutreType = 0;  // 0 equipment piece, 1 weapon part
    engine::Ref<engine::Image> _selectImg;
    engine::Ref<engine::Text> _txt;
    engine::Ref<engine::Image> _bgImg, _bg1Img, _iconImg;
    engine::Ref<engine::Text> _curlv, _selectCurlv;
    int _idx = 0;  // slot index from 0
    const Wexlo::Props* _prop = nullptr;
    AccoutreWidgetClick _delegate;
    int _materialCnt = 0, _needCnt = 0;
    int _type = 0;  // weapon type of a weapon part's icon
    Wexlo::RoleType _roletype = Wexlo::RoleType::Player;

private:
    void RefreshIcon();
};
