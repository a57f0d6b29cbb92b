#pragma once
// The lock of the chapter under the main-mission panel: the card's lock cover and download button,
// the locked or open look of the right-hand panel, the power line and the attack button.
#include <map>

#include "core/Options.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "modes/ClickMode.h"

class SurvivalModeSetActive : public engine::Behaviour {
public:
    // --- bus handlers ---
    // [chapter]: binds to that chapter's card; nothing without an option.
    MaybeOptions Init(bool hasCallback, const MaybeOptions& options);
    // [showDownload]: locked, the download button as the flag says.
    MaybeOptions UILock(bool hasCallback, const MaybeOptions& options);
    // [showDownload] or none: open; the download button only for a given true flag off chapter 1.
    MaybeOptions UIUNLock(bool hasCallback, const MaybeOptions& options);

    void OnEnable() override;
    void OnDisable() override;
    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::SceneObject> RightLock, RightNoLock;  // locked / open look of the right panel
    engine::Ref<engine::SceneObject> CurrentBg;  // the bound chapter's card
    engine::Ref<engine::SceneObject> Scr;        // the map content: child N is chapter N's card
    engine::Ref<engine::SceneObject> StageDownloadBtn;
    engine::Ref<engine::SceneObject> RightDownloadBtn;
    engine::Ref<engine::SceneObject> UnLock;  // the bound card's lock cover
    engine::Ref<engine::SceneObject> NeedPower;
    engine::Ref<engine::Button> StartButton;
    int chapter = 0;
    engine::Ref<engine::Slider> curSlider;
    engine::Ref<engine::Text> curText;
    std::map<ClickMode, Options> ObjDic;

private:
    void Listen(bool on);
    void SetLocked(bool locked, bool showDownload);
};
