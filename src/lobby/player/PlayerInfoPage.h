#pragma once
// A player page nothing opens: buttons to the test scene "CSTest2" and back.
#include <string>

#include "core/Options.h"
#include "ui/navigation/PageBase.h"

class PlayerInfoPage : public PageBase {
public:
    static inline const std::string kScene = "CSTest2";

    PlayerInfoPage();
    // Also hooks the helmet slot's button ("UpdateBtnsBg/Helmet/Button") to the scene change.
    void OnEnter(const MaybeOptions& options) override;
    void EnterBtnClicked();
    void BackBtnClicked();
};
