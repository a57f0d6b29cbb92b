#pragma once
// The detail of an accumulated gift: the days it needs and one award widget per item; its take
// button works only while the gift is ready.
#include <vector>

#include "data/records/ProgressRecords.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "progression/awards/AwardData.h"
#include "progression/awards/AwardWidget.h"

class SignAwardDetail : public engine::Behaviour {
public:
    SignAwardDetail();

    // flag 1 (ready): the take button works; else it is covered and off. Lists the awards of
    // the "SignAccAward" row with the given row's id.
    void Refresh(const Wexlo::SignAccAward* row, int flag);
    void CloseBtnClicked();  // destroys the detail
    void OnClose();          // hides it

    void Serialize(engine::Fields& fields) override;

    const Wexlo::SignAccAward* _awardItem = nullptr;
    std::vector<AwardData> _awardList;
    std::vector<engine::Ref<AwardWidget>> _awardWidgets;
    engine::Ref<engine::SceneObject> giftContent;
    engine::Ref<engine::SceneObject> awardWidget;  // the award widget template
    engine::Ref<engine::Button> _giftButton;
    engine::Ref<engine::Text> _signTime;
    engine::Ref<engine::SceneObject> btnBlack;
};
