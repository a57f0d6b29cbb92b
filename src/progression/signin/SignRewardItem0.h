#pragma once
// One accumulated gift of the monthly calendar: the days it needs, taken or ready (highlighted and
// animated). A tap shows the gift's detail.
#include <string>

#include "data/records/ProgressRecords.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class SignRewardItem0 : public engine::Behaviour {
public:
    SignRewardItem0();

    // flag: 0 not reached, 1 ready to take, 2 taken.
    void Init(const Wexlo::SignAccAward* row, int dayCount, int flag);
    // Sends "UI_Total_sign" with [gift row, flag].
    void OnClick();

    void Serialize(engine::Fields& fields) override;

    const Wexlo::SignAccAward* _award = nullptr;
    int _flag = 0;
    int _id = 0;
    engine::Ref<engine::Text> _reawrdTime;
    engine::Ref<engine::Text> _day;
    engine::Ref<engine::SceneObject> _signFlag;  // its parent holds the taken look
    engine::Ref<engine::Image> _backGround;
    engine::Ref<engine::Button> _signButton;
    std::string _highLight;  // sprite path of the ready background
    engine::Ref<engine::SceneObject> _imgAni;
};
