#pragma once
// The top-up gift's pop-up: for now a shell that shows its loading image and offers nothing; the
// back key leaves it.
#include "core/Options.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "ui/navigation/PopPageBase.h"

class TopupGiftPopPage : public PopPageBase {
public:
    TopupGiftPopPage();

    void Refresh();
    void OnClickClose() { Close(); }
    void OnClickGo() {}
    void ClearTask() {}

    // --- engine callbacks ---
    void OnAwake() override;
    void Start() override;
    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::SceneObject> _imgContent, _imgLoad, _btnClose, _btnBuy;
};
