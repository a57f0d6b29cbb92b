#pragma once
// One row of the achievement list: name, description, progress or the done mark, and the claim
// of a finished achievement. Refresh options: [achievement id, status, progress].
#include <string>

#include "core/Options.h"
#include "data/records/ProgressRecords.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/UITableCell.h"

class AchievementsItem : public UITableCell {
public:
    AchievementsItem();

    void Init() override {}
    void Refresh(const MaybeOptions& options) override;
    void RefreshUI();
    // A finished row claims its award; its look changes at once, before the reply.
    void OnClickItem();

    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::Image> _imgBg;  // carries the claim button
    std::string _normalBg, _finishBg, _getAwardBg;  // sprite paths; _getAwardBg only tested for presence
    engine::Ref<engine::Image> _imgIconBg;
    std::string _normalIconBg, _finishIconBg;
    engine::Ref<engine::Image> _imgIcon;
    engine::Color _normalColor1, _normalColor2, _normalColor3;  // name, description, reward label
    engine::Color _finishColor1, _finishColor2, _finishColor3;
    engine::Ref<Label> _lbName, _lbRemark, _lbReward;
    engine::Ref<engine::Image> _imgRewardBg;
    engine::Ref<engine::SceneObject> _objProgress;
    engine::Ref<engine::Text> _lbProgress;
    engine::Ref<engine::Slider> _progressBar;
    engine::Ref<engine::Image> _imgFinish;
    std::string _spriteFinish;  // the done mark after a claim
    engine::Ref<engine::Text> _receiveAward;
    int _id = 0;             // achive_id
    int _state = 0;          // status
    int _progressValue = 0;  // param1
    const Wexlo::Achivement* _data = nullptr;
};
